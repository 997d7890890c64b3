#pragma once
#include <memory>

#include "platform/odbc/Handle.h"

namespace platform {

// The driver manager's environment (ODBC 3 behaviour); every connection lives under one.
class Environment {
public:
    // Throws OdbcError when the driver manager cannot give an environment.
    Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    void* Native() const { return m_handle.Get(); }

private:
    Handle m_handle;
};

}  // namespace platform
