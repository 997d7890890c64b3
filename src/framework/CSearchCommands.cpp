/*
 * Runs the shared commands of a search screen and tracks which of its lists Enter applies to.
 * Attach binds the buttons and creates one focus watch per list found; the watches report to
 * OnListFocus, which keeps m_marked parallel to the profile's lists. OnKeyDown reads those marks
 * to confirm typed text or extend a selection. The help and legend windows are owned here, while
 * the other secondary windows are reached through the profile's callbacks.
 */
#include "framework/CSearchCommands.h"

#include "framework/CAppContext.h"
#include "framework/CHelpDlg.h"
#include "framework/CImageButton.h"
#include "framework/CLegendaDlg.h"
#include "platform/ButtonCommand.h"
#include "platform/ComboBox.h"
#include "platform/ComboBoxEdit.h"
#include "platform/FocusWatch.h"

// The marks are sized from m_profile, not from the parameter, which has been moved from by then.
// This relies on m_profile being declared before m_marked.
CSearchCommands::CSearchCommands(platform::Dialog* pScreen, Profile profile)
    : m_pScreen(pScreen), m_profile(std::move(profile)), m_marked(m_profile.lists.size(), false) {}

CSearchCommands::~CSearchCommands() = default;

void CSearchCommands::Attach() {
    if (m_bAttached) return;  // a second binding would run every command twice
    m_bAttached = true;
    BindButton(kIdClose, &CSearchCommands::OnCancel);
    BindButton(kIdHome, &CSearchCommands::OnHome);
    BindButton(kIdHelp, &CSearchCommands::OnHelp);
    BindButton(kIdLegend, &CSearchCommands::OnLegend);
    for (const TrackedList& list : m_profile.lists) {
        platform::ComboBox* combo = List(list.nId);
        if (!combo) continue;
        const int id = list.nId;
        auto watch = std::make_unique<platform::FocusWatch>(combo,
                                                            [this, id](bool focused) { OnListFocus(id, focused); });
        // A list that already has the focus is marked at once, without waiting for a focus change.
        if (watch->HasFocus()) OnListFocus(id, true);
        m_watches.push_back(std::move(watch));
    }
}

void CSearchCommands::BindButton(int nId, void (CSearchCommands::*command)()) {
    if (!m_pScreen) return;
    platform::ButtonCommand::Bind(m_pScreen->ControlAs<CImageButton>(nId), [this, command] { (this->*command)(); });
}

void CSearchCommands::OnCancel() {
    if (m_pScreen) m_pScreen->reject();
}

void CSearchCommands::OnHome() {
    CloseSecondaryWindows();
    App().GoHome();
    OnCancel();
}

void CSearchCommands::CloseSecondaryWindows() {
    // The callbacks are optional, and calling an empty std::function would throw.
    if (m_profile.closeDetailWindows) m_profile.closeDetailWindows();
    m_pLegenda.reset();
    if (m_profile.closeCart) m_profile.closeCart();
    if (m_pHelp) {
        m_pHelp->OnClose();
        m_pHelp.reset();
    }
    if (m_profile.closeKitComponentWindows) m_profile.closeKitComponentWindows();
}

void CSearchCommands::OnHelp() {
    if (m_pHelp && m_pHelp->isVisible()) return;
    // Closing the help window only hid it; a new one comes up where the user expects it.
    m_pHelp.reset(new CHelpDlg);
    m_pHelp->CreateModeless(m_pScreen);
    m_pHelp->show();
}

void CSearchCommands::OnLegend() {
    m_pLegenda.reset();
    m_pLegenda.reset(new CLegendaDlg);
    m_pLegenda->CreateModeless(m_pScreen);
    m_pLegenda->show();
}

bool CSearchCommands::OnKeyDown(platform::Dialog::Key key) {
    using Key = platform::Dialog::Key;
    switch (key) {
    case Key::Backspace:
        // With the id 0, List returns null and Backspace keeps its normal effect, as it does while
        // the list is unmarked.
        if (platform::ComboBox* combo = List(m_profile.nBackspaceToEndList);
            combo && IsListMarked(m_profile.nBackspaceToEndList))
            platform::ComboBoxEdit::SelectToEnd(*combo);
        return false;  // the list then deletes what is selected
    case Key::Enter:
        ConfirmTypedEntries();
        return true;
    case Key::Escape:
        return true;
    default:
        return false;
    }
}

void CSearchCommands::ConfirmTypedEntries() {
    // A handler may move the focus and so change the marks: each list is judged as it was.
    const std::vector<bool> marked = m_marked;
    for (size_t i = 0; i < m_profile.lists.size(); ++i) {
        if (!marked[i]) continue;
        ConfirmTypedEntry(m_profile.lists[i]);
        // With sticky focus at most one mark is set, and the loop ends there whether or not an
        // entry was found.
        if (m_profile.bStickyFocus) return;  // one list at a time there
    }
}

bool CSearchCommands::ConfirmTypedEntry(const TrackedList& list) {
    platform::ComboBox* combo = List(list.nId);
    if (!combo) return false;
    // Starting after -1 searches from the top of the list.
    const int index = combo->FindString(-1, platform::ComboBoxEdit::Text(*combo));
    if (index < 0) return false;
    // SetCurSel blocks the list's signals, so the handler has to be called explicitly below.
    combo->SetCurSel(index);
    if (list.onChosen) list.onChosen();
    return true;
}

void CSearchCommands::OnListFocus(int nId, bool bFocused) {
    const int index = IndexOf(nId);
    if (index < 0) return;
    if (m_profile.bStickyFocus) {
        if (!bFocused) return;  // the last list used stays marked
        // Clearing all marks first leaves just the newly focused list marked: going from the first
        // of two lists to the second turns {true, false} into {false, true}.
        m_marked.assign(m_marked.size(), false);
    }
    m_marked[static_cast<size_t>(index)] = bFocused;
}

bool CSearchCommands::IsListMarked(int nId) const {
    const int index = IndexOf(nId);
    return index >= 0 && m_marked[static_cast<size_t>(index)];
}

platform::ComboBox* CSearchCommands::List(int nId) const {
    // Callers take null to mean that there is no such list, either because the id is 0 or because
    // the screen lacks the control.
    return m_pScreen && nId != 0 ? m_pScreen->ControlAs<platform::ComboBox>(nId) : nullptr;
}

int CSearchCommands::IndexOf(int nId) const {
    for (size_t i = 0; i < m_profile.lists.size(); ++i)
        if (m_profile.lists[i].nId == nId) return static_cast<int>(i);
    return -1;
}
