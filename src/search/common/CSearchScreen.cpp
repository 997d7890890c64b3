/*
 * Builds the shared frame of a search screen in steps that depend on each other: OnInitDialog
 * makes the helper and the detail windows, labels and cart buttons are placed through that helper,
 * and AttachCommands then ties the lists, Home and Print to their handlers. Keys and Home's
 * closing go through the commands object and do nothing until it exists.
 */
#include "search/common/CSearchScreen.h"

#include "details/CDetailWindows.h"
#include "framework/CAppContext.h"
#include "framework/CLabelPlace.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"
#include "platform/ButtonCommand.h"
#include "platform/ComboBox.h"
#include "platform/DialogTemplate.h"
#include "platform/Dispatch.h"
#include "platform/Resources.h"
#include "platform/TemplateControls.h"

CSearchScreen::CSearchScreen(int nTemplateId, OwnerKinds ownerKinds, QWidget* pParent)
    : CScrollDialog(nTemplateId, pParent), m_ownerKinds(ownerKinds) {}

CSearchScreen::~CSearchScreen() = default;

void CSearchScreen::CreateTemplateControls(platform::DialogTemplate design, const ControlMade& made) {
    design.units = platform::Units::Pixels;
    design.size = kDesignClient;
    ApplyTemplate(design);
    for (const platform::ControlTemplate& control : design.controls) {
        std::unique_ptr<QWidget> widget = platform::TemplateControls::Create(control, this);
        // The callback runs before the move, after which the local pointer is empty.
        if (made) made(control, widget.get());
        m_templateControls.push_back(std::move(widget));
    }
}

bool CSearchScreen::OnInitDialog() {
    CScrollDialog::OnInitDialog();
    setWindowIcon(platform::Resources::AppIcon());
    setWindowTitle(App().LoadString(CStringIds::kCatalogueTitle));
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/false, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/false);
    m_pDetails = std::make_unique<CDetailWindows>(this, this, m_ownerKinds.nCrossReferences, m_ownerKinds.nDrawing);
    return false;
}

CLinkLabel* CSearchScreen::AddLabel(const CLabelPlace& place) {
    // Growth of the vector moves only the owning pointers, so label pointers handed out earlier
    // stay valid.
    m_labels.push_back(place.Create(*m_pHelper));
    return m_labels.back().get();
}

bool CSearchScreen::CreateCartButtons(CCartButtons::ArticleSource article) {
    m_pCart = std::make_unique<CCartButtons>(this, std::move(article));
    return m_pCart->CreateButtons(*m_pHelper);
}

// The cart buttons are read when Home runs, so they may be made later or not at all.
void CSearchScreen::AttachCommands(CSearchCommands::Profile commands) {
    // Runs before the profile is moved away below. Each handler keeps its own copy of onChosen,
    // and an id that yields no combo box is skipped.
    for (const CSearchCommands::TrackedList& list : commands.lists) {
        if (platform::ComboBox* combo = GetList(list.nId))
            combo->SetSelectionChangeHandler([chosen = list.onChosen] { platform::Dispatch(chosen); });
    }
    commands.closeDetailWindows = [this] { CloseDetailWindows(); };
    commands.closeCart = [this] {
        if (m_pCart) m_pCart->DisposeCart();
    };
    m_pCommands = std::make_unique<CSearchCommands>(this, std::move(commands));
    m_pCommands->Attach();
    // Needs the helper from OnInitDialog; the call is virtual, so the press reaches the derived
    // screen's OnPrint.
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnPrint, [this] { OnPrint(); });
}

bool CSearchScreen::OnKeyDown(Key key) { return m_pCommands && m_pCommands->OnKeyDown(key); }

void CSearchScreen::CloseSecondaryWindows() {
    if (m_pCommands) m_pCommands->CloseSecondaryWindows();
}

void CSearchScreen::CloseDetailWindows() { m_pDetails->CloseAll(); }

void CSearchScreen::ClosePopup(bool bCrossReference) { m_pDetails->Close(bCrossReference); }

QString CSearchScreen::HeaderLine(int nStringId, const QString& value) {
    // A caption "Model" with the value "X" gives "Model: X"; an empty value leaves "Model: ".
    return App().LoadString(nStringId) + QStringLiteral(": ") + value;
}

platform::ComboBox* CSearchScreen::GetList(int nId) const {
    return nId != 0 ? ControlAs<platform::ComboBox>(nId) : nullptr;
}

CCorrispondenzeDlg* CSearchScreen::GetCrossReferences() const {
    return m_pDetails ? m_pDetails->GetCrossReferences() : nullptr;
}

CDisegnoDlg* CSearchScreen::GetDrawing() const { return m_pDetails ? m_pDetails->GetDrawing() : nullptr; }
