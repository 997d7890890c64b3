#pragma once
#include <QString>

#include "platform/odbc/Handle.h"

namespace platform {

class Environment;

// One connection to a data source. It must not outlive its environment.
class Connection {
public:
    // Throws OdbcError when the driver manager cannot give a connection handle.
    explicit Connection(Environment& environment);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Connects without prompting ("DSN=name;..."); false with ErrorText() when the driver
    // manager or the driver refuses.
    bool Open(const QString& connectString);
    void Close();
    bool IsOpen() const { return m_open; }
    const QString& ErrorText() const { return m_error; }

    void* Native() const { return m_handle.Get(); }

private:
    Handle m_handle;
    bool m_open = false;
    QString m_error;
};

}  // namespace platform
