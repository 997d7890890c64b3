#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class CAccessDatabase;

// Whether the working copy is a catalogue at all: every table the screens read, with every
// column they name. A file of random bytes, or one that lost a table or a column, would
// otherwise fail on every screen with "Error opening recordset.".
class CCatalogueCheck {
public:
    struct Table {
        QString name;
        QStringList columns;
    };
    // The tables and columns the program reads.
    static const std::vector<Table>& Tables();
    // One statement per table that names each column and reads no row.
    static QStringList ProbeStatements();
    // True when the driver takes every probe and each of the tables is stored in the file as a
    // table (not a view); runs on an open database and shows nothing.
    static bool IsCatalogue(CAccessDatabase& database);

private:
    static bool AreStoredTables(CAccessDatabase& database);
};
