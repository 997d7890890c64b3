#pragma once
#include <QString>

#include "platform/Dialog.h"

class CRichEditRtfCtrl;

// The modeless help window: the user guide of the current language in a read-only text box.
// Closing it only hides it; its owner makes a new one at the next request and deletes it.
// A language without a guide, or a guide that cannot be read, leaves the box empty.
class CHelpDlg : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 278;
    static constexpr int kRichEditId = 1075;

    explicit CHelpDlg(QWidget* pParent = nullptr);
    ~CHelpDlg() override;

    // The close handling: the window is hidden. Owners call it before deleting the window.
    void OnClose();

    // The guide of a primary language id ("Help\GuidaENG.rtf"); empty outside the eight.
    static QString DocumentName(int nLanguage);

    CRichEditRtfCtrl* GetRichEdit() const { return m_pRichEdit; }

protected:
    void OnInit() override;
    void OnCloseRequest() override { OnClose(); }

private:
    CRichEditRtfCtrl* m_pRichEdit = nullptr;  // child of this window
};
