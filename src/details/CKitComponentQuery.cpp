/*
 * Builds the component query of one kit picture. DISTINCT lists a component once even when several
 * rows match, and escaping keeps a quote inside its literal.
 */
#include "details/CKitComponentQuery.h"

#include "framework/CAppContext.h"

QString CKitComponentQuery::Sql(const QString& kitCode, const QString& image) {
    return QStringLiteral("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE Immagine = '") +
           CAppContext::EscapeSqlLiteral(image) + QStringLiteral("' AND CodiceKit = '") +
           CAppContext::EscapeSqlLiteral(kitCode) + QStringLiteral("'");
}
