/*
 * Composes SQL text and runs none of it: every function returns a string, and no state is kept
 * between calls. The list and look-up queries are put together from shared private pieces for
 * quoting, part types, reference kinds and the ordered look-up. These pieces are joined as plain
 * text, so the AND between two conditions comes either from the caller or from the piece itself.
 */
#include "search/parts/CCodeQueries.h"

#include "framework/CAppContext.h"

// Adds the enclosing quotes as well as the escaping, so callers pass the raw value; one already
// quoted would carry its quotes into the literal.
QString CCodeQueries::Quoted(const QString& value) {
    return QLatin1Char('\'') + CAppContext::EscapeSqlLiteral(value) + QLatin1Char('\'');
}

// For KZT and KZP this gives ([Tipo Componente] = 'KZT' OR [Tipo Componente] = 'KZP'). The
// parentheses keep the OR from reaching past a neighbouring AND. The list needs at least one type,
// since an empty one leaves bare parentheses.
QString CCodeQueries::TypeCondition(const QStringList& types) {
    QStringList terms;
    for (const QString& type : types) terms << QStringLiteral("[Tipo Componente] = ") + Quoted(type);
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// A reference without Tipo is a competitor's.
QString CCodeQueries::ReferenceCondition(References references) {
    // Each non-empty result ends in AND, so another condition must follow it directly. In SQL,
    // comparing Null with <> does not give true, hence the separate Is Null test for competitors.
    switch (references) {
    case References::Competitor: return QStringLiteral("(Tipo Is Null OR Tipo <> 'OE') AND ");
    case References::OriginalEquipment: return QStringLiteral("Tipo = 'OE' AND ");
    case References::Every: break;
    }
    return QString();
}

// The text sets no row limit: the lowest code is simply the first row, so the order must stay
// ascending.
QString CCodeQueries::FirstCode(const QString& from, const QString& condition) {
    return QStringLiteral("SELECT [Codice Zelvo] FROM ") + from + QStringLiteral(" WHERE ") + condition +
           QStringLiteral(" ORDER BY [Codice Zelvo]");
}

QString CCodeQueries::Codes(const QStringList& types) {
    return QStringLiteral("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE ") + TypeCondition(types);
}

QString CCodeQueries::Makers(References references, const QStringList& types) {
    return QStringLiteral("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE ") +
           ReferenceCondition(references) + TypeCondition(types);
}

QString CCodeQueries::MakerReferences(const QString& maker, References references, const QStringList& types) {
    return QStringLiteral("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = ") + Quoted(maker) +
           QStringLiteral(" AND ") + ReferenceCondition(references) + TypeCondition(types);
}

// Rows with an empty or a null barcode are left out, so the list gets no blank entry.
QString CCodeQueries::Barcodes(const QString& suffix, const QStringList& types) {
    const QString column = QStringLiteral("Barcode") + suffix;
    return QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM Componente WHERE ") +
           TypeCondition(types) + QStringLiteral(" AND ") + column + QStringLiteral(" <> '' AND ") + column +
           QStringLiteral(" is not null");
}

QString CCodeQueries::CodeOfCode(const QString& code, const QStringList& types) {
    return FirstCode(QStringLiteral("Componente"),
                     QStringLiteral("[Codice Zelvo] = ") + Quoted(code) + QStringLiteral(" AND ") + TypeCondition(types));
}

QString CCodeQueries::CodeOfReference(const QString& maker, const QString& reference, References references,
                                      const QStringList& types) {
    return FirstCode(QStringLiteral("[Corrispondenza Tutta]"),
                     QStringLiteral("Codice = ") + Quoted(reference) + QStringLiteral(" AND Casa = ") + Quoted(maker) +
                         QStringLiteral(" AND ") + ReferenceCondition(references) + TypeCondition(types));
}

QString CCodeQueries::CodeOfBarcode(const QString& suffix, const QString& barcode, const QStringList& types) {
    return FirstCode(QStringLiteral("Componente"), QStringLiteral("Barcode") + suffix + QStringLiteral(" = ") +
                                                       Quoted(barcode) + QStringLiteral(" AND ") +
                                                       TypeCondition(types));
}

QString CCodeQueries::ValueOfCode(CCodeScreenProfile::Value value, const QString& suffix, const QString& code) {
    QString column;
    // Only the barcode and profile columns take the suffix; the size column has one name for all
    // languages.
    switch (value) {
    case CCodeScreenProfile::Value::Barcode: column = QStringLiteral("Barcode") + suffix; break;
    case CCodeScreenProfile::Value::Profile: column = QStringLiteral("Profilo") + suffix; break;
    case CCodeScreenProfile::Value::Size: column = QStringLiteral("[Dimensioni Zelvo]"); break;
    }
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Componente WHERE [Codice Zelvo] = ") +
           Quoted(code);
}

// Descending order puts the highest value of the column in the first row when the code has several
// rows.
QString CCodeQueries::OeFlag(const QString& oeColumn, const QString& code) {
    return QStringLiteral("SELECT ") + oeColumn + QStringLiteral(" FROM Componente WHERE [Codice Zelvo] = ") +
           Quoted(code) + QStringLiteral(" ORDER BY ") + oeColumn + QStringLiteral(" DESC");
}
