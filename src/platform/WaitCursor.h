#pragma once

namespace platform {

// Shows the wait cursor for its lifetime, restored on every way out of the scope (nested uses
// stack). Does nothing in a program without a GUI application.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active = false;
};

}  // namespace platform
