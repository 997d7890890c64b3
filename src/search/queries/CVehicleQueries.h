#pragma once
#include <QString>

// The SQL texts of the vehicle screens. Every value put between quotes is escaped here; only
// column names and the barcode suffix go in as they are.
class CVehicleQueries {
public:
    // One row of the vehicle grid with the maker and category it was listed for. An empty
    // engine or year stands for a vehicle that has none.
    struct VehicleRow {
        QString strMaker;
        QString strVehicleType;
        QString strModel;
        QString strEngine;
        QString strYear;
    };

    static QString Makers(const QString& vehicleType);
    // Every maker that has vehicles of the category, whatever its country.
    static QString MakersWithVehicles(const QString& vehicleType);
    static QString MakersOfCountry(const QString& italianCountry, const QString& vehicleType);
    static QString Countries(const QString& column, bool bWithoutSweden);
    static QString ItalianCountryName(const QString& column, const QString& country);
    // The Nazione column that holds country names in the interface language.
    static QString CountryColumn(int nLanguage);

    static QString VehicleRows(const QString& maker, const QString& vehicleType);
    // The vehicle of a grid row. The maker and category are part of the match, and an empty
    // engine or year matches only a vehicle without one, so that a row never stands for a
    // vehicle of another maker, category or engine; of identical vehicles the lowest id wins.
    static QString VehicleId(const VehicleRow& row);
    static QString FullModel(const VehicleRow& row);

    // The parts query up to the opening quote of the vehicle id, which the grid filler adds.
    static QString PartsOfVehicle(const QString& barcodeSuffix);
    static QString PartType(const QString& code);

    // A handed-over vehicle by its id.
    static QString VehicleById(const QString& id);
    static QString MakerById(const QString& id);
    static QString ModelById(const QString& id);
    static QString EngineById(const QString& id);
    static QString YearById(const QString& id);

private:
    static QString Matching(const QString& column, const QString& value);
    static QString RowCondition(const VehicleRow& row);
    static QString ColumnById(const QString& column, const QString& id);
};
