#pragma once
#include "platform/Clock.h"

namespace platform {

// Test double of the clock: installs itself for its lifetime and always tells the time set.
class FixedClock : public Clock {
public:
    explicit FixedClock(const QDateTime& now);
    ~FixedClock() override;
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    QDateTime Now() const override { return m_now; }
    void Set(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
};

}  // namespace platform
