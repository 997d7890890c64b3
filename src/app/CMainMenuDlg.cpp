#include "app/CMainMenuDlg.h"

#include <QMap>

#include "framework/CAppContext.h"
#include "framework/CHelpDlg.h"
#include "framework/CImageButton.h"
#include "framework/CLegendaDlg.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CTextFormat.h"
#include "platform/ButtonCommand.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"

namespace {

enum CategoryId {
    kBelts = 141, kComponents = 142, kKits = 314, kMiniKits = 323, kKitsWithPump = 320,
    kCars = 155, kBuses = 157, kLightCommercial = 159, kTractors = 161, kTrucks = 163, kScooters = 304
};

const int kBackgroundBitmap = 172;
const int kLogoMarkBitmap = 140;
const int kLogoNameBitmap = 139;
const int kWindowTitle = 2018;  // "AUTOMOTIVE/AFTERMARKET Catalogue"
const int kTitleYear = 2007;
const int kTitleHeight = 33;
const COLORREF kTitleColour = 0x663300;
const COLORREF kModeKey = 0x0000FF;
const int kModeCaptionHeight = 14;

const QString kCode = QStringLiteral("codice");
const QString kCrossReferences = QStringLiteral("corrispondenze");
const QString kEan = QStringLiteral("ean");

platform::DialogTemplate MenuTemplate() {
    platform::DialogTemplate menu;
    menu.id = CMainMenuDlg::kTemplateId;
    menu.units = platform::Units::Pixels;
    menu.size = CScrollDialog::kDesignClient;
    return menu;
}

std::unique_ptr<platform::PictureView> MakePicture(QWidget* parent, int id, int bitmap, QPoint at) {
    auto view = std::make_unique<platform::PictureView>();
    const platform::Picture picture = platform::Picture::Bitmap(bitmap);
    view->ShowPicture(picture, QPoint(0, 0));
    platform::ChildControl::Attach(view.get(), parent, id, QRect(at, picture.Size()));
    return view;
}

// The caption of a search-mode button: the program's face at the size of a dialog's own text.
platform::FontDescription ModeCaptionFont() {
    platform::FontDescription font = CScreenHelper::LabelFont(App().GetLanguage(), kModeCaptionHeight);
    font.weight = platform::FontDescription::kNormal;
    return font;
}

bool IsProduct(int id) {
    return id == kBelts || id == kComponents || id == kKits || id == kMiniKits || id == kKitsWithPump;
}

}  // namespace

CMainMenuDlg::CMainMenuDlg(QWidget* pParent) : CScrollDialog(kTemplateId, pParent) {
    ApplyTemplate(MenuTemplate());
    SetSwallowEnterEscape(true);
    m_pBackground = MakePicture(this, -1, kBackgroundBitmap, QPoint(0, 0));
    m_pLogoMark = MakePicture(this, kLogoMarkId, kLogoMarkBitmap, QPoint(106, 557));
    m_pLogoName = MakePicture(this, kLogoNameId, kLogoNameBitmap, QPoint(9, 563));
}

// The help window's close handling runs before it goes, on this way out as on every other.
CMainMenuDlg::~CMainMenuDlg() {
    if (m_pHelp) m_pHelp->OnClose();
}

const std::vector<CMainMenuDlg::Category>& CMainMenuDlg::Categories() {
    static const std::vector<Category> categories = {
        {"IDB_MENU_CINGHIE", kBelts, 192, 0xFFFFFF, 2019},
        {"IDB_MENU_COMPONENTI", kComponents, 193, 0xFFFFFF, 2020},
        {"IDB_MENU_KIT", kKits, 315, 0xFFFFFF, 2021},
        {"IDB_AUTOMOBILI_TR", kCars, 171, 0x00FF00, 2031},
        {"IDB_AUTOBUS_TR", kBuses, 168, 0x00FF00, 2032},
        {"IDB_VEICOLI_COMMERCIALI_TR", kLightCommercial, 166, 0xFF00FF, 2035},
        {"IDB_TRATTORI_TR", kTractors, 170, 0x00FF00, 2034},
        {"IDB_TIR_TR", kTrucks, 169, 0x00FF00, 2033},
        {"IDB_MENU_MINIKIT", kMiniKits, 324, 0xFFFFFF, 2097},
        {"IDB_MENU_KITPUMP", kKitsWithPump, 321, 0xFFFFFF, 2098},
        {"IDB_SCOOTER", kScooters, 313, 0x00FF00, 2099},
    };
    return categories;
}

const std::vector<CMainMenuDlg::SearchMode>& CMainMenuDlg::RowOf(int nProductId) {
    static const QMap<int, std::vector<SearchMode>> rows = {
        {kBelts, {{"IDB_CODIFICA_CINGHIE", 195, 2011}, {"IDB_DIMENSIONE_CINGHIE", 197, 2051},
                  {"IDB_CORRISPONDENZE_CINGHIE", 261, 2027}, {"IDB_EAN_CINGHIE", 262, 2072}}},
        {kComponents, {{"IDB_CODIFICA_COMPONENTI", 214, 2011}, {"IDB_CORRISPONDENZE_COMPONENTI", 263, 2027},
                       {"IDB_EAN_COMPONENTI", 215, 2072}}},
        {kKits, {{"IDB_CODIFICA_KIT", 265, 2011}, {"IDB_CORRISPONDENZE_KIT", 266, 2027}, {"IDB_EAN_KIT", 267, 2072}}},
        {kMiniKits, {{"IDB_CODIFICA_MINIKIT", 326, 2011}, {"IDB_CORRISPONDENZE_MINIKIT", 327, 2027},
                     {"IDB_EAN_MINIKIT", 328, 2072}}},
        {kKitsWithPump, {{"IDB_CODIFICA_KITPUMP", 312, 2011}, {"IDB_CORRISPONDENZE_KITPUMP", 311, 2027},
                         {"IDB_EAN_KITPUMP", 317, 2072}}},
    };
    static const std::vector<SearchMode> none;
    const auto row = rows.constFind(nProductId);
    return row != rows.constEnd() ? *row : none;
}

bool CMainMenuDlg::OnInitDialog() {
    CScrollDialog::OnInitDialog();
    setWindowTitle(App().LoadString(kWindowTitle));
    setWindowIcon(platform::Resources::AppIcon());
    m_pHelper = std::make_unique<CScreenHelper>(this, false, true, true);
    BindCommandBar();
    CreateCategoryButtons();
    CreateTitle();
    if (!IsDesignResolution()) RescaleControls({{kLogoMarkId, false, QPoint()}, {kLogoNameId, false, QPoint()}});
    return true;
}

void CMainMenuDlg::BindCommandBar() {
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnClose, [this] { OnCancel(); });
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnLegend, [this] { OnLegend(); });
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnHelp, [this] { OnHelp(); });
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnPrint, [this] { CloseRow(); });
    platform::ButtonCommand::Bind(m_pHelper->m_pBtnHome, [this] { CloseRow(); });
}

void CMainMenuDlg::CreateCategoryButtons() {
    for (const Category& category : Categories()) {
        auto button = std::make_unique<CImageButton>();
        if (!m_pHelper->CreateButton(button.get(), QString::fromLatin1(category.key), category.id,
                                     category.normalBitmap, category.transparent, 0, true, category.tooltip))
            return;
        const int id = category.id;
        platform::ButtonCommand::Bind(button.get(), [this, id] { OnCategory(id); });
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

CImageButton* CMainMenuDlg::GetCategoryButton(int nId) const {
    for (const auto& button : m_categoryButtons)
        if (platform::Dialog::ControlId(button.get()) == nId) return button.get();
    return nullptr;
}

std::vector<CImageButton*> CMainMenuDlg::GetRowButtons() const {
    std::vector<CImageButton*> buttons;
    for (const auto& button : m_rowButtons) buttons.push_back(button.get());
    return buttons;
}

void CMainMenuDlg::OnCategory(int nId) {
    if (IsProduct(nId))
        OpenRow(nId);
    else
        Navigate(NavigationOf(nId));
}

void CMainMenuDlg::OpenRow(int nProductId) {
    CloseRow();
    LockHover(nProductId);
    m_nOpenRow = nProductId;
    for (const SearchMode& mode : RowOf(nProductId)) {
        auto button = std::make_unique<CImageButton>();
        if (!m_pHelper->CreateButton(button.get(), QString::fromLatin1(mode.key), mode.id, 0, kModeKey, mode.caption,
                                     true, 0))
            return;
        button->m_bCaptionAtCorner = true;
        button->SetFont(ModeCaptionFont());
        button->raise();
        const std::function<void()> setter = NavigationOf(mode.id);
        platform::ButtonCommand::Bind(button.get(), [this, setter] { Navigate(setter); });
        m_rowButtons.push_back(std::move(button));
    }
}

void CMainMenuDlg::CloseRow() {
    m_rowButtons.clear();
    m_nOpenRow = 0;
}

void CMainMenuDlg::LockHover(int nProductId) {
    for (const auto& button : m_categoryButtons) {
        const int id = platform::Dialog::ControlId(button.get());
        if (IsProduct(id)) button->SetHoverLocked(id == nProductId);
    }
}

std::function<void()> CMainMenuDlg::NavigationOf(int nId) {
    switch (nId) {
    case kCars: return [] { App().GoCars(QString()); };
    case kBuses: return [] { App().GoBuses(QString()); };
    case kLightCommercial: return [] { App().GoLightCommercial(QString()); };
    case kTractors: return [] { App().GoTractors(QString()); };
    case kTrucks: return [] { App().GoTrucks(QString()); };
    case kScooters: return [] { App().GoScooters(QString()); };
    case 195: return [] { App().GoBelts(kCode, {}, {}, {}, {}); };
    case 197: return [] { App().GoBeltsByDimension(); };
    case 261: return [] { App().GoBelts(kCrossReferences, {}, {}, {}, {}); };
    case 262: return [] { App().GoBelts(kEan, {}, {}, {}, {}); };
    case 214: return [] { App().GoComponents(kCode, {}, {}, {}, {}); };
    case 263: return [] { App().GoComponents(kCrossReferences, {}, {}, {}, {}); };
    case 215: return [] { App().GoComponents(kEan, {}, {}, {}, {}); };
    case 265: return [] { App().GoKits(kCode, {}, {}, {}, {}, {}); };
    case 266: return [] { App().GoKits(kCrossReferences, {}, {}, {}, {}, {}); };
    case 267: return [] { App().GoKits(kEan, {}, {}, {}, {}, {}); };
    case 326: return [] { App().GoMiniKits(kCode, {}, {}, {}, {}, {}); };
    case 327: return [] { App().GoMiniKits(kCrossReferences, {}, {}, {}, {}, {}); };
    case 328: return [] { App().GoMiniKits(kEan, {}, {}, {}, {}, {}); };
    case 312: return [] { App().GoKitsWithPump(kCode, {}, {}, {}, {}, {}); };
    case 311: return [] { App().GoKitsWithPump(kCrossReferences, {}, {}, {}, {}, {}); };
    case 317: return [] { App().GoKitsWithPump(kEan, {}, {}, {}, {}, {}); };
    default: return {};
    }
}

void CMainMenuDlg::Navigate(const std::function<void()>& setter) {
    CloseSecondaryWindows();
    OnCancel();
    if (setter) setter();
}

void CMainMenuDlg::CloseSecondaryWindows() {
    m_pLegenda.reset();
    if (m_pHelp) m_pHelp->OnClose();
    m_pHelp.reset();
}

void CMainMenuDlg::OnCancel() { reject(); }

void CMainMenuDlg::OnLegend() {
    m_pLegenda.reset();
    m_pLegenda.reset(new CLegendaDlg);
    m_pLegenda->CreateModeless(this);
    m_pLegenda->show();
    CloseRow();
}

void CMainMenuDlg::OnHelp() {
    if (m_pHelp && m_pHelp->isHidden()) m_pHelp.reset();
    if (!m_pHelp) {
        m_pHelp.reset(new CHelpDlg);
        m_pHelp->CreateModeless(this);
        m_pHelp->show();
    }
    CloseRow();
}
