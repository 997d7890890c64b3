#include "app/CMainMenuDlg.h"

#include <QMap>

#include "framework/CAppContext.h"
#include "framework/CHelpDlg.h"
#include "framework/CImageButton.h"
#include "framework/CLegendaDlg.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CSearchRequest.h"
#include "framework/CStringIds.h"
#include "framework/CTextFormat.h"
#include "platform/ButtonCommand.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"

namespace {

// The product buttons, which open a row of search modes.
enum ProductId { kBelts = 141, kComponents = 142, kKits = 314, kMiniKits = 323, kKitsWithPump = 320 };

const int kBackgroundBitmap = 172;
const int kLogoMarkBitmap = 140;
const int kLogoNameBitmap = 139;
const int kWindowTitle = CStringIds::kCatalogueTitle;
const int kTitleYear = 2007;
const int kTitleHeight = 33;
// COLORREF keeps red in the low byte, so 0x663300 is a dark blue (red 0, green 0x33, blue 0x66)
// and the key 0x0000FF below is pure red.
const COLORREF kTitleColour = 0x663300;
const COLORREF kModeKey = 0x0000FF;
const int kModeCaptionHeight = 14;

// The captions of the search modes' buttons.
const int kCaptionCode = 2011;   // "Code"
const int kCaptionSize = 2051;   // "Size"
const int kCaptionCross = 2027;  // "Cross References"
const int kCaptionEan = 2072;    // "EAN"

// The template lists no controls, only id, units and size, since pictures, buttons and title are
// all created in code.
platform::DialogTemplate MenuTemplate() {
    platform::DialogTemplate menu;
    menu.id = CMainMenuDlg::kTemplateId;
    menu.units = platform::Units::Pixels;
    menu.size = CScrollDialog::kDesignClient;
    return menu;
}

// The control takes the bitmap's own size, so replacing a bitmap also changes the area its control
// covers.
std::unique_ptr<platform::PictureView> MakePicture(QWidget* parent, int id, int bitmap, QPoint at) {
    auto view = std::make_unique<platform::PictureView>();
    const platform::Picture picture = platform::Picture::Bitmap(bitmap);
    view->ShowPicture(picture, QPoint(0, 0));
    platform::ChildControl::Attach(view.get(), parent, id, QRect(at, picture.Size()));
    return view;
}

// The caption of a search-mode button: the program's face at the size of a dialog's own text.
platform::FontDescription ModeCaptionFont() {
    // The language is read on each call, so a row opened after a language change gets the face for
    // the new one.
    platform::FontDescription font = CScreenHelper::LabelFont(App().GetLanguage(), kModeCaptionHeight);
    font.weight = platform::FontDescription::kNormal;
    return font;
}

}  // namespace

// The pictures exist before OnInitDialog runs. The background is made first so that the logos,
// later siblings, lie over it; its id of -1 also keeps it out of the rescaling by id.
CMainMenuDlg::CMainMenuDlg(QWidget* pParent) : CScrollDialog(kTemplateId, pParent) {
    ApplyTemplate(MenuTemplate());
    SetSwallowEnterEscape(true);
    m_pBackground = MakePicture(this, -1, kBackgroundBitmap, QPoint(0, 0));
    m_pLogoMark = MakePicture(this, kLogoMarkId, kLogoMarkBitmap, QPoint(106, 557));
    m_pLogoName = MakePicture(this, kLogoNameId, kLogoNameBitmap, QPoint(9, 563));
}

// The help window's close handling runs before it goes, on this way out as on every other.
CMainMenuDlg::~CMainMenuDlg() {
    // Navigate has already reset this pointer, so a help window closed on that way out does not
    // get OnClose a second time.
    if (m_pHelp) m_pHelp->OnClose();
}

// A product needs two things: a null navigate here and an entry in RowOf(). With the first alone,
// a press would open an empty row and LockHover would pass the button over. The lambdas must stay
// without captures to convert to plain function pointers.
const std::vector<CMainMenuDlg::Category>& CMainMenuDlg::Categories() {
    static const std::vector<Category> categories = {
        {"IDB_MENU_CINGHIE", kBelts, 192, 0xFFFFFF, 2019, nullptr},
        {"IDB_MENU_COMPONENTI", kComponents, 193, 0xFFFFFF, 2020, nullptr},
        {"IDB_MENU_KIT", kKits, 315, 0xFFFFFF, CStringIds::kKits, nullptr},
        {"IDB_AUTOMOBILI_TR", 155, 171, 0x00FF00, CStringIds::kCars, [] { App().GoCars(QString()); }},
        {"IDB_AUTOBUS_TR", 157, 168, 0x00FF00, CStringIds::kBuses, [] { App().GoBuses(QString()); }},
        {"IDB_VEICOLI_COMMERCIALI_TR", 159, 166, 0xFF00FF, CStringIds::kLightCommercial,
         [] { App().GoLightCommercial(QString()); }},
        {"IDB_TRATTORI_TR", 161, 170, 0x00FF00, CStringIds::kTractors, [] { App().GoTractors(QString()); }},
        {"IDB_TIR_TR", 163, 169, 0x00FF00, CStringIds::kTrucks, [] { App().GoTrucks(QString()); }},
        {"IDB_MENU_MINIKIT", kMiniKits, 324, 0xFFFFFF, 2097, nullptr},
        {"IDB_MENU_KITPUMP", kKitsWithPump, 321, 0xFFFFFF, 2098, nullptr},
        {"IDB_SCOOTER", 304, 313, 0x00FF00, CStringIds::kScooters, [] { App().GoScooters(QString()); }},
    };
    return categories;
}

const std::vector<CMainMenuDlg::SearchMode>& CMainMenuDlg::RowOf(int nProductId) {
    static const QMap<int, std::vector<SearchMode>> rows = {
        {kBelts,
         {{"IDB_CODIFICA_CINGHIE", 195, kCaptionCode, [] { App().GoBelts(CSearchRequest::kByCode, {}, {}, {}, {}); }},
          {"IDB_DIMENSIONE_CINGHIE", 197, kCaptionSize, [] { App().GoBeltsByDimension(); }},
          {"IDB_CORRISPONDENZE_CINGHIE", 261, kCaptionCross,
           [] { App().GoBelts(CSearchRequest::kByReference, {}, {}, {}, {}); }},
          {"IDB_EAN_CINGHIE", 262, kCaptionEan, [] { App().GoBelts(CSearchRequest::kByBarcode, {}, {}, {}, {}); }}}},
        {kComponents,
         {{"IDB_CODIFICA_COMPONENTI", 214, kCaptionCode,
           [] { App().GoComponents(CSearchRequest::kByCode, {}, {}, {}, {}); }},
          {"IDB_CORRISPONDENZE_COMPONENTI", 263, kCaptionCross,
           [] { App().GoComponents(CSearchRequest::kByReference, {}, {}, {}, {}); }},
          {"IDB_EAN_COMPONENTI", 215, kCaptionEan,
           [] { App().GoComponents(CSearchRequest::kByBarcode, {}, {}, {}, {}); }}}},
        {kKits,
         {{"IDB_CODIFICA_KIT", 265, kCaptionCode, [] { App().GoKits(CSearchRequest::kByCode, {}, {}, {}, {}, {}); }},
          {"IDB_CORRISPONDENZE_KIT", 266, kCaptionCross,
           [] { App().GoKits(CSearchRequest::kByReference, {}, {}, {}, {}, {}); }},
          {"IDB_EAN_KIT", 267, kCaptionEan, [] { App().GoKits(CSearchRequest::kByBarcode, {}, {}, {}, {}, {}); }}}},
        {kMiniKits,
         {{"IDB_CODIFICA_MINIKIT", 326, kCaptionCode,
           [] { App().GoMiniKits(CSearchRequest::kByCode, {}, {}, {}, {}, {}); }},
          {"IDB_CORRISPONDENZE_MINIKIT", 327, kCaptionCross,
           [] { App().GoMiniKits(CSearchRequest::kByReference, {}, {}, {}, {}, {}); }},
          {"IDB_EAN_MINIKIT", 328, kCaptionEan,
           [] { App().GoMiniKits(CSearchRequest::kByBarcode, {}, {}, {}, {}, {}); }}}},
        {kKitsWithPump,
         {{"IDB_CODIFICA_KITPUMP", 312, kCaptionCode,
           [] { App().GoKitsWithPump(CSearchRequest::kByCode, {}, {}, {}, {}, {}); }},
          {"IDB_CORRISPONDENZE_KITPUMP", 311, kCaptionCross,
           [] { App().GoKitsWithPump(CSearchRequest::kByReference, {}, {}, {}, {}, {}); }},
          {"IDB_EAN_KITPUMP", 317, kCaptionEan,
           [] { App().GoKitsWithPump(CSearchRequest::kByBarcode, {}, {}, {}, {}, {}); }}}},
    };
    static const std::vector<SearchMode> none;
    const auto row = rows.constFind(nProductId);
    return row != rows.constEnd() ? *row : none;
}

bool CMainMenuDlg::OnInitDialog() {
    CScrollDialog::OnInitDialog();
    setWindowTitle(App().LoadString(kWindowTitle));
    setWindowIcon(platform::Resources::AppIcon());
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/false, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/true);
    BindCommandBar();
    CreateCategoryButtons();
    CreateTitle();
    // Away from the design resolution the two logos are named explicitly for rescaling.
    if (!IsDesignResolution()) RescaleControls({{kLogoMarkId, false, QPoint()}, {kLogoNameId, false, QPoint()}});
    return true;
}

void CMainMenuDlg::BindCommandBar() {
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnClose, [this] { OnCancel(); });
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnLegend, [this] { OnLegend(); });
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnHelp, [this] { OnHelp(); });
    // Print and Home are bound to the same action here: they only close the open row and stay on
    // the menu.
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnPrint, [this] { CloseRow(); });
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnHome, [this] { CloseRow(); });
}

void CMainMenuDlg::CreateCategoryButtons() {
    for (const Category& category : Categories()) {
        auto button = std::make_unique<CImageButton>();
        // On a failure this button is destroyed and the later categories are not created, but
        // those already made stay and OnInitDialog still carries on to the title.
        if (!m_pHelper->CreateButton(button.get(), QString::fromLatin1(category.key), category.id,
                                     category.normalBitmap, category.transparent, /*nCaptionId=*/0, /*bRegion=*/true,
                                     category.tooltip))
            return;
        const int id = category.id;
        void (*navigate)() = category.navigate;
        platform::ButtonCommand::Bind(button.get(), [this, id, navigate] {
            if (navigate)
                Navigate(navigate);
            else
                OpenRow(id);
        });
        m_categoryButtons.push_back(std::move(button));
    }
}

void CMainMenuDlg::CreateTitle() {
    m_pTitleLabel = std::make_unique<CLinkLabel>();
    const QString title = CTextFormat::Format(App().LoadString(kTitleId), qint64(kTitleYear));
    m_pHelper->CreateLabel(kTitleId, m_pTitleLabel.get(), CScreenHelper::Rect(500, 20, 840, 150), kTitleColour,
                           kTitleHeight, title);
    m_pTitleLabel->SetRightAlign();
}

// The menu keeps ownership. The result is null for an id with no button, which includes one whose
// creation failed.
CImageButton* CMainMenuDlg::GetCategoryButton(int nId) const {
    for (const auto& button : m_categoryButtons)
        if (platform::Dialog::ControlId(button.get()) == nId) return button.get();
    return nullptr;
}

// The pointers last only until the next OpenRow or CloseRow, both of which destroy the row's
// buttons.
std::vector<CImageButton*> CMainMenuDlg::GetRowButtons() const {
    std::vector<CImageButton*> buttons;
    for (const auto& button : m_rowButtons) buttons.push_back(button.get());
    return buttons;
}

// Replaces the open row. With belts (141) open, a press on components (142) destroys the four belt
// buttons, moves the hover lock from 141 to 142 and creates three new ones. If a creation fails,
// the row stays open with the buttons made so far.
void CMainMenuDlg::OpenRow(int nProductId) {
    CloseRow();
    LockHover(nProductId);
    m_nOpenRow = nProductId;
    for (const SearchMode& mode : RowOf(nProductId)) {
        auto button = std::make_unique<CImageButton>();
        if (!m_pHelper->CreateButton(button.get(), QString::fromLatin1(mode.key), mode.id, /*nNormalBitmap=*/0,
                                     kModeKey, mode.caption, /*bRegion=*/true, /*nTooltipId=*/0))
            return;
        button->m_bCaptionAtCorner = true;
        button->SetFont(ModeCaptionFont());
        button->raise();
        void (*navigate)() = mode.navigate;
        platform::ButtonCommand::Bind(button.get(), [this, navigate] { Navigate(navigate); });
        m_rowButtons.push_back(std::move(button));
    }
}

// Destroys the buttons, so it must not be called from a row button's own handler; those run
// Navigate, which leaves the row alone. The hover lock is changed only by OpenRow.
void CMainMenuDlg::CloseRow() {
    m_rowButtons.clear();
    m_nOpenRow = 0;
}

// Locks the given product and unlocks the others, so at most one is locked. Vehicle buttons have
// no row and are skipped.
void CMainMenuDlg::LockHover(int nProductId) {
    for (const auto& button : m_categoryButtons) {
        const int id = platform::Dialog::ControlId(button.get());
        if (!RowOf(id).empty()) button->SetHoverLocked(id == nProductId);
    }
}

// The setter comes last and is a plain function that works on the application, so no member of the
// menu is used here once the dialog has been rejected.
void CMainMenuDlg::Navigate(void (*setter)()) {
    CloseSecondaryWindows();
    OnCancel();
    setter();
}

// Both pointers are null afterwards, so a repeated call does nothing.
void CMainMenuDlg::CloseSecondaryWindows() {
    m_pLegenda.reset();
    if (m_pHelp) m_pHelp->OnClose();
    m_pHelp.reset();
}

// The Close button comes here directly, so the dialog ends with no destination chosen; Navigate
// follows the same call with one.
void CMainMenuDlg::OnCancel() { reject(); }

void CMainMenuDlg::OnLegend() {
    // The old legend is destroyed before the new one is built; a single reset with the new window
    // would construct it while the old one still existed.
    m_pLegenda.reset();
    m_pLegenda.reset(new CLegendaDlg);
    m_pLegenda->CreateModeless(this);
    m_pLegenda->show();
    CloseRow();
}

void CMainMenuDlg::OnHelp() {
    // A hidden help window counts as closed and is replaced by a new one, while one still shown is
    // kept as it is, unlike the legend, which is rebuilt on each press.
    if (m_pHelp && m_pHelp->isHidden()) m_pHelp.reset();
    if (!m_pHelp) {
        m_pHelp.reset(new CHelpDlg);
        m_pHelp->CreateModeless(this);
        m_pHelp->show();
    }
    CloseRow();
}
