#pragma once

namespace platform {

// Owns one ODBC handle (environment, connection or statement) and frees it once. The handle is
// kept as the driver manager's opaque pointer so that this header needs no ODBC header.
class Handle {
public:
    // Allocates a handle of the given SQL_HANDLE_* type under its parent; IsValid() tells.
    Handle(short type, void* parent);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool IsValid() const { return m_handle != nullptr; }
    short Type() const { return m_type; }
    void* Get() const { return m_handle; }

private:
    short m_type;
    void* m_handle = nullptr;
};

}  // namespace platform
