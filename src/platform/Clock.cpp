/*
 * Returns the installed clock while there is one, otherwise a system clock created on first use; a
 * replacement must outlive its installation.
 */
#include "platform/Clock.h"

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

Clock* g_replacement = nullptr;

}  // namespace

Clock& Clock::Current() {
    static SystemClock real;
    return g_replacement ? *g_replacement : real;
}

void Clock::Install(Clock* replacement) { g_replacement = replacement; }

}  // namespace platform
