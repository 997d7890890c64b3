#pragma once
#include <functional>

class QAbstractButton;

namespace platform {

// Binds a button's click to its window's handler, as a window's command map does. The handler
// runs through Dispatch, so no exception crosses the event loop; the binding ends with the button.
class ButtonCommand {
public:
    static void Bind(QAbstractButton* button, std::function<void()> handler);
};

}  // namespace platform
