#pragma once
#include <functional>

namespace platform {

// Runs one handler of a user action. An exception ends the action at this boundary: its message
// is shown in a "Warning" box (none for an ActionError without text), so no exception crosses
// Qt's event loop. Returns true when the handler ran to its end.
bool Dispatch(const std::function<void()>& handler) noexcept;

}  // namespace platform
