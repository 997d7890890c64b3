#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/CScreenHelper.h"
#include "platform/DeferredDelete.h"
#include "platform/Dialog.h"

class CHelpDlg;
class CLegendaDlg;

namespace platform {
class ComboBox;
class FocusWatch;
}  // namespace platform

// The commands the twelve search screens share: Close, Home, Help and Legend of the command bar;
// Enter, which confirms the start of an entry typed into one of the screen's lists, and Escape,
// which does nothing; and the tracking of which list has the focus, on which Enter depends.
// Home closes the screen's secondary windows in one fixed order (cross references, drawing or
// zoom windows, legend, cart, help, kit component windows); the windows that are the screen's
// own come in through the profile. The screen owns one of these, makes it with its profile,
// calls Attach once its command bar and lists exist, and hands its key hook over to OnKeyDown.
class CSearchCommands {
public:
    // The command-bar buttons it binds.
    static constexpr int kIdClose = CScreenHelper::kIdClose;
    static constexpr int kIdLegend = CScreenHelper::kIdLegend;
    static constexpr int kIdHome = CScreenHelper::kIdHome;
    static constexpr int kIdHelp = CScreenHelper::kIdHelp;

    // A list whose typed text Enter looks up: the first entry from the top that begins with it,
    // case ignored, becomes the selection and the handler runs, as if the user had chosen it.
    struct TrackedList {
        int nId = 0;
        std::function<void()> onChosen;
    };

    // What differs between the screens.
    struct Profile {
        std::vector<TrackedList> lists;  // in the order Enter looks them up
        // Belts by dimension: a list stays marked after the focus has left it, until another of
        // the lists takes the focus, so Enter on a button still confirms the last list used.
        bool bStickyFocus = false;
        // Cars: Backspace in this list deletes from the caret to the end of the text (0: none).
        int nBackspaceToEndList = 0;
        // Home's steps that belong to the screen, each in its place in the order.
        std::function<void()> closeDetailWindows;        // cross-reference, drawing, zoom windows
        std::function<void()> closeCart;                 // the cart window, written when shown
        std::function<void()> closeKitComponentWindows;  // kit screens
    };

    CSearchCommands(platform::Dialog* pScreen, Profile profile);
    ~CSearchCommands();
    CSearchCommands(const CSearchCommands&) = delete;
    CSearchCommands& operator=(const CSearchCommands&) = delete;

    // Binds the four command-bar buttons found in the screen and starts following the focus of
    // the profile's lists, once. No list is marked until it has the focus.
    void Attach();

    // Close: the screen ends with no next screen, which ends the run.
    void OnCancel();
    // The secondary windows closed, then the main menu set as the next screen and the screen ended.
    void OnHome();
    // Shows the help window; one that is already shown stays, a closed one is made anew.
    void OnHelp();
    // Shows a new legend window in place of any earlier one.
    void OnLegend();
    // Home's closing of the secondary windows, for a screen that jumps to another screen too.
    void CloseSecondaryWindows();

    // The screen's key hook: Enter confirms the marked lists, Enter and Escape are swallowed.
    bool OnKeyDown(platform::Dialog::Key key);

    // The focus notifications of the lists.
    void OnListFocus(int nId, bool bFocused);
    bool IsListMarked(int nId) const;

    CHelpDlg* GetHelp() const { return m_pHelp.get(); }
    CLegendaDlg* GetLegend() const { return m_pLegenda.get(); }

private:
    void BindButton(int nId, void (CSearchCommands::*command)());
    void ConfirmTypedEntries();
    // True when an entry was found and its handler ran.
    bool ConfirmTypedEntry(const TrackedList& list);
    platform::ComboBox* List(int nId) const;
    int IndexOf(int nId) const;

    platform::Dialog* m_pScreen;
    Profile m_profile;
    std::vector<bool> m_marked;  // one per list of the profile
    bool m_bAttached = false;
    platform::DeferredPtr<CLegendaDlg> m_pLegenda;
    platform::DeferredPtr<CHelpDlg> m_pHelp;
    // Last, so that the watches end before anything they report to.
    std::vector<std::unique_ptr<platform::FocusWatch>> m_watches;
};
