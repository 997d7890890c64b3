/*
 * Fills the two closing callbacks of a profile, replacing any the caller had set, then builds the
 * commands and attaches them before handing them over.
 */
#include "search/common/CSearchCommandsWiring.h"

#include "cart/CCartButtons.h"

std::unique_ptr<CSearchCommands> CSearchCommandsWiring::Attach(platform::Dialog* pScreen,
                                                               CSearchCommands::Profile profile,
                                                               std::function<void()> closeDetailWindows,
                                                               const std::unique_ptr<CCartButtons>& cart) {
    profile.closeDetailWindows = std::move(closeDetailWindows);
    // Refers to the caller's own pointer, which must therefore outlive the returned commands.
    profile.closeCart = [&cart] {
        if (cart) cart->DisposeCart();
    };
    auto commands = std::make_unique<CSearchCommands>(pScreen, std::move(profile));
    commands->Attach();
    return commands;
}
