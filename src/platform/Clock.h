#pragma once
#include <QDateTime>

namespace platform {

// The time of day, as a replaceable service.
class Clock {
public:
    virtual ~Clock() = default;

    // The current local date and time.
    virtual QDateTime Now() const = 0;

    // The service in force: the system clock unless a test installed its own.
    static Clock& Current();
    // Installs a replacement (nullptr restores the real one); the caller keeps ownership.
    static void Install(Clock* replacement);
};

}  // namespace platform
