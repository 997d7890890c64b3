#pragma once
#include <QString>

namespace platform {

// The desktop's "open" of a document or a web address, as a replaceable service.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a file (a name relative to the current folder, '\' or '/') with the user's default program.
    virtual bool OpenFile(const QString& name) = 0;
    // Opens a web or mail address ("www.example.com", "https://...", "mailto:..."); other schemes
    // are refused.
    virtual bool OpenAddress(const QString& address) = 0;

    // The service in force: the real desktop unless a test installed its own.
    static Shell& Current();
    // Installs a replacement (nullptr restores the real one); the caller keeps ownership.
    static void Install(Shell* replacement);
};

}  // namespace platform
