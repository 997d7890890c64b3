/*
 * Fills the applications grid from a query, keeps its order, highlight and arrow pictures in step,
 * and turns a click in column 0 into a jump to another screen. Create has to come first, since
 * Fill, Clear and Sort use the grid without testing for it. Fill and Sort both end in the same
 * state: rows ordered, handed-over row painted again, one arrow shown. A click stores the row's
 * model and year in members, from which Jump looks up category and id, picks a screen from a table
 * and closes this one.
 */
#include "search/common/CApplicationsGrid.h"

#include "details/CListGrid.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CPrintQuestion.h"
#include "framework/CScreenHelper.h"
#include "platform/ButtonCommand.h"
#include "platform/Dialog.h"
#include "platform/Dispatch.h"
#include "platform/MessageBoxes.h"
#include "platform/Picture.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"
#include "platform/WaitCursor.h"
#include "platform/grid/ImageList.h"
#include "search/queries/CApplicationsQuery.h"

namespace {

const int kIconWidth = 33;  // one image of bitmap 213
const int kIconColumnWidth = 35;
const int kExtraColumns = 1;  // the note after model, year and function
const platform::ColorRef kWhite = 0xFFFFFF;
// The low byte is red: 0x00FFFF is red 255, green 255, blue 0, hence yellow.
const platform::ColorRef kHighlight = 0x00FFFF;
const unsigned kFocusedAndSelected = platform::kCellFocused | platform::kCellSelected;
const int kModelCaption = 2010, kYearCaption = 2008, kComponentCaption = 2039, kNotesCaption = 2014;

// The vehicle screen of each category, in the order the categories are tried.
struct Destination {
    const char* szType;
    void (CAppContext::*go)(const QString& vehicleId);
};
const Destination kDestinations[] = {
    {"A", &CAppContext::GoCars},     {"C", &CAppContext::GoTrucks},           {"AU", &CAppContext::GoBuses},
    {"T", &CAppContext::GoTractors}, {"VC", &CAppContext::GoLightCommercial}, {"M", &CAppContext::GoScooters},
};

// Compares the whole text with letter case counting, so "AU" never stops at the entry "A". An
// unknown or empty category gives nullptr, which Jump takes as leading nowhere.
const Destination* DestinationOf(const QString& vehicleType) {
    for (const Destination& destination : kDestinations)
        if (vehicleType == QLatin1String(destination.szType)) return &destination;
    return nullptr;
}

}  // namespace

struct CApplicationsGrid::SortButton {
    const char* szLayoutKey;
    int nId;
    void (CApplicationsGrid::*handler)();
};

CApplicationsGrid::Profile CApplicationsGrid::PartScreen() {
    return {.rcGrid = CScreenHelper::Rect(161, 164, 836, 522)};
}

CApplicationsGrid::Profile CApplicationsGrid::KitScreen() {
    return {.rcGrid = CScreenHelper::Rect(162, 164, 837, 336), .bCompareNote = true};
}

// With bHighlight off, a row given to SetPreselection is stored but never painted on this screen.
CApplicationsGrid::Profile CApplicationsGrid::DimensionScreen() {
    return {.rcGrid = CScreenHelper::Rect(161, 164, 836, 522), .nNoteArrow = kDimensionNoteArrow, .bHighlight = false};
}

CApplicationsGrid::CApplicationsGrid(platform::Dialog* pScreen, CScreenHelper& helper, Profile profile)
    : m_pScreen(pScreen), m_helper(helper), m_profile(profile) {}

// Defaulted here and not in the header, because the unique_ptr members need the complete types of
// the grid, image list and buttons to delete them.
CApplicationsGrid::~CApplicationsGrid() = default;

// The pictures are looked up before ShowSortArrow, which draws through m_arrowPictures. The grid
// and arrows are already in place when the buttons fail and the result is false.
bool CApplicationsGrid::Create() {
    CreateGrid();
    const int arrows[kSortColumns] = {kModelArrow, kYearArrow, kFunctionArrow, m_profile.nNoteArrow};
    for (int i = 0; i < kSortColumns; ++i) m_arrowPictures[i] = m_pScreen->ControlAs<platform::PictureView>(arrows[i]);
    ShowSortArrow(kModelColumn, kAscendingBitmap);
    return CreateSortButtons();
}

void CApplicationsGrid::CreateGrid() {
    m_pImageList = std::make_unique<platform::ImageList>(
        platform::ImageList::FromStrip(platform::Resources::Bitmap(kIconBitmap), kIconWidth, kWhite,
                                       platform::Resources::DoubleSizeBitmap(kIconBitmap)));
    m_pGrid = CListGrid::Create(m_profile.rcGrid, m_pScreen, kGridId);
    m_pGrid->SetImageList(*m_pImageList);
    const CAppContext& app = App();
    m_pGrid->SetColumnCaptions({QString(), app.LoadString(kModelCaption), app.LoadString(kYearCaption),
                                app.LoadString(kComponentCaption), app.LoadString(kNotesCaption)});
    m_pGrid->SetSelectionChangingHandler(
        [this](int row, int column) { platform::Dispatch([&] { OnApplicationsGridClick(row, column); }); });
}

// Stops at the first button that cannot be made: earlier ones stay in their slots, the rest remain
// null, and GetSortButton returns nullptr for those.
bool CApplicationsGrid::CreateSortButtons() {
    static const SortButton buttons[kSortColumns] = {
        {"IDB_ICONA_MODELLO_1", kSortModelButton, &CApplicationsGrid::OnSortByModel},
        {"IDB_ICONA_ANNO_1", kSortYearButton, &CApplicationsGrid::OnSortByYear},
        {"IDB_ICONA_FUNZIONE_1", kSortFunctionButton, &CApplicationsGrid::OnSortByFunction},
        {"IDB_ICONA_NOTE_1", kSortNoteButton, &CApplicationsGrid::OnSortByNote},
    };
    for (int i = 0; i < kSortColumns; ++i) {
        auto button = std::make_unique<CImageButton>();
        if (!m_helper.CreateButton(button.get(), QString::fromLatin1(buttons[i].szLayoutKey), buttons[i].nId,
                                   /*nNormalBitmap=*/0, kWhite, /*nCaptionId=*/0, /*bRegion=*/true, kSortTooltip))
            return false;
        button->SetFont(CScreenHelper::SortButtonFont());
        // The member pointer is captured by value, so the command does not depend on the loop
        // index. Moving the unique_ptr afterwards leaves the button at the same address.
        platform::ButtonCommand::Bind(button.get(), [this, handler = buttons[i].handler] { (this->*handler)(); });
        m_pSortButtons[i] = std::move(button);
    }
    return true;
}

// --- Rows ---------------------------------------------------------------------------------------

void CApplicationsGrid::SetPreselection(const Vehicle& vehicle) {
    // Nothing is repainted here; the row shows up with the next Fill, Sort or
    // HighlightPreselectedRow.
    m_preselected = vehicle;
    m_bPreselected = true;
}

void CApplicationsGrid::Fill(const QString& sql) {
    m_helper.FillGridIcons(sql, m_pGrid.get(), kExtraColumns, kIconColumnWidth);
    // Sorting comes before highlighting, so that the focus cell and the scroll position are set
    // for the final row order.
    m_pGrid->SortItems(kModelColumn, true);
    HighlightPreselectedRow();
    ResetSortIndicator();
}

void CApplicationsGrid::Clear() {
    m_pGrid->DeleteAllItems();
    m_pGrid->Refresh();
    ResetSortIndicator();
}

void CApplicationsGrid::SelectFirstRow() {
    m_pGrid->setFocus();
    if (m_pGrid->RowCount() == 0) return;
    // The focus goes to the year cell, not to column 0, the only column for which
    // OnApplicationsGridClick starts a jump.
    m_pGrid->SetFocusCell(0, kYearColumn);
    for (int column = kModelColumn; column <= kNoteColumn; ++column)
        m_pGrid->SetItemState(0, column, kFocusedAndSelected);
}

// Every matching row is painted; the last one ends as the focus row, in view.
void CApplicationsGrid::HighlightPreselectedRow() {
    // Without the m_bPreselected test, the empty default texts would match a row whose compared
    // cells are empty.
    if (!m_profile.bHighlight || !m_bPreselected) return;
    for (int row = 0; row < m_pGrid->RowCount(); ++row)
        if (IsPreselectedRow(row)) MarkRow(row);
}

// Exact comparison, letter case counting: the texts come from the same table column.
bool CApplicationsGrid::IsPreselectedRow(int nRow) const {
    const CGridCtrl& grid = *m_pGrid;
    // Where the note is not compared, two rows that differ only in their note both match and are
    // both painted.
    return grid.GetItemText(nRow, kModelColumn) == m_preselected.strModel &&
           grid.GetItemText(nRow, kYearColumn) == m_preselected.strYear &&
           grid.GetItemText(nRow, kFunctionColumn) == m_preselected.strFunction &&
           (!m_profile.bCompareNote || grid.GetItemText(nRow, kNoteColumn) == m_preselected.strNote);
}

// The colour covers columns 0 to 4, but the selected state only 1 to 4, leaving out the arrow
// cell.
void CApplicationsGrid::MarkRow(int nRow) {
    CGridCtrl& grid = *m_pGrid;
    for (int column = kArrowColumn; column <= kNoteColumn; ++column) grid.SetItemBkColour(nRow, column, kHighlight);
    grid.SetFocusCell(nRow, kYearColumn);
    for (int column = kModelColumn; column <= kNoteColumn; ++column)
        grid.SetItemState(nRow, column, kFocusedAndSelected);
    grid.EnsureVisible(nRow, kArrowColumn);
    grid.setFocus();
}

// --- Sorting ------------------------------------------------------------------------------------

void CApplicationsGrid::Sort(int nColumn) {
    // A press on an empty grid returns before the direction flips, so it does not use up a turn.
    if (m_pGrid->RowCount() == 0) return;
    // After Fill the flag is true: a first press on year sorts descending and shows bitmap 191, a
    // second on model sorts ascending and shows 190.
    const bool ascending = !m_bSortAscending;
    m_pGrid->SortItems(nColumn, ascending);
    m_bSortAscending = ascending;
    m_pGrid->Refresh();
    HighlightPreselectedRow();
    ShowSortArrow(nColumn, ascending ? kAscendingBitmap : kDescendingBitmap);
}

// Touches only the pictures and the flag, not the rows, so callers must have the grid empty or
// already sorted by model ascending.
void CApplicationsGrid::ResetSortIndicator() {
    ShowSortArrow(kModelColumn, kAscendingBitmap);
    m_bSortAscending = true;
}

// Each picture repaints itself and the background under it; the rest of the screen is unchanged
// and is not painted again.
void CApplicationsGrid::ShowSortArrow(int nColumn, int nBitmap) {
    for (int i = 0; i < kSortColumns; ++i) {
        const bool shown = i == nColumn - kModelColumn;
        // Recorded even when the picture is missing, so GetSortArrow still answers for that
        // column.
        m_sortArrows[i] = shown ? nBitmap : 0;
        platform::PictureView* picture = m_arrowPictures[i];
        if (!picture) continue;
        if (shown)
            picture->ShowPicture(platform::Picture::Bitmap(nBitmap), QPoint(0, 0));
        else
            picture->ClearPicture();
    }
}

CImageButton* CApplicationsGrid::GetSortButton(int nColumn) const {
    // Sort slots start at the model column: column 1 is slot 0 and column 4 slot 3, while column 0
    // gives -1 and is refused.
    const int i = nColumn - kModelColumn;
    return i >= 0 && i < kSortColumns ? m_pSortButtons[i].get() : nullptr;
}

int CApplicationsGrid::GetSortArrow(int nColumn) const {
    const int i = nColumn - kModelColumn;
    return i >= 0 && i < kSortColumns ? m_sortArrows[i] : 0;
}

// --- The jump to the vehicle --------------------------------------------------------------------

void CApplicationsGrid::OnApplicationsGridClick(int nRow, int nColumn) {
    if (nColumn != kArrowColumn || !m_pGrid->IsValidCell(nRow, nColumn)) return;
    m_strModel = m_pGrid->GetItemText(nRow, kModelColumn);
    m_strYear = m_pGrid->GetItemText(nRow, kYearColumn);
    Jump();
}

// One row gives both the category and the id, so they always name the same vehicle. The screen's
// windows stay open when the row leads nowhere.
void CApplicationsGrid::Jump() {
    QString type;
    QString id;
    {
        // The inner block ends the wait cursor once the lookup is done, before any screen is
        // opened or closed.
        const platform::WaitCursor wait;
        // Only model and year go into the lookup, so rows that differ just in function or note
        // lead to the same vehicle.
        const QStringList row = m_helper.QueryRow(CApplicationsQuery::VehicleOfRow(m_strModel, m_strYear), true);
        // QStringList::value gives an empty string past the end, so a lookup without a result
        // falls into the early return below.
        type = row.value(0);
        id = row.value(1);
    }
    const Destination* destination = DestinationOf(type);
    if (!destination || id.isEmpty()) return;
    // The handler is optional, and calling an empty std::function would throw.
    if (m_closeSecondaryWindows) m_closeSecondaryWindows();
    (App().*destination->go)(id);
    // Comes last, after the call that opens the vehicle screen; a row that leads nowhere returns
    // earlier and leaves this screen open.
    m_pScreen->reject();
}

void CApplicationsGrid::OnPrint() {
    // The null test covers a Print command that arrives before Create has made the grid.
    if (!m_pGrid || m_pGrid->RowCount() == 0) return;
    if (m_pScreen && CPrintQuestion::Ask(*m_pScreen, kPrintQuestion)) m_pGrid->Print();
}
