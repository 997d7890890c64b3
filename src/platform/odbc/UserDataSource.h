#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace platform {

// The user's own ODBC data sources: unixODBC keeps them in the user's odbc.ini, written through
// the installer API (the classic add-data-source request cannot be used with the SQLite driver).
class UserDataSource {
public:
    using Attribute = std::pair<QString, QString>;

    // Writes the data source `name` for `driver` with the attributes, replacing any earlier one
    // of that name. False, with the reason in *error, when the driver is not installed, a text
    // would break the file's lines, or the file cannot be written.
    static bool Register(const QString& name, const QString& driver, const std::vector<Attribute>& attributes,
                         QString* error);
    // Whether the driver manager knows a driver of that name.
    static bool IsDriverInstalled(const QString& driver);
    // The file that holds the user's data sources.
    static QString UserIniPath();
    // unixODBC finds the user's file through the password database, not $HOME; pointing
    // ODBCINI at $HOME/.odbc.ini makes a changed HOME (a test's temporary folder) hold for
    // registering and connecting alike. An ODBCINI that the user set is left alone.
    static void AlignUserIni();
};

}  // namespace platform
