/*
 * Builds the SQL texts that list makers and countries, find the vehicle behind a grid row and
 * fetch its parts. The functions hold no state and run nothing: a caller passes the text on and
 * may feed its answer into the next one, as the Italian name from ItalianCountryName goes into
 * MakersOfCountry. VehicleId and FullModel share RowCondition, so both speak of the same vehicle
 * for the same row.
 */
#include "search/queries/CVehicleQueries.h"

#include "data/CSqlLiteral.h"

namespace {

constexpr auto Quoted = &CSqlLiteral::Quoted;

enum Language {
    kGerman = 7,
    kSpanish = 10,
    kFrench = 12,
    kItalian = 16,
    kPolish = 21,
    kPortuguese = 22,
    kRussian = 25
};

}  // namespace

QString CVehicleQueries::Makers(const QString& vehicleType) {
    return QStringLiteral("SELECT Casa FROM Casa WHERE [Tipo Veicolo] = ") + Quoted(vehicleType);
}

QString CVehicleQueries::MakersWithVehicles(const QString& vehicleType) {
    return QStringLiteral("SELECT DISTINCT Casa FROM Veicolo WHERE [Tipo Veicolo] = ") + Quoted(vehicleType);
}

QString CVehicleQueries::MakersOfCountry(const QString& italianCountry, const QString& vehicleType) {
    return QStringLiteral("SELECT DISTINCT Casa FROM Casa WHERE Nazione = ") + Quoted(italianCountry) +
           QStringLiteral(" AND [Tipo Veicolo] = ") + Quoted(vehicleType);
}

QString CVehicleQueries::Countries(const QString& column, bool bWithoutSweden) {
    QString sql = QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Nazione");
    // The test is on the Italia column whatever column is shown, so it works in each interface
    // language. A row whose Italia is NULL drops out too, since a comparison with NULL is not
    // true.
    if (bWithoutSweden) sql += QStringLiteral(" WHERE Italia <> ") + Quoted(QStringLiteral("Svezia"));
    return sql;
}

QString CVehicleQueries::ItalianCountryName(const QString& column, const QString& country) {
    return QStringLiteral("SELECT Italia FROM Nazione WHERE ") + column + QStringLiteral(" = ") + Quoted(country);
}

QString CVehicleQueries::CountryColumn(int nLanguage) {
    switch (nLanguage) {
    case kGerman:
        return QStringLiteral("Germania");
    case kSpanish:
        return QStringLiteral("Spagna");
    case kFrench:
        return QStringLiteral("Francia");
    case kItalian:
        return QStringLiteral("Italia");
    case kPolish:
        return QStringLiteral("Polonia");
    case kPortuguese:
        return QStringLiteral("Portogallo");
    case kRussian:
        return QStringLiteral("Russia");
    // A language code without a case of its own still gets a column name, so the SELECT and WHERE
    // texts joined from the result stay complete.
    default:
        return QStringLiteral("Inghilterra");
    }
}

QString CVehicleQueries::VehicleRows(const QString& maker, const QString& vehicleType) {
    return QStringLiteral("Select DISTINCT Modello, Motore, Data FROM Veicolo WHERE Casa = ") + Quoted(maker) +
           QStringLiteral(" AND [Tipo Veicolo] = ") + Quoted(vehicleType);
}

// A missing engine or year may be stored as an empty text or as NULL; the grid shows both as "".
QString CVehicleQueries::Matching(const QString& column, const QString& value) {
    // The brackets keep the OR together when RowCondition joins this with AND; without them a
    // vehicle of another maker could match. Both %1 marks take the one argument, so an empty
    // engine gives (Motore = '' OR Motore IS NULL).
    if (value.isEmpty()) return QStringLiteral("(%1 = '' OR %1 IS NULL)").arg(column);
    return column + QStringLiteral(" = ") + Quoted(value);
}

QString CVehicleQueries::RowCondition(const VehicleRow& row) {
    // The text starts with a blank because it is joined straight to the table name. ORDER BY ID
    // puts the lowest id first, which matters to a caller that reads just the first row.
    return QStringLiteral(" WHERE Casa = ") + Quoted(row.strMaker) + QStringLiteral(" AND [Tipo Veicolo] = ") +
           Quoted(row.strVehicleType) + QStringLiteral(" AND Modello = ") + Quoted(row.strModel) +
           QStringLiteral(" AND ") + Matching(QStringLiteral("Motore"), row.strEngine) + QStringLiteral(" AND ") +
           Matching(QStringLiteral("Data"), row.strYear) + QStringLiteral(" ORDER BY ID");
}

QString CVehicleQueries::VehicleId(const VehicleRow& row) {
    return QStringLiteral("SELECT ID FROM Veicolo") + RowCondition(row);
}

QString CVehicleQueries::FullModel(const VehicleRow& row) {
    return QStringLiteral("SELECT [Modello Completo] FROM Veicolo") + RowCondition(row);
}

QString CVehicleQueries::PartsOfVehicle(const QString& barcodeSuffix) {
    // The suffix is joined to two column names: with a suffix X the query reads ProfiloX and
    // BarcodeX. The order of the columns is part of the contract with the grid, which shows them
    // by position.
    return QStringLiteral("SELECT [Funzione], [Note], [Codice Zelvo], [Dimensioni Zelvo], Profilo") + barcodeSuffix +
           QStringLiteral(", Barcode") + barcodeSuffix +
           QStringLiteral(
               ", [Kit], TZWP, KZTWP, [Esiste OE Componente], [Esiste OE Kit], Disegno "
               "FROM Componente WHERE Veicolo = '");
}

QString CVehicleQueries::PartType(const QString& code) {
    return QStringLiteral("Select [Tipo Componente] From Componente WHERE [Codice Zelvo] = ") + Quoted(code);
}

QString CVehicleQueries::ColumnById(const QString& column, const QString& id) {
    // The column name goes in unescaped, so it must be a fixed text of the program, as in the
    // three callers below.
    return QStringLiteral("Select ") + column + QStringLiteral(" FROM Veicolo WHERE ID = ") + Quoted(id);
}

QString CVehicleQueries::VehicleById(const QString& id) {
    return QStringLiteral("SELECT ID FROM Veicolo WHERE ID = ") + Quoted(id);
}

QString CVehicleQueries::MakerById(const QString& id) {
    return QStringLiteral("SELECT Casa FROM Veicolo WHERE ID = ") + Quoted(id);
}

QString CVehicleQueries::ModelById(const QString& id) { return ColumnById(QStringLiteral("Modello"), id); }
QString CVehicleQueries::EngineById(const QString& id) { return ColumnById(QStringLiteral("Motore"), id); }
QString CVehicleQueries::YearById(const QString& id) { return ColumnById(QStringLiteral("Data"), id); }
