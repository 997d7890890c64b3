#include "platform/AbruptExit.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// Never destroyed: it must outlive every other static object that exit destroys.
std::function<void()>& CleanUp() {
    static auto* cleanUp = new std::function<void()>();
    return *cleanUp;
}

void RunCleanUp() {
    const std::function<void()> cleanUp = std::exchange(CleanUp(), nullptr);
    if (cleanUp) cleanUp();
}

}  // namespace

void AbruptExit::Set(std::function<void()> cleanUp) {
    static const bool registered = std::atexit(RunCleanUp) == 0;
    (void)registered;
    CleanUp() = std::move(cleanUp);
}

}  // namespace platform
