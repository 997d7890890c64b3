#include "data/CAccessDatabase.h"

#include "platform/FileSystem.h"
#include "platform/SystemFolder.h"
#include "platform/odbc/Connection.h"
#include "platform/odbc/Environment.h"
#include "platform/odbc/OdbcError.h"
#include "platform/odbc/Statement.h"
#include "platform/odbc/UserDataSource.h"

const char* const CAccessDatabase::kDataSourceName = "MicrosoftAccessDataSource";

CAccessDatabase::CAccessDatabase() = default;

// In a destructor the virtual call resolves to this class's own Close, which ends the connection
// before the members are destroyed.
CAccessDatabase::~CAccessDatabase() { Close(); }

bool CAccessDatabase::CreateDataSource(const QString& driver, const QString& databasePath) {
    m_failure = CDatabaseFailure();
    m_strDsn = QString::fromLatin1(kDataSourceName);
    // NoCreat: a missing working copy must fail to open rather than appear as an empty database.
    const std::vector<platform::UserDataSource::Attribute> attributes = {
        {QStringLiteral("Database"), databasePath},
        {QStringLiteral("NoCreat"), QStringLiteral("1")},
        {QStringLiteral("Timeout"), QString::number(kTimeoutMs)},
    };
    m_strAttributes.clear();
    for (const auto& attribute : attributes) m_strAttributes << attribute.first + QLatin1Char('=') + attribute.second;
    platform::UserDataSource::UseIniFile(OwnIniPath());

    QString reason;
    platform::UserDataSource::Failure failure = platform::UserDataSource::Failure::None;
    if (platform::UserDataSource::Register(m_strDsn, driver, attributes, &reason, &failure)) {
        m_bDsnCreated = true;
        return true;
    }
    // The driver manager's reason for a file it could not write rarely says why; the system does.
    if (failure == platform::UserDataSource::Failure::Write) {
        const QString systemError = platform::UserDataSource::IniWriteError();
        m_failure.strFile = OwnIniPath();
        return Fail(CDatabaseFailure::Kind::DataSourceFile, systemError.isEmpty() ? reason : systemError);
    }
    return Fail(CDatabaseFailure::Kind::DataSource, reason);
}

bool CAccessDatabase::OpenDatabase() {
    m_failure = CDatabaseFailure();
    if (!m_bDsnCreated) return false;
    if (m_bOpen) return true;
    if (!m_environment) m_environment = std::make_unique<platform::Environment>();
    if (!m_database) m_database = std::make_unique<platform::Connection>(*m_environment);
    // StepAPI: the driver steps through a result as it is fetched, so that the fetch loop's bound
    // holds; otherwise it reads the whole result into memory as the statement runs, one without
    // end included.
    if (!m_database->Open(QStringLiteral("DSN=%1;StepAPI=1;").arg(m_strDsn)))
        return Fail(CDatabaseFailure::Kind::Connection, m_database->ErrorText());
    m_bOpen = true;
    return true;
}

void CAccessDatabase::Close() {
    if (!m_bOpen) return;
    // With the flag cleared, a second Close returns at once. The connection object, the registered
    // source and the rows stay, so OpenDatabase can connect again.
    m_bOpen = false;
    m_database->Close();
}

// bFilter would pass every value through FilterFieldValue, which returns it unchanged: the values
// stay the UTF-8 bytes the driver gave, decoded only where they are read.
bool CAccessDatabase::ExecuteQuery(const QString& sql, bool /*bFilter*/) {
    m_failure = CDatabaseFailure();
    if (!m_bOpen) return false;
    // Whatever happens next, the previous result must not show as this statement's.
    SetResult(CRecordTable());
    platform::Statement statement(*m_database);
    if (!statement.Execute(sql)) return Fail(CDatabaseFailure::Kind::Statement);
    // Read completely before it replaces anything: a driver error part way leaves no rows.
    SetResult(ReadResult(statement));
    return true;
}

bool CAccessDatabase::Accepts(const QString& sql) {
    if (!m_bOpen) return false;
    // A thrown OdbcError counts as a refusal, just like false from Execute; other exceptions pass
    // through to the caller.
    try {
        platform::Statement statement(*m_database);
        return statement.Execute(sql);
    } catch (const platform::OdbcError&) {
        return false;
    }
}

QString CAccessDatabase::FilterFieldValue(QString value) { return value; }

QString CAccessDatabase::OwnIniPath() { return platform::SystemFolder::Path() + QStringLiteral("odbc.ini"); }

bool CAccessDatabase::RemoveOwnIni() { return platform::FileSystem::Remove(OwnIniPath()); }

CRecordTable CAccessDatabase::ReadResult(platform::Statement& statement) {
    return CRecordTable(statement.ColumnNames(), statement.FetchAll());
}

bool CAccessDatabase::Fail(CDatabaseFailure::Kind kind, const QString& reason) {
    m_failure.kind = kind;
    m_failure.strReason = reason;
    return false;
}
