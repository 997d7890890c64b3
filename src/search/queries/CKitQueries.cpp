/*
 * Joins a fixed SELECT text with a code escaped by Quoted and returns it; nothing here runs a
 * query or keeps state.
 */
#include "search/queries/CKitQueries.h"

#include "data/CSqlLiteral.h"

namespace {

constexpr auto Quoted = &CSqlLiteral::Quoted;

}  // namespace

QString CKitQueries::WaterPumpKit(const QString& code) {
    return QStringLiteral("SELECT WPZEL FROM WaterPmp WHERE WPCOD = ") + Quoted(code);
}

QString CKitQueries::WaterPumpPicture(const QString& code) {
    return QStringLiteral("SELECT WPPMP FROM WaterPmp WHERE WPCOD = ") + Quoted(code);
}

QString CKitQueries::Belts(const QString& baseKit) {
    return QStringLiteral("SELECT [Cinghia 1],[Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = ") +
           Quoted(baseKit);
}

QString CKitQueries::PictureOfKit(const QString& column, const QString& baseKit) {
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM [Componente Kit] WHERE [Codice Zelvo] = ") +
           Quoted(baseKit);
}

QString CKitQueries::Composition(const QString& baseKit) {
    // DISTINCT gives one row for each picture name, even when several components of the kit are
    // listed under the same picture.
    return QStringLiteral("SELECT DISTINCT Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = ") + Quoted(baseKit);
}
