#pragma once
#include <functional>

namespace platform {

// A clean-up for a process that is ended by a call to exit from outside the program's own code:
// Qt's X11 plugin calls exit(1) from inside the event loop when the connection to the display
// breaks (the X server ended with the session). No window can be shown or closed then; the
// clean-up works on files alone.
class AbruptExit {
public:
    // The clean-up to run should the process exit from now on; replaces the one set before, and
    // an empty function clears it. It runs at most once.
    static void Set(std::function<void()> cleanUp);
};

}  // namespace platform
