/*
 * Shows eight flag buttons on a background picture and turns a click into the interface language.
 * The kFlags table drives it all: initialisation creates and binds one button per row, and
 * GetButton searches the same rows. A click hands the row's language id to the application's
 * language manager and ends the screen.
 */
#include "app/CSelezioneLinguaDlg.h"

#include "framework/CAppContext.h"
#include "framework/CImageButton.h"
#include "framework/CScreenHelper.h"
#include "platform/ButtonCommand.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"

namespace {

const int kBackgroundBitmap = 350;
const COLORREF kFlagKey = 0x864A3A;
const int kCaptionString = 2059;  // "Choose the language"

platform::DialogTemplate LanguageTemplate() {
    platform::DialogTemplate language;
    language.id = CSelezioneLinguaDlg::kTemplateId;
    // 567 x 372 dialog units, taken as the design client size that its picture fills exactly.
    language.units = platform::Units::Pixels;
    language.size = CScrollDialog::kDesignClient;
    return language;
}

}  // namespace

// The last number is the language id that a click passes on and GetButton matches: 16 leads to the
// Italian button. The member pointer tells the creation loop which field owns the button.
const CSelezioneLinguaDlg::Flag CSelezioneLinguaDlg::kFlags[8] = {
    {"IDB_FRANCESE", 289, 288, 12, &CSelezioneLinguaDlg::m_pBtnFrancese},
    {"IDB_INGLESE", 285, 284, 9, &CSelezioneLinguaDlg::m_pBtnInglese},
    {"IDB_ITALIANO", 291, 290, 16, &CSelezioneLinguaDlg::m_pBtnItaliano},
    {"IDB_POLACCO", 293, 292, 21, &CSelezioneLinguaDlg::m_pBtnPolacco},
    {"IDB_PORTOGHESE", 295, 294, 22, &CSelezioneLinguaDlg::m_pBtnPortoghese},
    {"IDB_RUSSO", 283, 296, 25, &CSelezioneLinguaDlg::m_pBtnRusso},
    {"IDB_SPAGNOLO", 287, 286, 10, &CSelezioneLinguaDlg::m_pBtnSpagnolo},
    {"IDB_TEDESCO", 297, 281, 7, &CSelezioneLinguaDlg::m_pBtnTedesco},
};

CSelezioneLinguaDlg::CSelezioneLinguaDlg(QWidget* pParent) : CScrollDialog(kTemplateId, pParent) {
    const platform::DialogTemplate language = LanguageTemplate();
    ApplyTemplate(language);
    SetSwallowEnterEscape(true);
    // Attached before OnInitDialog makes the flags; Qt stacks later siblings higher, so the flags
    // lie above the picture.
    m_pBackground = std::make_unique<platform::PictureView>();
    m_pBackground->ShowPicture(platform::Picture::Bitmap(kBackgroundBitmap), QPoint(0, 0));
    platform::ChildControl::Attach(m_pBackground.get(), this, -1, QRect(QPoint(0, 0), language.PixelSize()));
}

CSelezioneLinguaDlg::~CSelezioneLinguaDlg() = default;

bool CSelezioneLinguaDlg::OnInitDialog() {
    CScrollDialog::OnInitDialog();
    setWindowTitle(App().LoadString(kCaptionString));
    setWindowIcon(platform::Resources::AppIcon());
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/true, /*bOpenDb=*/false, /*bArrowOnPrintHome=*/false);
    for (const Flag& flag : kFlags) {
        std::unique_ptr<CImageButton>& button = this->*flag.button;
        button = std::make_unique<CImageButton>();
        // A failed creation ends the setup here: the flags after this one stay null and no
        // rescaling takes place.
        if (!m_pHelper->CreateButton(button.get(), QString::fromLatin1(flag.key), flag.id, flag.normalBitmap, kFlagKey,
                                     /*nCaptionId=*/0, /*bRegion=*/true, /*nTooltipId=*/0))
            return true;
        // The handler keeps its own copy of the number and does not depend on the loop variable.
        const int language = flag.language;
        platform::ButtonCommand::Bind(button.get(), [this, language] { OnLanguage(language); });
    }
    // The flags stand at their layout positions, which are client pixels at any resolution.
    if (!IsDesignResolution()) RescaleControls({});
    return true;
}

CImageButton* CSelezioneLinguaDlg::GetButton(int nLanguage) const {
    for (const Flag& flag : kFlags)
        if (flag.language == nLanguage) return (this->*flag.button).get();
    return nullptr;
}

// The language is set before the screen ends. Rejecting is the ordinary ending here, as the caller
// ignores the result.
void CSelezioneLinguaDlg::OnLanguage(int nLanguage) {
    App().m_languageManager.SetLanguage(nLanguage);
    reject();
}
