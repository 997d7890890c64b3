#pragma once
#include <QString>

namespace platform {

class Handle;

// The diagnostic records of a handle as text, for the user and for OdbcError.
class Diagnostics {
public:
    // Every record after the last call on the handle, one line each: "[SQLSTATE] message".
    // `fallback` stands in when the driver left no record.
    static QString Read(const Handle& handle, const QString& fallback);
};

}  // namespace platform
