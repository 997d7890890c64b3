#pragma once
#include <QString>
#include <memory>

class CAppContext;

namespace platform {
class Connection;
class Environment;
}  // namespace platform

// A measure beside the limit, to show where the program's share goes: the same SQL through the
// program's ODBC driver and data source, fetched in blocks into bound slots as the program
// fetches, and nothing more (no text decoded, nothing kept). The time between the limit and this
// is the driver's; the time above this is the program's own code.
class BenchOdbc {
public:
    // Registers the program's data source for the run's working copy, as a screen does, and
    // connects to it; IsOpen() says whether that worked.
    explicit BenchOdbc(const CAppContext& app);
    ~BenchOdbc();
    BenchOdbc(const BenchOdbc&) = delete;
    BenchOdbc& operator=(const BenchOdbc&) = delete;

    bool IsOpen() const;
    // The rows the statement returned, or -1 when it failed.
    qint64 FetchRows(const QString& sql) const;

private:
    std::unique_ptr<platform::Environment> m_environment;
    std::unique_ptr<platform::Connection> m_connection;
};
