/*
 * Gives a screen its open-cart and add-to-cart buttons and decides where a new line is stored.
 * While the cart window is shown, its grid is the cart and new lines go there; otherwise the cart
 * file is, and lines are written straight to it. A hidden window is therefore never shown again:
 * opening the cart discards it and makes a new one from the file. Both commands check the user
 * data first.
 */
#include "cart/CCartButtons.h"

#include "cart/CCarrelloDlg.h"
#include "cart/CCartFile.h"
#include "cart/CCartItem.h"
#include "cart/CQuantitaDlg.h"
#include "data/CConnectionSequence.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"
#include "platform/ButtonCommand.h"
#include "platform/MessageBoxes.h"
#include "platform/WarningCaption.h"

namespace {

const COLORREF kWhite = 0xFFFFFF;
// Each id serves as the button's tooltip and, in PressedByCaption, as the control id of the
// caption label on the screen.
const unsigned kOpenCartTip = CStringIds::kTrolley;
const unsigned kAddToCartTip = CStringIds::kAddToTrolley;

}  // namespace

// The screen is pointed to, not owned, and becomes the parent of the cart and quantity windows. An
// empty source is allowed: add-to-cart then reports that nothing is selected.
CCartButtons::CCartButtons(platform::Dialog* pScreen, ArticleSource source)
    : m_pScreen(pScreen), m_source(std::move(source)) {}

CCartButtons::~CCartButtons() { DisposeCart(); }

bool CCartButtons::CreateButtons(CScreenHelper& helper) {
    m_pBtnOpenCart = std::make_unique<CImageButton>();
    if (!helper.CreateButton(m_pBtnOpenCart.get(), QStringLiteral("IDB_MENU_CARRELLO"), kIdOpenCart,
                             /*nNormalBitmap=*/0, kWhite, /*nCaptionId=*/0, /*bRegion=*/true, kOpenCartTip))
        return false;
    m_pBtnAddToCart = std::make_unique<CImageButton>();
    if (!helper.CreateButton(m_pBtnAddToCart.get(), QStringLiteral("IDB_AGGIUNGI_CARRELLO"), kIdAddToCart,
                             /*nNormalBitmap=*/0, kWhite, /*nCaptionId=*/0, /*bRegion=*/true, kAddToCartTip))
        return false;
    // Commands are bound only once both buttons exist, so a failed creation leaves neither of them
    // active.
    platform::ButtonCommand::Bind(m_pBtnOpenCart.get(), [this] { OnOpenCart(); });
    platform::ButtonCommand::Bind(m_pBtnAddToCart.get(), [this] { OnAddToCart(); });
    PressedByCaption(kOpenCartTip, m_pBtnOpenCart.get());
    PressedByCaption(kAddToCartTip, m_pBtnAddToCart.get());
    return true;
}

// Looks the caption up at once, so the screen must have made its labels before CreateButtons runs.
// A screen without that label is left as it is.
void CCartButtons::PressedByCaption(unsigned captionId, CImageButton* button) const {
    if (auto* caption = m_pScreen ? m_pScreen->ControlAs<CLinkLabel>(int(captionId)) : nullptr)
        caption->SetClickTarget(button);
}

void CCartButtons::OnAddToCart() {
    CheckUserData();
    Article article = m_source ? m_source() : Article();
    if (article.m_strCode.isEmpty()) {
        platform::MessageBoxes::Current().Inform(App().LoadString(kNothingSelectedId),
                                                 QString::fromLatin1(CConnectionSequence::kApplicationName));
        return;
    }
    if (!m_pCarrello) MakeCart();
    // A line always gets a barcode: an article with code "A12" and no barcode is stored with "A12"
    // in both columns.
    if (article.m_strBarcode.isEmpty()) article.m_strBarcode = article.m_strCode;
    QString quantity;
    if (!AskQuantity(article.m_strCode, quantity)) return;
    // Visibility is tested after the quantity dialog, not before, because its modal loop handles
    // events and the cart's state may have changed meanwhile.
    if (m_pCarrello && m_pCarrello->isVisible()) {
        // The window is the cart while it is shown; it writes the file when it closes, and that
        // file must still show all of it.
        std::vector<CCartItem> items = m_pCarrello->GetItems();
        // The line is tried on a copy of the rows first, so a cart that would become too big for
        // its file is refused before the grid changes.
        items.emplace_back(article.m_strCode, article.m_strBarcode, quantity);
        if (!CCartFile::Fits(items)) {
            ShowRefusal(App().LoadString(kCartFullId));
            return;
        }
        m_pCarrello->AddItem(article.m_strCode, article.m_strBarcode, quantity);
        return;
    }
    // The hidden window is left behind the file; open cart makes it anew from the file.
    AppendToCartFile(CCartItem(article.m_strCode, article.m_strBarcode, quantity));
}

void CCartButtons::OnOpenCart() {
    CheckUserData();
    if (m_pCarrello && m_pCarrello->isVisible()) return;
    // A hidden window lags behind the file, which has every line added since: it goes unsaved.
    m_pCarrello.reset();
    MakeCart();
    m_pCarrello->show();
}

// A shown window writes the file in OnClose; the explicit call is needed because the window's
// destructor does not save. A hidden one is dropped unsaved, which keeps newer lines in the file.
void CCartButtons::DisposeCart() {
    if (!m_pCarrello) return;
    m_pCarrello->OnClose();
    m_pCarrello.reset();
}

// Searches from the bottom, so with rows 2 and 5 selected it returns row 5. Column 0 stands for
// the whole row. No selection gives an empty article, which OnAddToCart reports to the user.
CCartButtons::Article CCartButtons::SelectedRowArticle(const CGridCtrl* pGrid, int nCodeColumn, int nBarcodeColumn) {
    if (!pGrid) return {};
    for (int row = pGrid->RowCount() - 1; row >= 0; --row) {
        if (pGrid->IsCellSelected(row, 0))
            return {pGrid->GetItemText(row, nCodeColumn), pGrid->GetItemText(row, nBarcodeColumn)};
    }
    return {};
}

CCartButtons::Article CCartButtons::LabelArticle(const CLinkLabel* pCode, const CLinkLabel* pBarcode) {
    return {pCode ? pCode->GetText() : QString(), pBarcode ? pBarcode->GetText() : QString()};
}

void CCartButtons::CheckUserData() {
    if (!App().IsUserDataChecked()) App().EnsureUserData();
}

// Replaces any earlier window without saving it, and leaves the new one hidden; OnOpenCart shows
// it.
void CCartButtons::MakeCart() {
    m_pCarrello.reset(new CCarrelloDlg);
    m_pCarrello->CreateModeless(m_pScreen);
}

bool CCartButtons::AskQuantity(const QString& code, QString& quantity) {
    // The previous dialog is destroyed first; the assignment alone would build the new one while
    // the old still existed.
    m_pQuantita.reset();
    m_pQuantita = std::make_unique<CQuantitaDlg>(m_pScreen);
    m_pQuantita->SetArticle(code);
    // On cancel the caller's quantity is left untouched and nothing is added.
    if (m_pQuantita->RunModal() != CQuantitaDlg::Accepted) return false;
    quantity = m_pQuantita->m_strQuantity;
    return true;
}

bool CCartButtons::AppendToCartFile(const CCartItem& item) {
    const QString name = QString::fromLatin1(CCartFile::kFileName);
    // Only Append can set this. When the stale file is being replaced by Save, it stays None and a
    // failure reaches the default branch with the system's reason.
    CCartFile::Refusal refusal = CCartFile::Refusal::None;
    // An earlier run's cart that the start could not empty is not part of this order.
    const QString error = App().IsCartFileStale() ? CCartFile::Save(name, {item})
                                                  : CCartFile::Append(name, item, &refusal);
    if (error.isEmpty()) {
        // Cleared only after a successful write: from then on the file belongs to this order and
        // later lines are appended. Cleared earlier, a failed write would let the next line join
        // the old cart.
        App().SetCartFileStale(false);
        return true;
    }
    switch (refusal) {
    case CCartFile::Refusal::Full:
        ShowRefusal(App().LoadString(kCartFullId));
        break;
    case CCartFile::Refusal::Unreadable:
        ShowRefusal(CCarrelloDlg::WriteErrorMessage(name, App().LoadString(kCartUnreadableId)));
        break;
    default:
        ShowRefusal(CCarrelloDlg::WriteErrorMessage(name, error));
    }
    return false;
}

void CCartButtons::ShowRefusal(const QString& text) {
    platform::MessageBoxes::Current().Inform(text, platform::WarningCaption());
}
