#pragma once
#include <QString>

// The SQL that lists the components shown in one picture of a kit, from ComponenteKitDettaglio.
class CKitComponentQuery {
public:
    // Both values are quote-doubled.
    static QString Sql(const QString& kitCode, const QString& image);
};
