#pragma once
#include <QString>

// The SQL of the applications grid. Every value goes through the SQL escaping; only column
// names and the barcode suffix are inserted as they are. A Componente row without a model is a
// part listed without any vehicle: it is no application, so the grid never shows an empty row
// whose arrow leads nowhere.
class CApplicationsQuery {
public:
    // The applications of a maker's code (belts and components).
    static QString ByCode(const QString& code);
    // The applications of every row carrying a barcode; suffix "IS" or "ZE".
    static QString ByBarcode(const QString& suffix, const QString& barcode);
    // The applications of a kit: column "[Kit]", "KZTWP" or "TZWP" of Componente.
    static QString ByKit(const QString& kitColumn, const QString& kitCode);
    // Category and id of the first vehicle (lowest id) with that full model name and year.
    static QString VehicleOfRow(const QString& model, const QString& year);
};
