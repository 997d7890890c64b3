/*
 * Installs the double on construction; destruction uninstalls it unless other metrics have become
 * current.
 */
#include "platform/testing/FixedScreenMetrics.h"

namespace platform {

FixedScreenMetrics::FixedScreenMetrics() { Install(this); }

FixedScreenMetrics::~FixedScreenMetrics() {
    if (&Current() == this) Install(nullptr);
}

}  // namespace platform
