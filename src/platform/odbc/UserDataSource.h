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
    // Why a registration failed: the file written is the one case that is not the driver's.
    enum class Failure { None, NoFile, Text, Driver, Write };

    // Writes the data source `name` for `driver` with the attributes into the file chosen by
    // UseIniFile, replacing any earlier one of that name. False, with the reason in *error and
    // its kind in *failure, when no file was chosen, a text would break the file's lines, the
    // driver is not installed, or the file cannot be written.
    static bool Register(const QString& name, const QString& driver, const std::vector<Attribute>& attributes,
                         QString* error, Failure* failure = nullptr);
    // Whether the driver manager knows a driver of that name.
    static bool IsDriverInstalled(const QString& driver);
    // Points the driver manager of this process (ODBCINI) at `path` for registering and
    // connecting alike; the file is made owner-only when it is new. Child processes inherit it.
    static void UseIniFile(const QString& path);
    // The file chosen by UseIniFile; empty before.
    static QString IniPath();
    // The system's reason why the chosen file cannot be written (a dangling link, a folder in its
    // place, no permission, a full disk); empty when nothing is seen to stop it.
    static QString IniWriteError();
};

}  // namespace platform
