/*
 * Shows the user guide in the program's current language. The constructor applies the template and
 * puts the rich edit control in its place; OnInit then sets the title, asks DocumentName for the
 * guide's path and streams that file into the control. An empty path means there is no guide, and
 * nothing is loaded.
 */
#include "framework/CHelpDlg.h"

#include "framework/CAppContext.h"
#include "framework/CRichEditRtfCtrl.h"
#include "framework/CStringIds.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/FileSystem.h"

namespace {

const int kCaptionString = CStringIds::kHelp;

platform::DialogTemplate HelpTemplate() {
    platform::DialogTemplate help;
    help.id = CHelpDlg::kTemplateId;
    help.size = QSize(350, 199);
    platform::ControlTemplate text;
    text.id = CHelpDlg::kRichEditId;
    text.kind = platform::ControlKind::RichEdit;
    text.rect = QRect(7, 7, 336, 185);
    text.style = platform::kMultiline | platform::kReadOnly | platform::kBorder | platform::kVerticalScroll;
    help.controls.push_back(text);
    return help;
}

}  // namespace

CHelpDlg::CHelpDlg(QWidget* pParent) : platform::Dialog(pParent) {
    const platform::DialogTemplate help = HelpTemplate();
    ApplyTemplate(help);
    m_pRichEdit = new CRichEditRtfCtrl;
    // The control takes its place from the template entry with the same id. HelpTemplate has to
    // keep an entry under kRichEditId, because the result of Find is dereferenced here.
    platform::ChildControl::Attach(m_pRichEdit, this, kRichEditId, help.Find(kRichEditId)->PixelRect());
}

CHelpDlg::~CHelpDlg() = default;

void CHelpDlg::OnInit() {
    setWindowTitle(App().LoadString(kCaptionString));
    const QString document = DocumentName(App().GetLanguage());
    if (!document.isEmpty()) m_pRichEdit->StreamInRtf(platform::FileSystem::Resolve(document));
}

// Both the owner's direct call and the window's own close request, through OnCloseRequest, end
// here.
void CHelpDlg::OnClose() { reject(); }

QString CHelpDlg::DocumentName(int nLanguage) {
    // Expects the primary language id, not a full Windows one: English (United States) is 1033,
    // which falls to the default, while its low ten bits give 9 and select the English guide.
    switch (nLanguage) {
    case 7:
        return QStringLiteral("Help\\GuidaGER.rtf");
    case 9:
        return QStringLiteral("Help\\GuidaENG.rtf");
    case 10:
        return QStringLiteral("Help\\GuidaSPA.rtf");
    case 12:
        return QStringLiteral("Help\\GuidaFR.rtf");
    case 16:
        return QStringLiteral("Help\\GuidaITA.rtf");
    case 21:
        return QStringLiteral("Help\\GuidaPL.rtf");
    case 22:
        return QStringLiteral("Help\\GuidaPT.rtf");
    case 25:
        return QStringLiteral("Help\\GuidaRUS.rtf");
    default:
        return QString();
    }
}
