#pragma once
#include <functional>
#include <memory>

#include "framework/CSearchCommands.h"

class CCartButtons;

namespace platform {
class Dialog;
}

// The common commands wired as every search screen wires them: Home closes the screen's own
// detail windows, then its cart window, which writes the cart file first when it is shown. The
// screen names its lists and what else is its own in the profile, and keeps the commands.
class CSearchCommandsWiring {
public:
    // The commands made from the profile and attached to the screen's command bar and lists. The
    // cart buttons are read when Home runs, so they may be made later or not at all.
    static std::unique_ptr<CSearchCommands> Attach(platform::Dialog* pScreen, CSearchCommands::Profile profile,
                                                   std::function<void()> closeDetailWindows,
                                                   const std::unique_ptr<CCartButtons>& cart);
};
