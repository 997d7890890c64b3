/*
 * Builds the cross-reference statements for a selection, in one stage or two. A kit, or a part
 * without a vehicle, needs one statement; with a vehicle, a first statement checks that the part
 * is fitted to it and a second, left open at its end, fetches the references.
 */
#include "details/CCrossReferenceQuery.h"

#include "framework/CAppContext.h"

namespace {

const QString kOriginalEquipment = QStringLiteral("OE");
const QString kNoVehicleFilter = QStringLiteral("Corrispondenze");

QString Quoted(const QString& value) { return CAppContext::EscapeSqlLiteral(value); }

QString ReferencesOf(const QString& code) {
    return QStringLiteral("SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE [Codice Zelvo] = '") + Quoted(code) +
           QStringLiteral("' AND Tipo = '") + Quoted(kOriginalEquipment) + QStringLiteral("'");
}

}  // namespace

bool CCrossReferenceQuery::IsVehicleFilter(const QString& vehicle) {
    return !vehicle.isEmpty() && vehicle != kNoVehicleFilter;
}

CCrossReferenceQuery CCrossReferenceQuery::For(const QString& kitCode, const QString& partCode,
                                               const QString& vehicle) {
    CCrossReferenceQuery query;
    if (!kitCode.isEmpty()) {
        query.m_strSql = ReferencesOf(kitCode);
        query.m_strShownCode = kitCode;
        return query;
    }
    query.m_strShownCode = partCode;
    if (!IsVehicleFilter(vehicle)) {
        query.m_strSql = ReferencesOf(partCode);
        return query;
    }
    // For part A1 and vehicle 12 this returns A1 if it is fitted, and the filler completes the
    // detail text with A1 and a closing quote. With no row there is no value to run the detail
    // statement with.
    query.m_strSql = QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Codice Zelvo] = '") +
                     Quoted(partCode) + QStringLiteral("' AND Veicolo = '") + Quoted(vehicle) + QStringLiteral("'");
    // The code condition stands last here, unlike in ReferencesOf, so that the value can be
    // appended.
    query.m_strDetailSql = QStringLiteral("SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE Tipo = '") +
                           Quoted(kOriginalEquipment) + QStringLiteral("' AND [Codice Zelvo] = '");
    return query;
}
