/*
 * Gives a screen its shared furniture: a database connection, a command bar of five labelled
 * buttons, a web link and a footer; it also sets up single buttons and labels that a screen passes
 * in. Construction connects the database first and then lays out the bar, and either step can be
 * left out. Button positions come from the layout file through LookUp, where a missing or
 * unreachable position goes to ReportLayoutError, which ends the program unless a handler is set.
 * Texts and fonts follow the current language of the application object.
 */
#include "framework/CScreenHelper.h"

#include <cstdlib>

#include "data/CConnectionSequence.h"
#include "framework/CAppContext.h"
#include "framework/CDatabaseMessage.h"
#include "framework/CLayoutFile.h"
#include "framework/CStringIds.h"
#include "platform/MessageBoxes.h"
#include "platform/WarningCaption.h"

namespace {

const int kRussian = 25;
const int kPolish = 21;
const int kHandCursor = 242;
const COLORREF kWhite = 0xFFFFFF;
const COLORREF kBarBitmapKey = 0xFFFFFF;
const int kWebLinkHeight = 22;
const int kFooterHeight = 23;
const int kFooterString = CStringIds::kCatalogueTitle;
const int kHomeString = 2000;  // "Home"

// One handler shared by all helpers. As a function-local static it is constructed on first use, so
// it can be set before any helper exists.
CScreenHelper::FatalErrorHandler& FatalHandler() {
    static CScreenHelper::FatalErrorHandler handler;
    return handler;
}

// Russian and Polish take the second application font, in their own character set.
bool UsesSecondFont(int language) { return language == kRussian || language == kPolish; }

int CharSetOf(int language) {
    if (language == kRussian) return platform::FontDescription::kCyrillic;
    if (language == kPolish) return platform::FontDescription::kEastEurope;
    return platform::FontDescription::kAnsi;
}

// Leaves the height unset; BarFont and LabelFont each fill it in by their own rule.
platform::FontDescription BoldSwiss(int language) {
    platform::FontDescription font;
    font.face = App().GetFontName(UsesSecondFont(language) ? 1 : 0);
    font.weight = platform::FontDescription::kBold;
    font.swiss = true;
    font.charSet = CharSetOf(language);
    return font;
}

}  // namespace

const char CScreenHelper::kLayoutErrorMessage[] = "Error loading config.ini";

// One button of the command bar: its layout key, ids, bitmap, text and where its label starts.
struct CScreenHelper::BarButton {
    const char* key;
    int id;
    int bitmap;
    int stringId;
    int labelId;
    int labelLeft;  // the label spans x - labelLeft to x - 5
    QPointer<CImageButton> CScreenHelper::*button;
    QPointer<CLinkLabel> CScreenHelper::*label;
};

CScreenHelper::CScreenHelper(QWidget* pParent, bool bNoBar, bool bOpenDb, bool bArrowOnPrintHome) : m_pParent(pParent) {
    if (bOpenDb) ConnectDatabase();
    if (!bNoBar) CreateCommandBar(bArrowOnPrintHome);
}

// The parent window owns these controls and may have deleted them already. A QPointer turns null
// when its object dies, so the delete then does nothing, and either order of destruction works.
// Buttons and labels passed in by a screen are not touched.
CScreenHelper::~CScreenHelper() {
    for (QPointer<CImageButton>* button : {&m_pBtnClose, &m_pBtnPrint, &m_pBtnLegend, &m_pBtnHome, &m_pBtnHelp})
        delete button->data();
    for (QPointer<CLinkLabel>* label :
         {&m_pLblClose, &m_pLblPrint, &m_pLblLegend, &m_pLblHome, &m_pLblHelp, &m_pWebLink, &m_pFooter})
        delete label->data();
    m_db.Close();
}

// Returns no outcome: the result of the connection sequence goes straight to the message, and the
// constructor goes on to the bar without testing it.
void CScreenHelper::ConnectDatabase() {
    CDatabaseMessage::Show(CConnectionSequence::Run(m_db, App().GetOdbcDriver(), CAppContext::GetDatabaseCopyPath(),
                                                    CAppContext::GetDatabaseLockPath()));
}

void CScreenHelper::CreateCommandBar(bool bArrowOnPrintHome) {
    static const BarButton kBar[] = {
        {"IDB_MENU_CHIUDI", kIdClose, 133, CStringIds::kClose, kIdCloseLabel, 60, &CScreenHelper::m_pBtnClose,
         &CScreenHelper::m_pLblClose},
        {"IDB_MENU_STAMPA", kIdPrint, 135, CStringIds::kPrint, kIdPrintLabel, 78, &CScreenHelper::m_pBtnPrint,
         &CScreenHelper::m_pLblPrint},
        {"IDB_MENU_LEGENDA", kIdLegend, 134, CStringIds::kLegend, kIdLegendLabel, 95, &CScreenHelper::m_pBtnLegend,
         &CScreenHelper::m_pLblLegend},
        {"IDB_MENU_HOME", kIdHome, 132, kHomeString, kIdHomeLabel, 116, &CScreenHelper::m_pBtnHome,
         &CScreenHelper::m_pLblHome},
        {"IDB_MENU_HELP", kIdHelp, 277, CStringIds::kHelp, kIdHelpLabel, 110, &CScreenHelper::m_pBtnHelp,
         &CScreenHelper::m_pLblHelp},
    };
    CLayoutFile layout;
    // The result can be ignored because Find gives nothing on an unloaded file, so an unreadable
    // file ends in the same error as a missing key.
    layout.Load();
    for (const BarButton& bar : kBar) {
        const std::optional<QPoint> position = LookUp(layout, QString::fromLatin1(bar.key));
        // Reached only when a handler has taken the error. The bar then keeps the buttons made so
        // far and gets neither web link nor footer.
        if (!position) return;
        const bool arrow = bArrowOnPrintHome && (bar.id == kIdPrint || bar.id == kIdHome);
        // The table's member pointers choose which fields to fill. The button comes before its
        // label because the label needs it as click target.
        this->*bar.button = CreateBarButton(bar, *position, arrow);
        this->*bar.label = CreateBarLabel(bar, *position);
        (this->*bar.label)->SetClickTarget(this->*bar.button);
    }
    CreateWebLink();
    CreateFooter();
}

CImageButton* CScreenHelper::CreateBarButton(const BarButton& bar, QPoint position, bool bArrowCursor) {
    auto* button = new CImageButton;  // owned by the parent window from Create on
    button->Create(QString(), QRect(position, QSize(0, 0)), m_pParent, bar.id, true);
    if (bArrowCursor) button->SetArrowCursor();
    button->LoadBitmaps(bar.bitmap, kBarBitmapKey, 0, 0);
    // The button was created 0 x 0, so it has to take its size from the bitmap, which must be
    // loaded by now.
    button->SizeToContent();
    button->EnableBorder(false);
    button->EnableFlatFocus(false);
    button->EnableTransparency(false);
    button->SetTooltipText(App().LoadString(bar.stringId), true);
    return button;
}

CLinkLabel* CScreenHelper::CreateBarLabel(const BarButton& bar, QPoint position) {
    auto* label = new CLinkLabel;  // owned by the parent window from Create on
    label->m_bAutoEllipsis = true;
    // For the print button (labelLeft 78) at x 700, y 20 the label runs from 622 to 695 and from
    // 24 to 50, which is 73 x 26 pixels ending 5 pixels left of the button.
    const QRect rect = Rect(position.x() - bar.labelLeft, position.y() + 4, position.x() - 5, position.y() + 30);
    label->Create(App().LoadString(bar.stringId), rect, m_pParent, bar.labelId);
    label->SetTextColor(m_crText).SetTransparent(true).SetFont(BarFont(App().GetLanguage())).SetRightAlign();
    return label;
}

void CScreenHelper::CreateWebLink() {
    auto* link = new CLinkLabel;
    // The address is a setting of any length: one too long for the rectangle shows its start
    // with "..." and the whole address as tooltip, and opens whole.
    link->m_bAutoEllipsis = true;
    link->SetShowsValue(true);
    link->Create(QString(), Rect(680, 545, 840, 565), m_pParent, kIdWebLink);
    platform::FontDescription font = BarFont(App().GetLanguage());
    font.height = kWebLinkHeight;
    // The text is set here and not before Create, because SetText does nothing on a label that has
    // not been created.
    link->SetTextColor(m_crText).SetLink(true, false).SetText(App().GetWebAddress());
    link->SetTransparent(true).SetLinkCursor(kHandCursor).SetFont(font).SetRightAlign();
    m_pWebLink = link;
}

void CScreenHelper::CreateFooter() {
    auto* footer = new CLinkLabel;
    // The right edge at 840 is the web link's too, so both right-aligned texts end on the same
    // line.
    footer->Create(App().LoadString(kFooterString), Rect(320, 578, 840, 610), m_pParent, kIdFooter);
    platform::FontDescription font = BarFont(App().GetLanguage());
    font.height = kFooterHeight;
    footer->SetTextColor(kWhite).SetTransparent(true).SetFont(font).SetRightAlign();
    m_pFooter = footer;
}

// Sets up a button that the caller supplies and keeps. The layout file is read anew on each call,
// and the position is looked up before pButton is tested, so a bad key is reported even for a null
// button. False means that nothing was created.
bool CScreenHelper::CreateButton(CImageButton* pButton, const QString& key, int nId, int nNormalBitmap,
                                 COLORREF crTransparent, int nCaptionId, bool bRegion, int nTooltipId) {
    CLayoutFile layout;
    layout.Load();
    const std::optional<QPoint> position = LookUp(layout, key);
    if (!position || !pButton) return false;
    const QString caption = nCaptionId != 0 ? App().LoadString(nCaptionId) : QString();
    pButton->Create(caption, QRect(*position, QSize(0, 0)), m_pParent, nId);
    // The control id is also passed as a bitmap id, so nId must name both the button and one of
    // its pictures.
    pButton->LoadBitmaps(nId, crTransparent, nNormalBitmap, crTransparent);
    for (const int index :
         {platform::ImageButton::kNormalText, platform::ImageButton::kHoverText, platform::ImageButton::kFocusText})
        pButton->SetColor(index, m_crText, true);
    if (bRegion) pButton->EnableTransparency(true);
    pButton->SetAlign(CImageButton::kAlignOverlapped, true);
    pButton->SizeToContent();
    pButton->EnableBorder(false);
    pButton->EnableFlatFocus(false);
    if (nTooltipId != 0) pButton->SetTooltipText(App().LoadString(nTooltipId), true);
    // Comes last because the shape is taken from the bitmap, after it has been loaded and the
    // button sized.
    if (bRegion) pButton->SetRegionFromBitmap();
    return true;
}

void CScreenHelper::CreateLabel(int nId, CLinkLabel* pLabel, const QRect& rect, COLORREF crText, int nHeight,
                                const QString& text) {
    if (!pLabel) return;
    // Only a null text falls back to string nId; an empty but non-null text is shown as given,
    // leaving the label blank. Without a text, nId therefore serves as both string id and control
    // id.
    pLabel->Create(text.isNull() ? App().LoadString(nId) : text, rect, m_pParent, nId);
    pLabel->SetTextColor(crText).SetTransparent(true).SetFont(LabelFont(App().GetLanguage(), nHeight));
}

// Takes edges instead of a size, with right and bottom exclusive: Rect(10, 8, 200, 30) is 190 wide
// and 22 high.
QRect CScreenHelper::Rect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

platform::FontDescription CScreenHelper::BarFont(int nLanguage) {
    platform::FontDescription font = BoldSwiss(nLanguage);
    font.height = App().GetFontSize(UsesSecondFont(nLanguage) ? 1 : 0);
    return font;
}

platform::FontDescription CScreenHelper::LabelFont(int nLanguage, int nHeight) {
    platform::FontDescription font = BoldSwiss(nLanguage);
    // The second font shifts the requested height by the difference between the two application
    // sizes: with sizes 10 and 12, a height of 14 becomes 16 in Russian or Polish and stays 14 in
    // the other languages.
    font.height = UsesSecondFont(nLanguage) ? nHeight + App().GetFontSize(1) - App().GetFontSize(0) : nHeight;
    return font;
}

// Independent of the language, unlike the other fonts here: face, size and character set are
// fixed.
platform::FontDescription CScreenHelper::SortButtonFont() {
    platform::FontDescription font;
    font.face = QStringLiteral("Arial");
    font.height = 12;
    font.weight = platform::FontDescription::kBold;
    font.charSet = platform::FontDescription::kAnsi;
    font.swiss = true;
    return font;
}

// Replaces the handler for all helpers at once; an empty one brings back the message and the exit.
void CScreenHelper::SetFatalErrorHandler(FatalErrorHandler handler) { FatalHandler() = std::move(handler); }

// Checked before anything is computed from it: a position near the ends of the int range
// would overflow the rectangles built around it.
std::optional<QPoint> CScreenHelper::LookUp(const CLayoutFile& layout, const QString& key) {
    const std::optional<QPoint> position = layout.Find(key);
    if (position && CLayoutFile::IsInDesignArea(*position)) return position;
    // Missing file, missing key and position outside the design area all end here. It returns only
    // if a handler is set, so callers must still cope with an empty result.
    ReportLayoutError();
    return std::nullopt;
}

void CScreenHelper::ReportLayoutError() {
    const QString message = QString::fromLatin1(kLayoutErrorMessage);
    // A handler replaces both the message box and the exit, and control then goes back to the code
    // that asked for the position.
    if (FatalHandler()) {
        FatalHandler()(message);
        return;
    }
    platform::MessageBoxes::Current().Inform(message, platform::WarningCaption());
    // A screen without its buttons cannot be used; the run ends here and says it failed.
    std::exit(EXIT_FAILURE);
}
