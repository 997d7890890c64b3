/*
 * Asks for a quantity in an edit that starts at "1" and hands the text back in m_strQuantity.
 * SetArticle must be called before OnInit runs, because the message label takes its text while the
 * controls are created. OnOK copies the edit's text and accepts; Cancel rejects without copying,
 * so m_strQuantity then keeps the "1" from OnInit.
 */
#include "cart/CQuantitaDlg.h"

#include "cart/CDialogFit.h"
#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"
#include "platform/ChildControl.h"
#include "platform/Dispatch.h"
#include "platform/SolidBackground.h"

namespace {

const COLORREF kBackground = 0x996600;
const COLORREF kWhite = 0xFFFFFF;
const unsigned kQuantityTextId = CStringIds::kQuantity;
const unsigned kAcceptTipId = CStringIds::kAccept;
const unsigned kCancelTipId = CStringIds::kCancel;
const QSize kDesignClient(216, 138);

}  // namespace

CQuantitaDlg::CQuantitaDlg(QWidget* pParent) : platform::Dialog(pParent) {
    ApplyTemplate(Template());
    SetSwallowEnterEscape(true);
    platform::SolidBackground::Apply(this, kBackground);
}

CQuantitaDlg::~CQuantitaDlg() = default;

const platform::DialogTemplate& CQuantitaDlg::Template() {
    static const platform::DialogTemplate dialogTemplate = [] {
        platform::DialogTemplate t;
        t.id = kTemplateId;
        t.size = QSize(144, 85);
        platform::ControlTemplate quantity;
        quantity.id = kIdQuantity;
        quantity.kind = platform::ControlKind::Edit;
        quantity.rect = QRect(70, 41, 54, 13);
        quantity.style = platform::kBorder;
        t.controls.push_back(quantity);
        return t;
    }();
    return dialogTemplate;
}

void CQuantitaDlg::SetArticle(const QString& code) { m_strMessage = App().LoadString(kArticleTextId) + code; }

void CQuantitaDlg::OnInit() {
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/true, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/false);
    CreateControls();
    // Overwrites whatever a caller stored in m_strQuantity beforehand, so the member and the edit
    // start out equal.
    m_strQuantity = QStringLiteral("1");
    m_editQuantity.SetText(m_strQuantity);
    m_editQuantity.setFocus();
    // Runs last because the edit is rescaled from the geometry that CreateControls gave it.
    CDialogFit::FitToScreen(this, kDesignClient, {&m_editQuantity});
}

void CQuantitaDlg::CreateControls() {
    m_pHelper->CreateLabel(kQuantityTextId, &m_lblQuantity, CScreenHelper::Rect(1, 65, 100, 100), kWhite, 14);
    m_lblQuantity.SetRightAlign();
    // Without SetArticle the message is a null QString, which Qt tells apart from an empty one;
    // the label then gets an empty, non-null text.
    m_pHelper->CreateLabel(kIdMessage, &m_lblMessage, CScreenHelper::Rect(11, 6, 200, 90), kWhite, 16,
                           m_strMessage.isNull() ? QStringLiteral("") : m_strMessage);
    m_pHelper->CreateButton(&m_btnOk, QStringLiteral("IDB_OK"), kIdOk, /*nNormalBitmap=*/0, kWhite, /*nCaptionId=*/0,
                            /*bRegion=*/true, kAcceptTipId);
    m_pHelper->CreateButton(&m_btnCancel, QStringLiteral("IDB_CANCEL"), kIdCancel, /*nNormalBitmap=*/0, kWhite,
                            /*nCaptionId=*/0, /*bRegion=*/true, kCancelTipId);
    connect(&m_btnOk, &platform::ImageButton::clicked, this, [this] { platform::Dispatch([this] { OnOK(); }); });
    connect(&m_btnCancel, &platform::ImageButton::clicked, this, [this] { reject(); });

    // Restricts the characters but does not demand one: the edit can still be empty, a quantity
    // that CCartTotal counts as 0.
    m_editQuantity.SetDigitsOnly(true);
    const platform::ControlTemplate* quantity = Template().Find(kIdQuantity);
    platform::ChildControl::Attach(&m_editQuantity, this, kIdQuantity, quantity->PixelRect());
}

void CQuantitaDlg::OnOK() {
    // Takes the text as it stands, without converting it to a number, so "007" is returned as
    // "007".
    m_strQuantity = m_editQuantity.Text();
    accept();
}
