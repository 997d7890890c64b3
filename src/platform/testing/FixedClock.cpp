/*
 * Installs the double on construction; destruction uninstalls it unless another clock has become
 * current.
 */
#include "platform/testing/FixedClock.h"

namespace platform {

FixedClock::FixedClock(const QDateTime& now) : m_now(now) { Install(this); }

FixedClock::~FixedClock() {
    if (&Current() == this) Install(nullptr);
}

}  // namespace platform
