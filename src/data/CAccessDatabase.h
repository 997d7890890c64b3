#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "data/CDatabaseAccess.h"

namespace platform {
class Connection;
class Environment;
class Statement;
}  // namespace platform

// The database object of one window: a data source for the working copy, one ODBC
// connection to it, and the rows of the last SELECT as text.
class CAccessDatabase : public CDatabaseAccess {
public:
    CAccessDatabase();
    ~CAccessDatabase() override;

    static const char* const kDataSourceName;
    // The busy timeout in milliseconds written to the data source: the catalogue is only read,
    // so a lock can only be brief.
    static const int kTimeoutMs = 1000;

    // Registers the user data source for the driver with the database path; true on success,
    // else false with a DataSource failure and the driver manager's reason, or a DataSourceFile
    // failure naming the program's odbc.ini and the system's reason when that file was not written.
    bool CreateDataSource(const QString& driver, const QString& databasePath) override;
    // Opens the connection once the data source exists (false without a failure before that);
    // a Connection failure when the driver refuses. A driver manager that gives no handles throws
    // platform::OdbcError.
    bool OpenDatabase() override;
    void Close() override;
    // Runs one SELECT and replaces the rows with its result. False without a failure (the rows
    // kept) when not open; false with a Statement failure when the driver rejects the statement,
    // the rows then empty. A driver error while reading the rows throws platform::OdbcError and
    // leaves no rows.
    bool ExecuteQuery(const QString& sql, bool bFilter) override;

    // Whether the driver takes the statement; nothing is shown and the rows stay as they are.
    // False when not open.
    bool Accepts(const QString& sql);

    // The data source lives in an odbc.ini of the program's own in its private system folder, so
    // the user's odbc.ini is never written; the run removes it when it ends.
    static QString OwnIniPath();
    static bool RemoveOwnIni();

    // The value hook of bFilter: returns the value unchanged.
    static QString FilterFieldValue(QString value);

private:
    static CRecordTable ReadResult(platform::Statement& statement);
    // Records what failed and returns false, for the caller to pass on.
    bool Fail(CDatabaseFailure::Kind kind, const QString& reason = QString());

    QString m_strDsn;
    // Declared in this order so that the connection goes before its environment.
    std::unique_ptr<platform::Environment> m_environment;
    std::unique_ptr<platform::Connection> m_database;
};
