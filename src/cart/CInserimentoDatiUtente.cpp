/*
 * Builds the dialog in which the user enters name, address, postcode and VAT number, and stores
 * them in the user data file. The constructor applies the template; OnInit then creates the screen
 * helper, the buttons, labels and edits, and fits the edits to the screen. OnOK gathers the four
 * texts, checks them and saves them, and accepts the dialog only after a successful save. Cancel
 * rejects it without reading the edits.
 */
#include "cart/CInserimentoDatiUtente.h"

#include "cart/CDialogFit.h"
#include "data/CUserDataFile.h"
#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"
#include "platform/ChildControl.h"
#include "platform/Dispatch.h"
#include "platform/MessageBoxes.h"
#include "platform/SolidBackground.h"
#include "platform/WarningCaption.h"

namespace {

const COLORREF kBackground = 0x996600;
const COLORREF kWhite = 0xFFFFFF;
const unsigned kAcceptTipId = CStringIds::kAccept;
const unsigned kCancelTipId = CStringIds::kCancel;
// The client size in pixels that FitToScreen gives the window when the logical resolution is not
// 96 dots per inch; at 96 it has no effect.
const QSize kDesignClient(365, 235);

// The rectangle is in template units; CreateEdit turns it into pixels through PixelRect. The edits
// differ only in id and top, so they form one column.
platform::ControlTemplate EditTemplate(int id, int top) {
    platform::ControlTemplate edit;
    edit.id = id;
    edit.kind = platform::ControlKind::Edit;
    edit.rect = QRect(137, top, 100, 13);
    edit.style = platform::kBorder;
    return edit;
}

}  // namespace

CInserimentoDatiUtente::CInserimentoDatiUtente(QWidget* pParent) : platform::Dialog(pParent) {
    ApplyTemplate(Template());
    SetSwallowEnterEscape(true);
    platform::SolidBackground::Apply(this, kBackground);
}

CInserimentoDatiUtente::~CInserimentoDatiUtente() = default;

// Built once, on the first call, and shared by all instances; the constructor and CreateEdit read
// the same template, so an edit's id and place are set here alone.
const platform::DialogTemplate& CInserimentoDatiUtente::Template() {
    static const platform::DialogTemplate dialogTemplate = [] {
        platform::DialogTemplate t;
        t.id = kTemplateId;
        t.size = QSize(243, 145);
        t.controls = {EditTemplate(kIdName, 21), EditTemplate(kIdAddress, 41), EditTemplate(kIdPostcode, 66),
                      EditTemplate(kIdVatNumber, 90)};
        return t;
    }();
    return dialogTemplate;
}

void CInserimentoDatiUtente::OnInit() {
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/true, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/false);
    CreateControls();
    setWindowTitle(App().LoadString(kTitleTextId));
    m_editName.setFocus();
    // This must follow CreateControls, because FitToScreen rescales the geometry each edit has by
    // then. It moves only the controls listed, so a new edit has to be added here too.
    CDialogFit::FitToScreen(this, kDesignClient, {&m_editAddress, &m_editName, &m_editPostcode, &m_editVatNumber});
}

void CInserimentoDatiUtente::CreateControls() {
    m_pHelper->CreateButton(&m_btnOk, QStringLiteral("IDB_INSERIMENTO_DATI_OK"), kIdOk, /*nNormalBitmap=*/0, kWhite,
                            /*nCaptionId=*/0, /*bRegion=*/true, kAcceptTipId);
    m_pHelper->CreateButton(&m_btnCancel, QStringLiteral("IDB_INSERIMENTO_DATI_CANCEL"), kIdCancel, /*nNormalBitmap=*/0,
                            kWhite, /*nCaptionId=*/0, /*bRegion=*/true, kCancelTipId);
    connect(&m_btnOk, &platform::ImageButton::clicked, this, [this] { platform::Dispatch([this] { OnOK(); }); });
    connect(&m_btnCancel, &platform::ImageButton::clicked, this, [this] { reject(); });

    m_lblName.m_bAutoEllipsis = true;
    const auto label = [this](CUserData::Field field, CLinkLabel& control, const QRect& rect) {
        const unsigned id = CUserData::LabelId(field);
        m_pHelper->CreateLabel(static_cast<int>(id), &control, rect, kWhite, 14);
    };
    label(CUserData::Field::Name, m_lblName, CScreenHelper::Rect(5, 33, 170, 55));
    label(CUserData::Field::Address, m_lblAddress, CScreenHelper::Rect(5, 68, 200, 90));
    label(CUserData::Field::Postcode, m_lblPostcode, CScreenHelper::Rect(5, 108, 200, 130));
    label(CUserData::Field::VatNumber, m_lblVatNumber, CScreenHelper::Rect(5, 146, 200, 175));

    CreateEdit(m_editName, kIdName);
    CreateEdit(m_editAddress, kIdAddress);
    CreateEdit(m_editPostcode, kIdPostcode);
    CreateEdit(m_editVatNumber, kIdVatNumber);
}

void CInserimentoDatiUtente::CreateEdit(platform::Edit& edit, int id) {
    // The id must be one that Template() lists, as the rectangle is looked up there.
    platform::ChildControl::Attach(&edit, this, id, Template().Find(id)->PixelRect());
}

void CInserimentoDatiUtente::OnOK() {
    const CUserData data = Entered();
    // The members are filled before the checks, so they hold the last texts submitted even when OK
    // is refused or the save fails, and a later Cancel does not restore them.
    m_strName = data.m_strName;
    m_strAddress = data.m_strAddress;
    m_strPostcode = data.m_strPostcode;
    m_strVatNumber = data.m_strVatNumber;

    // "#" and "$" separate the values in the file: stored, they would shift every value after them.
    const CUserData::Field refused = data.FindRefusedField();
    if (refused != CUserData::Field::None) {
        platform::MessageBoxes::Current().Inform(
            CUserData::RefusedMessage(refused, [](unsigned id) { return App().LoadString(id); }),
            platform::WarningCaption());
        // The dialog stays open with the focus in the refused edit, and nothing has been written;
        // the next OK reads and checks all four texts again.
        EditOf(refused)->setFocus();
        return;
    }
    const QString error = CUserDataFile::Save(QString::fromLatin1(CUserDataFile::kFileName), data);
    if (!error.isEmpty()) {
        platform::MessageBoxes::Current().Inform(App().LoadString(kSaveErrorTextId) + QLatin1Char(' ') + error,
                                                 platform::WarningCaption());
        return;
    }
    accept();
}

CUserData CInserimentoDatiUtente::Entered() const {
    CUserData data;
    data.m_strName = m_editName.Text();
    data.m_strAddress = m_editAddress.Text();
    data.m_strPostcode = m_editPostcode.Text();
    data.m_strVatNumber = m_editVatNumber.Text();
    return data;
}

// None shares the name edit with Name, so the result is never null; OnOK asks only for a field
// that was refused.
platform::Edit* CInserimentoDatiUtente::EditOf(CUserData::Field field) {
    switch (field) {
    case CUserData::Field::Address:
        return &m_editAddress;
    case CUserData::Field::Postcode:
        return &m_editPostcode;
    case CUserData::Field::VatNumber:
        return &m_editVatNumber;
    case CUserData::Field::Name:
    case CUserData::Field::None:
        break;
    }
    return &m_editName;
}
