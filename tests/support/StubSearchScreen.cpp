/*
 * Builds a minimal search screen whose handlers leave a trace in m_log. The constructor only
 * stores callbacks and applies the template; OnInitDialog makes the helper, the lists, the labels
 * and the buttons, and attaches the shared commands last. From then on m_commands calls back
 * through the profile: a code choice looks up its barcode and fills both labels, which m_cart
 * reads through its own callback, and Home's steps go through HomeStep.
 */
#include "StubSearchScreen.h"

#include "framework/CAppContext.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/ChildControl.h"
#include "platform/ComboBox.h"
#include "platform/DialogTemplate.h"

namespace {

// COLORREF keeps blue in the high byte, so this is red 0x00, green 0x33, blue 0x66.
const COLORREF kValueColour = 0x663300;

platform::DialogTemplate ScreenTemplate() {
    platform::DialogTemplate screen;
    screen.id = StubSearchScreen::kTemplateId;
    screen.units = platform::Units::Pixels;
    screen.size = CScrollDialog::kDesignClient;
    return screen;
}

}  // namespace

// The label pointers are still null here, so the cart's callback reads them when it is called, not
// now. The labels are declared before m_cart and m_commands and therefore outlive both on
// destruction.
StubSearchScreen::StubSearchScreen(Options options, QWidget* pParent)
    : CScrollDialog(kTemplateId, pParent),
      m_cart(this, [this] { return CCartButtons::LabelArticle(m_pCodeValue.get(), m_pBarcodeValue.get()); }),
      m_commands(this, Profile(options)) {
    ApplyTemplate(ScreenTemplate());
}

StubSearchScreen::~StubSearchScreen() = default;

CSearchCommands::Profile StubSearchScreen::Profile(const Options& options) {
    CSearchCommands::Profile profile;
    profile.lists = {{kCodeList, [this] { ShowSelectedCode(); }}, {kMakerList, [this] { OnMakerChanged(); }}};
    profile.bStickyFocus = options.bStickyFocus;
    profile.nBackspaceToEndList = options.nBackspaceToEndList;
    profile.closeDetailWindows = [this] { HomeStep("detail windows"); };
    // The step is reported before the cart is disposed of, so a test's hook can still see the cart
    // window.
    profile.closeCart = [this] {
        HomeStep("cart");
        m_cart.DisposeCart();
    };
    profile.closeKitComponentWindows = [this] { HomeStep("kit component windows"); };
    return profile;
}

bool StubSearchScreen::OnInitDialog() {
    CScrollDialog::OnInitDialog();
    // The helper comes first: FillList queries through its connection, and the labels and buttons
    // are made with it.
    m_pHelper = std::make_unique<CScreenHelper>(this, false, true, false);
    // An editable box has the line edit that a test types into.
    for (auto* list : {&m_pCodes, &m_pMakers}) {
        *list = std::make_unique<platform::ComboBox>();
        (*list)->setEditable(true);
    }
    platform::ChildControl::Attach(m_pCodes.get(), this, kCodeList, CScreenHelper::Rect(330, 20, 480, 42));
    platform::ChildControl::Attach(m_pMakers.get(), this, kMakerList, CScreenHelper::Rect(500, 20, 700, 42));
    FillList(*m_pCodes, "SELECT [Codice Zelvo] FROM [Componente Kit] ORDER BY [Codice Zelvo]");
    FillList(*m_pMakers, "SELECT DISTINCT Casa FROM Casa WHERE [Tipo Veicolo] = 'A' ORDER BY Casa");

    m_pCodeValue = std::make_unique<CLinkLabel>();
    m_pHelper->CreateLabel(kCodeValue, m_pCodeValue.get(), CScreenHelper::Rect(330, 60, 480, 80), kValueColour, 14,
                           QStringLiteral(""));
    m_pBarcodeValue = std::make_unique<CLinkLabel>();
    m_pHelper->CreateLabel(kBarcodeValue, m_pBarcodeValue.get(), CScreenHelper::Rect(500, 60, 700, 80), kValueColour,
                           14, QStringLiteral(""));
    m_cart.CreateButtons(*m_pHelper);
    m_commands.Attach();
    return true;
}

void StubSearchScreen::FillList(platform::ComboBox& list, const QString& sql) {
    list.ResetContent();
    // The list was emptied before the query, so a failed query leaves it empty rather than with
    // old rows.
    if (!m_pHelper->m_db.ExecuteQuery(sql, false)) return;
    for (const CRecordRow& row : m_pHelper->m_db.GetRows()) list.AddString(row.GetValue(0));
    // Nothing is chosen after filling, so the first row does not pass for the user's choice.
    list.SetCurSel(-1);
}

void StubSearchScreen::ShowSelectedCode() {
    // The code comes from the selected row, not from whatever stands in the edit field.
    const QString code = m_pCodes->GetText(m_pCodes->GetCurSel());
    m_log << "code " + code;
    m_pCodeValue->SetText(code);
    const QString sql = "SELECT Barcode FROM [Componente Kit] WHERE [Codice Zelvo] = '" +
                        CAppContext::EscapeSqlLiteral(code) + "'";
    // The rows are looked at only after a successful query. A code without a match clears the
    // barcode label, so the previous kit's barcode does not stay beside the new code.
    const bool found = m_pHelper->m_db.ExecuteQuery(sql, false) && !m_pHelper->m_db.GetRows().empty();
    m_pBarcodeValue->SetText(found ? m_pHelper->m_db.GetRows().front().GetValue(0) : QString());
}

void StubSearchScreen::OnMakerChanged() { m_log << "maker " + m_pMakers->GetText(m_pMakers->GetCurSel()); }

void StubSearchScreen::HomeStep(const QString& step) {
    m_log << step;
    // The hook is optional, and calling an empty std::function would throw. The log already holds
    // the step when the hook runs.
    if (m_onHomeStep) m_onHomeStep(step);
}
