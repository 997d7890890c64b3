#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace platform {

// The program's ODBC data sources, written through the installer API (the classic
// add-data-source request cannot be used with the SQLite driver). They go to an odbc.ini of the
// program's own, never to the user's: a data source of the same name that the user keeps for
// something else stays as it is.
class UserDataSource {
public:
    using Attribute = std::pair<QString, QString>;

    // Writes the data source `name` for `driver` with the attributes into the file chosen by
    // UseIniFile, replacing any earlier one of that name. False, with the reason in *error, when
    // no file was chosen, the driver is not installed, a text would break the file's lines, or
    // the file cannot be written.
    static bool Register(const QString& name, const QString& driver, const std::vector<Attribute>& attributes,
                         QString* error);
    // Whether the driver manager knows a driver of that name.
    static bool IsDriverInstalled(const QString& driver);
    // Points the driver manager of this process (ODBCINI) at `path` for registering and
    // connecting alike; the file is made owner-only when it is new. Child processes inherit it.
    static void UseIniFile(const QString& path);
    // The file chosen by UseIniFile; empty before.
    static QString IniPath();
};

}  // namespace platform
