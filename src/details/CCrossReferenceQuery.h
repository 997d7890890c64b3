#pragma once
#include <QString>

// The SQL that lists the original-equipment cross references of a part or kit, maker and OE
// code, as plain text for the screen helper's grid filler. Every value is quote-doubled.
class CCrossReferenceQuery {
public:
    // A kit code, when not empty, wins over the part code and the vehicle. A vehicle that is
    // empty or "Corrispondenze" filters nothing; any other is the ID of a vehicle, and the part is
    // first looked for among that vehicle's parts, so a part not fitted to it lists nothing.
    static CCrossReferenceQuery For(const QString& kitCode, const QString& partCode, const QString& vehicle);

    // Whether a vehicle value names a vehicle to filter by.
    static bool IsVehicleFilter(const QString& vehicle);

    // The statement run first.
    QString m_strSql;
    // Empty, or the statement run with the first value the first one returned; it ends with an
    // opening quote, which the filler closes after the escaped value.
    QString m_strDetailSql;
    // The code the window shows beside the list.
    QString m_strShownCode;
};
