/*
 * Runs the kit part of a code screen: thumbnails, a row of composition icons, a belt grid, and the
 * zoom and component windows opened from them. Create builds the controls once; Show and Clear
 * then replace what they display. The code on show leads to a plain kit, which drives the belts,
 * pictures and composition as far as the profile says so. A picture is known by its index in the
 * profile, and its thumbnail, zoom button, zoom window and composition column share that number.
 */
#include "search/kits/CKitScreenCore.h"

#include "details/CKitComponentQuery.h"
#include "details/CListGrid.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CScreenHelper.h"
#include "platform/ButtonCommand.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/Dispatch.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"
#include "platform/grid/ImageList.h"
#include "search/common/CCodeSearchDlg.h"
#include "search/queries/CKitQueries.h"

namespace {

using Picture = CKitScreenProfile::Picture;

// Marks an absent picture in m_imageNames. PictureName turns an empty query result into it, so
// later tests on those names need to compare with this one value only.
const QString kNoPicture = QStringLiteral("0");
const char kThumbnailFolder[] = "Immagini Kit\\Thumbs\\";
const int kPrintQuestion = 2062;  // "Do you want to print the second grid?"
const char kPrintCaption[] = "Print";
const int kIconBitmap = 213;
const int kIconWidth = 33;
const platform::ColorRef kWhite = 0xFFFFFF;
const platform::ColorRef kZoomKey = 0x0000FF;  // red
const platform::ColorRef kCompositionBack = 0xE6E6E6;
const platform::ColorRef kBeltBack = 0xDCDCDC;
// GridRgb has red in the high byte while ColorRef has it in the low one, hence the reversed digits
// for the same yellow.
const platform::GridRgb kCellBack = 0xFFFF00;  // the screens' yellow 0x00FFFF
const QRect kCompositionRect = CScreenHelper::Rect(8, 385, 690, 406);
const QRect kBeltRect = CScreenHelper::Rect(700, 385, 838, 425);
// Dialog units: where each thumbnail's top-left corner lies on the lower panel.
const struct {
    int id;
    QPoint corner;
} kThumbnailPlaces[] = {{1041, {7, 251}},
                        {1043, {127, 251}},
                        {1046, {248, 251}},
                        {1047, {370, 251}},
                        {CKitScreenCore::kWaterPumpThumbnail, {471, 263}}};
// Only a starting size in dialog units; ShowThumbnail resizes the control once a picture is
// loaded.
const QSize kThumbnailTemplateSize(15, 13);

}  // namespace

CKitScreenCore::CKitScreenCore(CCodeSearchDlg& screen, const CKitScreenProfile& profile)
    : m_screen(screen), m_profile(profile) {
    // Windows, flags and names get one entry per profile picture here, so an index valid for the
    // profile is valid in all three even before Create.
    m_zoomWindows.resize(m_profile.pictures.size());
    m_zoomPictures.assign(m_profile.pictures.size(), false);
    for (std::size_t i = 0; i < m_profile.pictures.size(); ++i) m_imageNames << kNoPicture;
}

CKitScreenCore::~CKitScreenCore() = default;

QString CKitScreenCore::PictureName(const QString& value) { return value.isEmpty() ? kNoPicture : value; }

bool CKitScreenCore::Create() {
    // Show and Clear use a thumbnail and a zoom button for each picture of the profile, so they
    // need a Create that returned true. A failure can come only from the zoom buttons, when the
    // thumbnails and grids already exist.
    CreateThumbnails();
    CreateGrids();
    return CreateZoomButtons();
}

void CKitScreenCore::CreateThumbnails() {
    for (const Picture& picture : m_profile.pictures) {
        platform::ControlTemplate place;
        place.id = picture.nThumbnailId;
        place.kind = platform::ControlKind::Picture;
        // A thumbnail id that is not in the table keeps the default rectangle of the template.
        for (const auto& known : kThumbnailPlaces)
            if (known.id == picture.nThumbnailId) place.rect = QRect(known.corner, kThumbnailTemplateSize);
        auto thumbnail = std::make_unique<platform::PictureControl>();
        platform::ChildControl::Attach(thumbnail.get(), &m_screen, place.id, place.PixelRect());
        m_thumbnails.push_back(std::move(thumbnail));
    }
}

void CKitScreenCore::CreateGrids() {
    m_pImageList = std::make_unique<platform::ImageList>(
        platform::ImageList::FromStrip(platform::Resources::Bitmap(kIconBitmap), kIconWidth, kWhite,
                                       platform::Resources::DoubleSizeBitmap(kIconBitmap)));
    m_pCompositionGrid = CListGrid::Create(kCompositionRect, &m_screen, kCompositionGrid);
    m_pCompositionGrid->SetImageList(*m_pImageList);
    m_pCompositionGrid->EnableSelection(false);
    m_pCompositionGrid->SetGridBkColour(kCompositionBack);
    m_pCompositionGrid->SetDefaultCellBackground(kCellBack);
    // With BaseKit::None the plain kit stays empty and ShowComposition leaves the grid without
    // rows, so there is nothing to click.
    if (m_profile.baseKit != CKitScreenProfile::BaseKit::None) {
        m_pCompositionGrid->SetSelectionChangingHandler(
            [this](int row, int column) { platform::Dispatch([&] { OnCompositionGridClick(row, column); }); });
    }
    m_pBeltGrid = CListGrid::Create(kBeltRect, &m_screen, kBeltGrid);
    m_pBeltGrid->EnableSelection(false);
    m_pBeltGrid->SetGridBkColour(kBeltBack);
    m_pBeltGrid->SetDefaultCellBackground(kCellBack);
    // One row of icons and two belts fill these grids: a scroll bar would only cover them.
    for (CGridCtrl* grid : {m_pCompositionGrid.get(), m_pBeltGrid.get()}) grid->SetScrollBarsShown(false);
}

// Each zoom button shows its picture only while the kit on show has that picture.
bool CKitScreenCore::CreateZoomButtons() {
    CScreenHelper& helper = *m_screen.GetHelper();
    const auto make = [&](const Picture& picture) -> std::unique_ptr<CImageButton> {
        auto button = std::make_unique<CImageButton>();
        if (!helper.CreateButton(button.get(), QString::fromLatin1(picture.szLayoutKey), picture.nZoomButtonId,
                                 /*nNormalBitmap=*/0, /*crTransparent=*/kZoomKey, /*nCaptionId=*/0,
                                 /*bRegion=*/true, /*nTooltipId=*/0))
            return nullptr;
        // Takes away the bitmap that CreateButton was given, so the button starts blank until
        // ShowZoomPicture loads it again.
        button->SetBitmaps(nullptr, kZoomKey, nullptr, kZoomKey);
        return button;
    };
    for (std::size_t n = 0; n < m_profile.pictures.size(); ++n) {
        std::unique_ptr<CImageButton> button = make(m_profile.pictures[n]);
        if (!button) return false;
        // The index is captured by value, as each press must open the picture of its own button
        // after the loop has moved on.
        platform::ButtonCommand::Bind(button.get(), [this, n] { ShowZoomWindow(static_cast<int>(n)); });
        m_zoomButtons.push_back(std::move(button));
    }
    // Idle buttons get no handler and are kept apart from m_zoomButtons, so they do not shift the
    // picture indexes there.
    for (const Picture& idle : m_profile.idleZoomButtons) {
        std::unique_ptr<CImageButton> button = make(idle);
        if (!button) return false;
        m_idleButtons.push_back(std::move(button));
    }
    return true;
}

// --- Showing a kit ------------------------------------------------------------------------------

void CKitScreenCore::Show(const QString& code) {
    // The order matters. Belts and picture names are read by the plain kit, the composition is
    // matched against the names that ShowPictures stores, and the print lists hand on what the
    // earlier steps gathered. With the composition shown before the pictures, icons would be
    // chosen by the names of the previous kit.
    m_strCode = code;
    m_strBaseKit = BaseKitOf(code);
    ShowBelts();
    ShowPictures();
    ShowComposition();
    SetPrintLists();
}

// A plain kit that cannot be found is none: nothing is asked for an empty code.
QString CKitScreenCore::BaseKitOf(const QString& code) const {
    switch (m_profile.baseKit) {
    case CKitScreenProfile::BaseKit::Code:
        return code;
    case CKitScreenProfile::BaseKit::WaterPump: {
        // A looked-up "0" becomes "", the form of "no plain kit" that the callers test with
        // isEmpty.
        const QString base = m_screen.GetHelper()->QueryValue(CKitQueries::WaterPumpKit(code), true);
        return base == kNoPicture ? QString() : base;
    }
    case CKitScreenProfile::BaseKit::None:
        break;
    }
    return QString();
}

void CKitScreenCore::ShowBelts() {
    CScreenHelper& helper = *m_screen.GetHelper();
    if (m_profile.bBeltsOfBaseKit) {
        // Without a plain kit the grid is emptied instead of queried, so that the belts of the kit
        // shown before do not linger.
        if (m_strBaseKit.isEmpty())
            m_pBeltGrid->DeleteAllItems();
        else
            helper.FillGridColumn(CKitQueries::Belts(m_strBaseKit), m_pBeltGrid.get(), 2);
    } else {
        helper.FillGridColumn(CKitQueries::WaterPumpKit(m_strCode), m_pBeltGrid.get(), 1);
    }
    m_beltLines.clear();
    // The printout takes two belts at most: three rows give the first two, one row gives just that
    // one.
    for (int row = 0; row < m_pBeltGrid->RowCount() && row < 2; ++row) m_beltLines << m_pBeltGrid->GetItemText(row, 0);
}

QString CKitScreenCore::ReadName(const Picture& picture) const {
    QString sql;
    // The water-pump picture is looked up by the code on show and not by the plain kit, so it can
    // appear even when no plain kit was found.
    if (picture.source == CKitScreenProfile::NameSource::WaterPump) {
        sql = CKitQueries::WaterPumpPicture(m_strCode);
    } else {
        if (m_strBaseKit.isEmpty()) return kNoPicture;
        sql = CKitQueries::PictureOfKit(picture.strColumn, m_strBaseKit);
    }
    return PictureName(m_screen.GetHelper()->QueryValue(sql, true));
}

void CKitScreenCore::ShowPictures() {
    m_thumbnailNames.clear();
    for (std::size_t n = 0; n < m_profile.pictures.size(); ++n) {
        const Picture& picture = m_profile.pictures[n];
        const QString name = ReadName(picture);
        m_imageNames[static_cast<int>(n)] = name;
        const bool on = name != kNoPicture;
        ShowThumbnail(n, on ? name : QString());
        ShowZoomPicture(n, on);
        // Only pictures the kit has are listed, so positions here are not picture indexes: the
        // names "a", "0", "c" give the list "a", "c".
        if (on) m_thumbnailNames << name;
    }
}

// A thumbnail takes the size of its picture; "" clears it.
void CKitScreenCore::ShowThumbnail(std::size_t n, const QString& name) {
    platform::PictureControl* thumbnail = m_thumbnails[n].get();
    m_screen.GetHelper()->ShowImage(name, QString::fromLatin1(kThumbnailFolder), m_profile.pictures[n].nThumbnailId,
                                    false);
    if (name.isEmpty()) thumbnail->Clear();
    // Resized only while there is a picture; otherwise the control keeps its last size.
    if (thumbnail->HasPicture()) thumbnail->resize(thumbnail->PictureSize());
    thumbnail->update();
}

void CKitScreenCore::ShowZoomPicture(std::size_t n, bool bOn) {
    m_zoomPictures[n] = bOn;
    CImageButton* button = m_zoomButtons[n].get();
    if (bOn)
        button->LoadBitmaps(m_profile.pictures[n].nZoomButtonId, kZoomKey, 0, kZoomKey);
    else
        button->SetBitmaps(nullptr, kZoomKey, nullptr, kZoomKey);
}

// Picture n's icon lies in column n, over its thumbnail, when components are listed under its
// name; a gap in the pictures is a column without an icon.
void CKitScreenCore::ShowComposition() {
    // Cleared before the early return, so a code without a plain kit leaves neither names nor a
    // row behind.
    m_compositionNames.clear();
    if (m_strBaseKit.isEmpty()) {
        m_pCompositionGrid->DeleteAllItems();
        return;
    }
    const QString sql = CKitQueries::Composition(m_strBaseKit);
    QStringList listed;
    // Empty names become "0", the form used in m_imageNames. HasComposition refuses "0", so a
    // component without a picture name never counts as a match for an absent picture.
    for (const QString& name : m_screen.GetHelper()->QueryList(sql)) listed << PictureName(name);
    for (int n = 0; n < kMaxComponentWindows; ++n)
        if (HasComposition(n) && listed.contains(m_imageNames[n])) m_compositionNames << m_imageNames[n];
    m_screen.GetHelper()->FillGridIconRow(sql, m_pCompositionGrid.get(), kCompositionColumns);
    // Without components there is no row 0 whose cells could be set.
    if (m_pCompositionGrid->RowCount() == 0) return;
    // Icons follow the picture index and not the order of the query: with the pictures "a", "0",
    // "c" and the listed names "c", "a", columns 0 and 2 get the icon and a link, and column 1
    // gets image -1.
    for (int column = 0; column < m_pCompositionGrid->ColumnCount(); ++column) {
        const bool icon = HasComposition(column) && m_compositionNames.contains(m_imageNames[column]);
        m_pCompositionGrid->SetCellImage(0, column, icon ? 0 : -1);
        m_pCompositionGrid->SetCellLink(0, column, icon);
    }
    m_pCompositionGrid->Refresh();
}

// Whether picture n is one of the plain kit's and the kit has it.
bool CKitScreenCore::HasComposition(int n) const {
    // The range tests come first because the later operands use n as an index. The limit
    // kMaxComponentWindows also keeps n within m_componentWindows when a click leads to
    // ShowComponentPopup.
    return n >= 0 && n < kMaxComponentWindows && n < static_cast<int>(m_profile.pictures.size()) &&
           m_profile.pictures[static_cast<std::size_t>(n)].source == CKitScreenProfile::NameSource::BaseKit &&
           m_imageNames[n] != kNoPicture;
}

// The composition printout says what the screen shows, as the applications' printout does.
void CKitScreenCore::SetPrintLists() {
    // Reads the screen's header lines as they stand at this call, so the screen has to bring them
    // up to date before it calls Show or Clear.
    m_pCompositionGrid->SetHeaderLines(m_screen.GetHeaderLines());
    m_pCompositionGrid->SetKitPrintLists(m_thumbnailNames, m_beltLines);
}

void CKitScreenCore::Clear() {
    // Empties the display only; open zoom and component windows stay until CloseZoom or
    // CloseWindows.
    m_strCode.clear();
    m_strBaseKit.clear();
    m_pCompositionGrid->DeleteAllItems();
    m_pBeltGrid->DeleteAllItems();
    m_compositionNames.clear();
    m_beltLines.clear();
    // Has to come before SetPrintLists, which would otherwise pass on the thumbnail names of the
    // former kit.
    ClearPictures();
    SetPrintLists();
}

void CKitScreenCore::ClearPictures() {
    m_thumbnailNames.clear();
    for (std::size_t n = 0; n < m_profile.pictures.size(); ++n) {
        ShowThumbnail(n, QString());
        ShowZoomPicture(n, false);
        // The zoom button stays bound while blank; it is this "0" that makes ShowZoomWindow ignore
        // a press.
        m_imageNames[static_cast<int>(n)] = kNoPicture;
    }
}

// --- Zoom windows -------------------------------------------------------------------------------

void CKitScreenCore::ShowZoomWindow(int n) {
    if (n < 0 || n >= static_cast<int>(m_zoomWindows.size())) return;
    const QString name = m_imageNames[n];
    if (name == kNoPicture) return;
    // Component numbers count from 1, so picture 0 is passed as "1".
    const QString number = QString::number(n + 1);
    platform::DeferredPtr<CDisegnoDlg>& window = m_zoomWindows[static_cast<std::size_t>(n)];
    // Noted before the window is made, since number and codes are set on both paths. A new window
    // also gets its kit mode and owner kind once and is then created and shown; an existing one is
    // only refreshed with the new codes.
    const bool create = !window;
    if (create) {
        window.reset(new CDisegnoDlg());
        window->SetKitMode();
        window->SetOwnerKind(m_profile.nZoomOwnerKind);
    }
    window->SetComponentNo(number);
    window->SetCodes(m_strCode, name);
    if (!create) {
        window->Refresh();
        return;
    }
    window->Create(&m_screen, &m_screen);
    window->show();
}

void CKitScreenCore::CloseZoom(int nZoomIndex) {
    // A negative index ends every zoom window. Otherwise only the equal index matches: of three
    // windows, 1 ends the second and 7 ends none.
    for (std::size_t n = 0; n < m_zoomWindows.size(); ++n)
        if (nZoomIndex < 0 || static_cast<std::size_t>(nZoomIndex) == n) CPopupOwner::EndPopup(m_zoomWindows[n]);
}

void CKitScreenCore::CloseWindows() {
    CloseZoom(-1);
    for (platform::DeferredPtr<CComponentiKitDlg>& window : m_componentWindows) window.reset();
}

// --- Component windows --------------------------------------------------------------------------

void CKitScreenCore::OnCompositionGridClick(int nRow, int nColumn) {
    // The image test covers a picture that the kit has but under whose name no components are
    // listed: ShowComposition gave its cell the image -1.
    if (!HasComposition(nColumn) || m_pCompositionGrid->GetItemImage(nRow, nColumn) == -1) return;
    ShowComponentPopup(nColumn, m_imageNames[nColumn]);
}

void CKitScreenCore::ShowComponentPopup(int nPicture, const QString& image) {
    platform::DeferredPtr<CComponentiKitDlg>& window = m_componentWindows[nPicture];
    const QString number = QString::number(nPicture + 1);
    // Only a visible window is reused, and it keeps its position on the screen. A hidden or
    // missing one is replaced by a new window, which is placed at its icon again.
    if (window && window->isVisible()) {
        window->SetKitCode(m_strBaseKit);
        window->SetComponentNo(number);
        window->SetImage(image);
        window->Refresh();
        return;
    }
    window.reset(new CComponentiKitDlg());
    window->SetKitCode(m_strBaseKit);
    window->SetComponentNo(number);
    window->SetImage(image);
    window->Create(&m_screen);
    // Runs after Create because the window's frame height is needed, and before show so that the
    // window does not first appear elsewhere.
    PlaceAtIcon(*window, nPicture);
    window->show();
}

// The window's bottom edge lies on the top of its icon's cell.
void CKitScreenCore::PlaceAtIcon(CComponentiKitDlg& window, int nColumn) const {
    const QRect cell = m_pCompositionGrid->CellScreenRect(0, nColumn);
    // An empty cell rectangle falls back to the grid's own top-left corner. With the corner at
    // (100, 500) and a frame 200 high, the window moves to (100, 300).
    const QPoint corner = cell.isEmpty() ? m_pCompositionGrid->mapToGlobal(QPoint(0, 0)) : cell.topLeft();
    window.move(corner.x(), corner.y() - window.frameGeometry().height());
}

// --- Printing -----------------------------------------------------------------------------------

// The component blocks are read anew for each printout: one per picture of the plain kit.
void CKitScreenCore::Print() {
    if (m_pCompositionGrid->RowCount() == 0) return;
    // Asked before any query runs, so a "no" leaves the component lines of the last printout
    // untouched.
    if (!platform::MessageBoxes::Current().AskYesNo(App().LoadString(kPrintQuestion),
                                                    QString::fromLatin1(kPrintCaption)))
        return;
    // Cleared once here, because the calls in the loop pass bClear as false to collect the blocks
    // of all pictures.
    m_pCompositionGrid->ClearComponentLines();
    for (std::size_t n = 0; n < m_profile.pictures.size(); ++n) {
        const QString name = m_imageNames[static_cast<int>(n)];
        // Tests the picture and not its icon, so a picture whose query finds no components still
        // passes on an empty list.
        if (m_profile.pictures[n].source != CKitScreenProfile::NameSource::BaseKit || name == kNoPicture) continue;
        const QStringList lines = m_screen.GetHelper()->QueryList(CKitComponentQuery::Sql(m_strBaseKit, name));
        m_pCompositionGrid->AddComponentLines(lines, /*bClear=*/false);
    }
    m_pCompositionGrid->Print();
}

// --- Accessors ----------------------------------------------------------------------------------

CImageButton* CKitScreenCore::GetZoomButton(int n) const {
    // Checked against the buttons made so far, so before Create any index gives nullptr.
    return n >= 0 && n < static_cast<int>(m_zoomButtons.size()) ? m_zoomButtons[static_cast<std::size_t>(n)].get()
                                                                : nullptr;
}

platform::PictureControl* CKitScreenCore::GetThumbnail(int n) const {
    return n >= 0 && n < static_cast<int>(m_thumbnails.size()) ? m_thumbnails[static_cast<std::size_t>(n)].get()
                                                               : nullptr;
}

bool CKitScreenCore::HasZoomPicture(int n) const {
    return n >= 0 && n < static_cast<int>(m_zoomPictures.size()) && m_zoomPictures[static_cast<std::size_t>(n)];
}

CDisegnoDlg* CKitScreenCore::GetZoomWindow(int n) const {
    // Gives nullptr for an index out of range and also for a picture that has no zoom window at
    // the moment.
    return n >= 0 && n < static_cast<int>(m_zoomWindows.size()) ? m_zoomWindows[static_cast<std::size_t>(n)].get()
                                                                : nullptr;
}

CComponentiKitDlg* CKitScreenCore::GetComponentWindow(int n) const {
    return n >= 0 && n < kMaxComponentWindows ? m_componentWindows[n].get() : nullptr;
}
