/*
 * Shows, edits, sorts and prints a scrollable table of cells with fixed rows and columns. Cells
 * live in a GridTable, the default look in a GridStyle, and positions come from a GridViewGeometry
 * made afresh for each question. A press or key becomes a target cell; the selection-changing
 * handler hears of it, then selection, anchor and focus move. At most one editor lies over a cell,
 * and EndEdit is where its text enters the table. Handlers may delete the grid, so code that goes
 * on after one checks a QPointer or Notify's result. Changes of shape end in StructureChanged,
 * which brings remembered cells, scroll bars and editor into line.
 */
#include "platform/grid/Grid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <exception>
#include <limits>

#include "platform/grid/GridCellEditor.h"
#include "platform/grid/GridCellPainter.h"
#include "platform/grid/GridNavigation.h"
#include "platform/grid/GridPrinter.h"
#include "platform/grid/GridSort.h"
#include "platform/grid/GridStyle.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridViewGeometry.h"

namespace platform {

namespace {

const char* const kDefaultFamily = "Arial";
constexpr int kDefaultFontPixels = 12;
constexpr int kMinimumRowHeight = 21;
// A press that moves further than this before the release is no click that starts an edit.
constexpr int kClickSlop = 4;

QColor ColourOf(GridRgb rgb) { return GridCell::Colour(rgb); }

// An empty family or a size of 0 is inherited from the base, but bold, italic and underline are
// always overwritten: a description with bold false gives a plain font even over a bold default.
QFont ToQFont(const GridFont& font, const QFont& base) {
    QFont result = base;
    if (!font.family.isEmpty()) result.setFamily(font.family);
    if (font.pixelSize > 0) result.setPixelSize(font.pixelSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

// A cell on the screen: a selected cell takes the selection's colours, then come the cell's own
// colours and then the style's; fixed cells are never shown selected and always have lines.
GridCellLook ScreenLook(const GridStyle& style, const GridCell& cell, bool fixed) {
    const bool horizontal = style.lines == GridLines::Horizontal || style.lines == GridLines::Both;
    const bool vertical = style.lines == GridLines::Vertical || style.lines == GridLines::Both;
    const bool selected = (cell.state & kCellSelected) && !fixed;
    GridCellLook look;
    if (selected)
        look.background = style.selectionBackground;
    else if (cell.background)
        look.background = ColourOf(*cell.background);
    else
        look.background = fixed ? style.fixedBackground : style.cellBackground;
    if (selected)
        look.text = style.selectionText;
    else
        look.text = cell.foreground ? ColourOf(*cell.foreground) : style.textColour;
    look.line = fixed ? style.fixedLineColour : style.lineColour;
    look.lineRight = fixed || vertical;
    look.lineBottom = fixed || horizontal;
    // A negative margin stands for the style's own; 0 is a real margin and is kept.
    look.margin = cell.margin >= 0 ? cell.margin : style.margin;
    return look;
}

GridFont FromQFont(const QFont& font) {
    GridFont result;
    result.family = font.family();
    // A QFont sized in points reports a pixel size of -1, so the size then comes from the font
    // that Qt resolves it to.
    result.pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    return result;
}

// The texts of one column from row `first` down, as strings.
std::vector<QString> ColumnTexts(const GridTable& table, int first, int column) {
    std::vector<QString> texts;
    // With fewer rows than `first` the difference is negative and would turn into a huge size_t,
    // hence the floor of 0.
    texts.reserve(static_cast<size_t>(std::max(table.RowCount() - first, 0)));
    for (int row = first; row < table.RowCount(); ++row) texts.push_back(table.Text(row, column));
    return texts;
}

// The same texts as views of their UTF-8 bytes, for a column whose texts are all lent from results.
std::vector<std::string_view> ColumnBytes(const GridTable& table, int first, int column) {
    // The views own nothing: they hold only while the lent texts stay as they are, so no caller's
    // code may run while they are in use.
    std::vector<std::string_view> texts;
    texts.reserve(static_cast<size_t>(std::max(table.RowCount() - first, 0)));
    for (int row = first; row < table.RowCount(); ++row) texts.push_back(table.LentTextBytes(table.Cell(row, column)));
    return texts;
}

// Reports a handler's exception here: it must not travel on into Qt's event loop.
void RunHandler(const Grid::CellHandler& handler, GridCellRef cell) {
    try {
        handler(cell.row, cell.column);
    } catch (const std::exception& error) {
        qWarning("Grid notification ended by an exception: %s", error.what());
    } catch (...) {
        qWarning("Grid notification ended by an exception");
    }
}

}  // namespace

Grid::Grid(QWidget* parent)
    : QAbstractScrollArea(parent), m_table(std::make_unique<GridTable>()), m_style(std::make_unique<GridStyle>()) {
    // The style's font has to be set before the metrics are taken, since the default row height
    // and column width derive from it. A font 18 pixels high gives rows of 24; one of 14 would
    // give 20 and is raised to 21.
    m_style->font = QFont(QString::fromLatin1(kDefaultFamily));
    m_style->font.setPixelSize(kDefaultFontPixels);
    const QFontMetrics metrics(m_style->font);
    m_defaultRowHeight = std::max(metrics.height() + 6, kMinimumRowHeight);
    m_defaultColumnWidth = 10 * metrics.averageCharWidth() + 2 * m_style->margin;

    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only with a button held down, and the cursor could not
    // change over a link.
    viewport()->setMouseTracking(true);
    // Qt then leaves the viewport unerased before painting, so paintEvent has to fill the whole
    // area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateScrollBars();
}

Grid::~Grid() {
    // The editor goes first and quietly: its loss of focus must not call back into a grid that
    // is half destroyed.
    if (GridCellEditor* editor = m_editor.data()) {
        setFocusProxy(nullptr);
        editor->SetFinishedHandler(nullptr);
        delete editor;
    }
}

// --- Rows and columns ---------------------------------------------------------------------------

int Grid::RowCount() const { return m_table->RowCount(); }
int Grid::ColumnCount() const { return m_table->ColumnCount(); }
int Grid::FixedRowCount() const { return m_table->FixedRowCount(); }
int Grid::FixedColumnCount() const { return m_table->FixedColumnCount(); }

// The setters of row and column counts share one order: drop the open edit, whose cell may vanish,
// change the table, then let StructureChanged repair what refers to it. The default height is
// handed along for the rows this adds.
void Grid::SetRowCount(int rows) {
    CancelEdit();
    m_table->SetRowCount(rows, m_defaultRowHeight);
    StructureChanged();
}

void Grid::SetColumnCount(int columns) {
    CancelEdit();
    m_table->SetColumnCount(columns, m_defaultColumnWidth);
    StructureChanged();
}

void Grid::SetFixedRowCount(int rows) {
    CancelEdit();
    m_table->SetFixedRowCount(rows);
    StructureChanged();
}

void Grid::SetFixedColumnCount(int columns) {
    CancelEdit();
    m_table->SetFixedColumnCount(columns);
    StructureChanged();
}

int Grid::InsertRow(const QString& firstText, int before) {
    const int row = InsertRows(1, before);
    // In a grid without columns the row is still inserted, and its text is dropped.
    if (ColumnCount() > 0) m_table->SetText(row, 0, firstText);
    return row;
}

int Grid::InsertRows(int count, int before) {
    CancelEdit();
    // A position outside 0 to RowCount means the end, so -1 appends. The return value is the index
    // really used.
    if (before < 0 || before > RowCount()) before = RowCount();
    // Keeps the new row count within int; a negative count becomes 0 and changes nothing.
    count = std::clamp(count, 0, std::numeric_limits<int>::max() - RowCount());
    if (count == 0) return before;
    m_table->InsertRows(before, count, m_defaultRowHeight);
    // Focus and anchor stay with their cells: with 2 rows inserted before row 3, a focus in row 3
    // moves to 5 and one in row 2 stays.
    for (GridCellRef* cell : {&m_focus, &m_selectionAnchor}) {
        if (cell->IsSet() && cell->row >= before) cell->row += count;
    }
    // The range of rows that may hold selected cells is half open, hence > and not >=. Inserting 2
    // rows before 3 turns 2..5 into 2..7; inserting them before 2 gives 2..7 as well, which covers
    // the new, unselected rows but still misses no selected one.
    for (int* bound : {&m_selectedFirstRow, &m_selectedEndRow}) {
        if (*bound > before) *bound += count;
    }
    StructureChanged();
    return before;
}

bool Grid::DeleteRow(int row) {
    if (row < 0 || row >= RowCount()) return false;
    CancelEdit();
    m_table->DeleteRow(row);
    // A focus or anchor in the deleted row is unset rather than passed on to the row that takes
    // its place; those further down move up with their rows.
    for (GridCellRef* cell : {&m_focus, &m_selectionAnchor}) {
        if (cell->row == row)
            *cell = {};
        else if (cell->row > row)
            --cell->row;
    }
    // Deleting row 3 turns the range 2..5 into 2..4. Deleting row 2 from 2..3 leaves 2..2, which
    // counts as no selection.
    for (int* bound : {&m_selectedFirstRow, &m_selectedEndRow}) {
        if (*bound > row) --*bound;
    }
    StructureChanged();
    return true;
}

void Grid::Clear() {
    CancelEdit();
    m_table->Clear();
    // StructureChanged does not look at the selected range, so it is emptied here.
    m_selectedFirstRow = m_selectedEndRow = 0;
    m_focus = {};
    m_selectionAnchor = {};
    m_pendingEdit = {};
    StructureChanged();
}

bool Grid::IsValidCell(int row, int column) const { return m_table->IsValid(row, column); }

// --- Sizes --------------------------------------------------------------------------------------

bool Grid::SetColumnWidth(int column, int width) {
    // A width of 0 is allowed and hides the column: PaintArea skips its empty rectangles and
    // ExpandColumnsToFit gives it no share.
    if (column < 0 || column >= ColumnCount() || width < 0) return false;
    m_table->SetColumnWidth(column, width);
    StructureChanged();
    return true;
}

int Grid::ColumnWidth(int column) const {
    // Returns -1 for an unknown column, since 0 is the width of a hidden one.
    return column >= 0 && column < ColumnCount() ? m_table->ColumnWidth(column) : -1;
}

bool Grid::SetRowHeight(int row, int height) {
    if (row < 0 || row >= RowCount() || height < 0) return false;
    m_table->SetRowHeight(row, height);
    StructureChanged();
    return true;
}

int Grid::RowHeight(int row) const { return row >= 0 && row < RowCount() ? m_table->RowHeight(row) : -1; }

// Resizes no existing row: the value is used for rows added later and as the vertical scroll step
// when the bars are next updated. Values of 0 or less are ignored.
void Grid::SetDefaultRowHeight(int height) {
    if (height > 0) m_defaultRowHeight = height;
}

void Grid::SetDefaultColumnWidth(int width) {
    // Unlike the row height, 0 is accepted here, which makes new columns hidden; UpdateScrollBars
    // keeps its step at 1 or more for that case.
    if (width >= 0) m_defaultColumnWidth = width;
}

void Grid::ExpandColumnsToFit() {
    // Measured against the view as it will be with the bars the cells need now, not against the
    // viewport's present width.
    const int spare = ClientWidth() - m_table->TotalWidth();
    int shown = 0;
    for (int column = 0; column < ColumnCount(); ++column) shown += m_table->ColumnWidth(column) > 0;
    // Columns are never narrowed, and with none shown the division below would be by zero.
    if (spare <= 0 || shown == 0) return;
    // The pixels that do not divide evenly go one each to the first columns.
    int extra = spare % shown;
    for (int column = 0; column < ColumnCount(); ++column) {
        const int width = m_table->ColumnWidth(column);
        if (width == 0) continue;
        // With 11 spare pixels and 3 shown columns, each gets 3 and the remainder of 2 goes to the
        // first two: 4, 4 and 3. Hidden columns are passed over before `extra` is counted down, so
        // they use up none of it.
        m_table->SetColumnWidth(column, width + spare / shown + (extra-- > 0 ? 1 : 0));
    }
    StructureChanged();
}

// Hides the bars only. Their ranges and values go on being kept, so EnsureVisible and the keys
// still scroll.
void Grid::SetScrollBarsShown(bool shown) {
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

int Grid::ClientWidth() const { return ViewSize().width(); }

// The viewport's size once the scroll bars that the cells need are in place. A bar narrows the
// other direction, which can make the other bar needed too; deciding from the viewport as it is
// now would keep a bar that the last layout needed and the new cells do not.
QSize Grid::ViewSize() const {
    const QSize inside = contentsRect().size();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool vertical = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    bool horizontal = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const bool verticalAsNeeded = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const bool horizontalAsNeeded = horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    // Two passes are enough because a bar once found necessary stays. Take 200 x 100 pixels
    // inside, bars 16 thick and cells of 210 x 90: the first pass finds only the horizontal bar
    // needed, which leaves 84 of height, so the second adds the vertical one and the result is 184
    // x 84.
    for (int pass = 0; pass < 2; ++pass) {
        vertical = vertical ||
                   (verticalAsNeeded && m_table->TotalHeight() > inside.height() - (horizontal ? barHeight : 0));
        horizontal = horizontal ||
                     (horizontalAsNeeded && m_table->TotalWidth() > inside.width() - (vertical ? barWidth : 0));
    }
    return inside - QSize(vertical ? barWidth : 0, horizontal ? barHeight : 0);
}

// --- Cells --------------------------------------------------------------------------------------

const GridCell* Grid::CellIfValid(int row, int column) const {
    // The pointer leads straight into the table, so it must not be kept across a change of rows or
    // columns. Null stands for a cell outside the grid, which the setters answer with false and
    // the getters with a default.
    return m_table->IsValid(row, column) ? &m_table->Cell(row, column) : nullptr;
}

GridCell* Grid::CellIfValid(int row, int column) {
    return m_table->IsValid(row, column) ? &m_table->Cell(row, column) : nullptr;
}

bool Grid::SetCellText(int row, int column, QString text) {
    if (!m_table->IsValid(row, column)) return false;
    m_table->SetText(row, column, std::move(text));
    RequestRepaint();
    return true;
}

// The table shares ownership of the values. The source returned here is what LendCellTexts needs,
// so the values have to be added before any cell can show them.
GridTextSource Grid::AddTextSource(std::shared_ptr<const Utf8Values> values) {
    return m_table->AddTextSource(std::move(values));
}

bool Grid::LendCellTexts(int row, int column, GridTextSource source, size_t index, int count) {
    // Checking both ends is enough, since the run lies in one row. With 5 columns, 3 texts from
    // column 3 would reach column 5, and the whole call is refused without lending a part.
    if (count <= 0 || !m_table->IsValid(row, column) || !m_table->IsValid(row, column + count - 1)) return false;
    m_table->LendTexts(row, column, source, index, count);
    RequestRepaint();
    return true;
}

QString Grid::CellText(int row, int column) const {
    return m_table->IsValid(row, column) ? m_table->Text(row, column) : QString();
}

bool Grid::SetCellImage(int row, int column, int image) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    // Every negative number is stored as -1, the one value that ShowsLinkCursor takes for no
    // image.
    cell->image = image < 0 ? -1 : image;
    RequestRepaint();
    return true;
}

int Grid::CellImage(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    return cell ? cell->image : -1;
}

bool Grid::SetCellLink(int row, int column, bool link) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    cell->link = link;
    return true;
}

bool Grid::IsCellLink(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    return cell && cell->link;
}

// Replaces all the state bits at once, the focus and read-only ones included. A caller that wants
// to add one has to combine it with CellState first.
bool Grid::SetCellState(int row, int column, unsigned state) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    // While selection is off the bit is dropped silently and the other bits are still set.
    if (!m_selectionEnabled) state &= ~static_cast<unsigned>(kCellSelected);
    cell->state = state;
    // Each place that sets the selected bit has to note its rows, because ClearSelection and
    // SelectedRows look nowhere else.
    if (state & kCellSelected) NoteSelectedRows(row, row + 1);
    RequestRepaint();
    return true;
}

unsigned Grid::CellState(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    return cell ? cell->state : 0;
}

bool Grid::SetCellBackground(int row, int column, GridRgb colour) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    cell->background = colour;
    RequestRepaint();
    return true;
}

std::optional<GridRgb> Grid::CellBackground(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    // Empty both for a cell outside the grid and for one without a colour of its own, which is
    // drawn in the style's.
    return cell ? cell->background.Value() : std::nullopt;
}

bool Grid::SetCellForeground(int row, int column, GridRgb colour) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    cell->foreground = colour;
    RequestRepaint();
    return true;
}

std::optional<GridRgb> Grid::CellForeground(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    return cell ? cell->foreground.Value() : std::nullopt;
}

bool Grid::SetCellFont(int row, int column, const GridFont& font) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    // The cell keeps a bare pointer to a font owned by m_cellFonts, so an entry there must not be
    // removed while a cell may use it.
    cell->font = &MadeCellFont(font);
    RequestRepaint();
    return true;
}

GridFont Grid::CellFont(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    // A cell outside the grid reports the default font.
    return FromQFont(cell ? FontOf(*cell) : m_style->font);
}

bool Grid::SetCellAlignment(int row, int column, Qt::Alignment alignment) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    cell->alignment = alignment;
    RequestRepaint();
    return true;
}

bool Grid::SetCellMargin(int row, int column, int margin) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    // The field is 16 bits wide: 40000 is stored as 32767, and -5 as -1, which means the style's
    // margin.
    cell->margin = static_cast<qint16>(std::clamp(margin, -1, int{std::numeric_limits<qint16>::max()}));
    RequestRepaint();
    return true;
}

bool Grid::SetCellData(int row, int column, qint64 data) {
    GridCell* cell = CellIfValid(row, column);
    if (!cell) return false;
    cell->data = data;
    return true;
}

qint64 Grid::CellData(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    return cell ? cell->data : 0;
}

QFont Grid::FontOf(const GridCell& cell) const { return cell.font ? *cell.font : m_style->font; }

// A filler gives thousands of cells the same font: each font is made once and kept, and the
// one made last is looked at first. That one was made over the default font as it stands, which
// forgets it when it changes.
const QFont& Grid::MadeCellFont(const GridFont& font) {
    // The default font belongs to the match because ToQFont fills the gaps of a description from
    // it: the same description over two defaults can give two different fonts.
    const auto matches = [&](const MadeFont& made) { return made.description == font && made.base == m_style->font; };
    if (!m_lastCellFont || !(m_lastCellFont->description == font)) {
        const auto found = std::find_if(m_cellFonts.begin(), m_cellFonts.end(),
                                        [&](const std::unique_ptr<MadeFont>& made) { return matches(*made); });
        if (found != m_cellFonts.end()) {
            m_lastCellFont = found->get();
        } else {
            // Each entry is allocated on its own, so the addresses held by cells and by
            // m_lastCellFont survive the vector's growth.
            m_cellFonts.push_back(
                std::make_unique<MadeFont>(MadeFont{font, m_style->font, ToQFont(font, m_style->font)}));
            m_lastCellFont = m_cellFonts.back().get();
        }
    }
    return m_lastCellFont->made;
}

// --- Look ---------------------------------------------------------------------------------------

void Grid::SetImageList(const ImageList& images) {
    m_images = images;
    RequestRepaint();
}

void Grid::SetGridLines(GridLines lines) {
    m_style->lines = lines;
    RequestRepaint();
}

void Grid::SetGridLineColour(GridRgb colour) {
    m_style->lineColour = ColourOf(colour);
    RequestRepaint();
}

void Grid::SetGridBackground(GridRgb colour) {
    m_style->gridBackground = ColourOf(colour);
    RequestRepaint();
}

void Grid::SetDefaultCellBackground(GridRgb colour) {
    m_style->cellBackground = ColourOf(colour);
    RequestRepaint();
}

void Grid::SetFixedCellBackground(GridRgb colour) {
    m_style->fixedBackground = ColourOf(colour);
    RequestRepaint();
}

void Grid::SetDefaultFont(const GridFont& font) {
    // Cells with a font of their own keep the one made over the former default until SetCellFont
    // is called for them again. Row heights and the default sizes are not worked out anew.
    m_style->font = ToQFont(font, m_style->font);
    m_lastCellFont = nullptr;
    RequestRepaint();
}

void Grid::SetFocusFrame(bool show) {
    m_style->focusFrame = show;
    RequestRepaint();
}

void Grid::SetTitleTips(bool enabled) { m_titleTips = enabled; }

void Grid::SetLinkCursor(bool enabled) {
    m_linkCursor = enabled;
    // Taken back at once, since otherwise a hand shown now would remain until the mouse next
    // moves.
    if (!enabled) viewport()->unsetCursor();
}

void Grid::SetLinkTextMarkers(const QStringList& markers) { m_linkMarkers = markers; }

bool Grid::ShowsLinkCursor(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    if (!m_linkCursor || !cell) return false;
    // The link flag alone is not enough: the cell must have an image too. Failing that, a marker
    // in its text can still show the hand.
    if (cell->image != -1 && cell->link) return true;
    const QString text = m_table->Text(*cell);
    return std::any_of(m_linkMarkers.begin(), m_linkMarkers.end(), [&text](const QString& marker) {
        // Any text contains the empty string, so an empty marker would turn every cell into a
        // link.
        return !marker.isEmpty() && text.contains(marker, Qt::CaseSensitive);
    });
}

// --- Selection and focus ------------------------------------------------------------------------

void Grid::SetListMode(bool listMode) { m_listMode = listMode; }

void Grid::SetSingleRowSelection(bool single) { m_singleRowSelection = single; }

void Grid::SetSelectionEnabled(bool enabled) {
    // The selection is cleared whichever way the switch goes; the methods that select do nothing
    // while it is off.
    ClearSelection();
    m_selectionEnabled = enabled;
}

void Grid::SetFocusCell(int row, int column) {
    // The old cell loses its bit before the new one gets it, so setting the same cell again leaves
    // it focused. An invalid pair, such as the -1, -1 from SortByColumn, leaves the grid without a
    // focus cell. Nothing scrolls here; MoveFocusTo adds that.
    if (GridCell* old = CellIfValid(m_focus.row, m_focus.column)) old->state &= ~static_cast<unsigned>(kCellFocused);
    m_focus = IsValidCell(row, column) ? GridCellRef{row, column} : GridCellRef{};
    if (GridCell* cell = CellIfValid(m_focus.row, m_focus.column)) cell->state |= kCellFocused;
    RequestRepaint();
}

void Grid::ClearSelection() {
    // Only the noted rows are visited, which spares a walk through a large grid at each press. The
    // noted end can lie past the last row after SetRowCount has shortened the grid, hence the
    // minimum.
    const int end = std::min(m_selectedEndRow, RowCount());
    if (m_selectedFirstRow < end) {
        for (GridCell& cell : m_table->Rows(m_selectedFirstRow, end - 1))
            cell.state &= ~static_cast<unsigned>(kCellSelected);
    }
    m_selectedFirstRow = m_selectedEndRow = 0;
    RequestRepaint();
}

void Grid::SelectAll() {
    if (!m_selectionEnabled) return;
    // Fixed cells are left out, so they carry no selected bit from here.
    for (int row = FixedRowCount(); row < RowCount(); ++row) {
        for (int column = FixedColumnCount(); column < ColumnCount(); ++column)
            m_table->Cell(row, column).state |= kCellSelected;
    }
    NoteSelectedRows(FixedRowCount(), RowCount());
    RequestRepaint();
}

bool Grid::IsCellSelected(int row, int column) const { return CellState(row, column) & kCellSelected; }

std::vector<int> Grid::SelectedRows() const {
    std::vector<int> rows;
    // The noted range may include rows without a selection, so each row is looked at. One selected
    // cell is enough to list it, and the rows come out in ascending order, each once.
    for (int row = m_selectedFirstRow; row < std::min(m_selectedEndRow, RowCount()); ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            if (m_table->Cell(row, column).state & kCellSelected) {
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}

void Grid::SelectCells(GridCellRef from, GridCellRef to, bool keepOthers) {
    if (!m_selectionEnabled) return;
    if (!keepOthers) ClearSelection();
    // The two cells are opposite corners in any order: from row 5, column 2 to row 3, column 1
    // selects rows 3 to 5 of columns 1 and 2. In list mode the columns do not count and the rows
    // are selected across all but the fixed columns.
    const int firstRow = std::min(from.row, to.row);
    const int lastRow = std::max(from.row, to.row);
    const int firstColumn = m_listMode ? FixedColumnCount() : std::min(from.column, to.column);
    const int lastColumn = m_listMode ? ColumnCount() - 1 : std::max(from.column, to.column);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) SetSelectedBit({row, column}, true);
    }
    RequestRepaint();
}

void Grid::ToggleCell(GridCellRef cell) {
    // The pressed cell alone decides the new state. In list mode the whole row then takes it, even
    // if its cells differed before.
    const bool selected = !IsCellSelected(cell.row, cell.column);
    if (m_listMode) {
        for (int column = FixedColumnCount(); column < ColumnCount(); ++column)
            SetSelectedBit({cell.row, column}, selected);
    } else {
        SetSelectedBit(cell, selected);
    }
    RequestRepaint();
}

void Grid::SetSelectedBit(GridCellRef cell, bool selected) {
    GridCell* target = CellIfValid(cell.row, cell.column);
    // Cells outside the grid are passed over, so the loops that call this need not check their
    // bounds.
    if (!target || !m_selectionEnabled) return;
    if (selected) {
        target->state |= kCellSelected;
        NoteSelectedRows(cell.row, cell.row + 1);
    } else {
        // The noted range is not narrowed: it may be too wide but never too small, and finding its
        // new edge would need a search.
        target->state &= ~static_cast<unsigned>(kCellSelected);
    }
}

void Grid::NoteSelectedRows(int first, int end) {
    if (first >= end) return;
    // An empty range has to be replaced and not merged, or its 0..0 would pull the start up to row
    // 0. Otherwise the range only widens: 2..5 joined with 8..9 becomes 2..9, with rows 5 to 7
    // inside though nothing in them was selected.
    if (m_selectedFirstRow >= m_selectedEndRow) {
        m_selectedFirstRow = first;
        m_selectedEndRow = end;
        return;
    }
    m_selectedFirstRow = std::min(m_selectedFirstRow, first);
    m_selectedEndRow = std::max(m_selectedEndRow, end);
}

void Grid::MoveFocusTo(GridCellRef cell) {
    SetFocusCell(cell.row, cell.column);
    EnsureVisible(cell.row, cell.column);
}

// --- Notifications and user input ---------------------------------------------------------------

bool Grid::Notify(const CellHandler& handler, GridCellRef cell) {
    // The result tells whether the grid still exists, not whether a handler ran: without a handler
    // or a valid cell it is true. After false the caller must return without touching a member.
    if (!handler || !IsValidCell(cell.row, cell.column)) return true;
    const QPointer<Grid> alive(this);
    // A copy runs, so that a handler that replaces itself or deletes this grid keeps its own
    // closure alive until it returns.
    const CellHandler call = handler;
    RunHandler(call, cell);
    return !alive.isNull();
}

void Grid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Each new press, of any button, drops an edit prepared by an earlier one.
    m_pendingEdit = {};
    if (event->button() != Qt::LeftButton) return;
    const QPointer<Grid> alive(this);
    // Keeping the open edit's text can run the edit-ended handler, which may delete the grid;
    // hence the check that follows.
    FinishEdit(true);
    if (!alive) return;
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    // The cell is looked up after the edit has ended, because its handler may have changed or
    // scrolled the grid.
    const GridCellRef cell = CellAt(point);
    if (!cell.IsSet() || m_table->IsFixed(cell.row, cell.column)) return;
    if (HitsEditableText(cell, point)) {
        // A press on the focus cell's own text prepares an edit instead of a new selection.
        m_pendingEdit = cell;
        m_pressPoint = point;
        return;
    }
    PressCell(cell, event->modifiers());
}

void Grid::PressCell(GridCellRef cell, Qt::KeyboardModifiers modifiers) {
    // Remembered for SelectAllByKey, which has no cell of its own to report.
    m_lastPressed = cell;
    // The handler runs before anything changes, so it still finds the old selection and focus.
    if (!Notify(m_onSelectionChanging, cell)) return;
    if (!IsValidCell(cell.row, cell.column)) return;  // the handler emptied or refilled the grid
    // Shift keeps the anchor, so repeated presses turn about the same cell: with the anchor in row
    // 2, a press in row 5 selects rows 2 to 5 and a further one in row 1 selects 1 and 2. Shift
    // wins when Ctrl is held as well. With single-row selection both are ignored.
    const bool extend = (modifiers & Qt::ShiftModifier) && !m_singleRowSelection &&
                        IsValidCell(m_selectionAnchor.row, m_selectionAnchor.column);
    const bool toggle = (modifiers & Qt::ControlModifier) && !m_singleRowSelection;
    if (extend) {
        SelectCells(m_selectionAnchor, cell, false);
    } else {
        if (toggle)
            ToggleCell(cell);
        else
            SelectCells(cell, cell, false);
        m_selectionAnchor = cell;
    }
    MoveFocusTo(cell);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Any release uses up the prepared edit, even one that then turns out not to start it.
    const GridCellRef pending = std::exchange(m_pendingEdit, GridCellRef{});
    if (event->button() != Qt::LeftButton || !pending.IsSet()) return;
    const QPoint point = event->position().toPoint();
    // The distance is the sum of both directions: 3 pixels across and 2 down make 5, which is over
    // the limit of 4. The release must also fall in the same cell, however short the way.
    if ((point - m_pressPoint).manhattanLength() > kClickSlop || CellAt(point) != pending) return;
    EditCell(pending.row, pending.column);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // Otherwise the release that ends the double click could start an edit of its own.
    m_pendingEdit = {};
    if (event->button() != Qt::LeftButton) return;
    const GridCellRef cell = CellAt(event->position().toPoint());
    if (!cell.IsSet() || m_table->IsFixed(cell.row, cell.column)) return;
    if (!Notify(m_onDoubleClick, cell)) return;
    // The handler may have moved the focus or refilled the grid, so both conditions are tested
    // after it and not before.
    if (cell == m_focus && CanEdit(cell)) EditCell(cell.row, cell.column);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    UpdateCursor(event->position().toPoint());
}

void Grid::UpdateCursor(const QPoint& viewportPoint) {
    const GridCellRef cell = CellAt(viewportPoint);
    // Off the cells CellAt gives an unset cell, for which no link is shown, and the normal cursor
    // returns.
    if (ShowsLinkCursor(cell.row, cell.column))
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const QPointer<Grid> alive(this);
    // Keys the editor leaves alone (Up, Down, Page keys) end the edit and then move.
    FinishEdit(true);
    if (!alive) return;
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAllByKey();
        return;
    }
    // With Ctrl or Alt a key is a command and not typing. Shift is let through for capitals.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (CanEdit(m_focus) && plain) {
        const bool startKey = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return ||
                              event->key() == Qt::Key_Enter;
        const QString typed = event->text();
        if (startKey || (!typed.isEmpty() && typed.at(0).isPrint())) {
            EditCell(m_focus.row, m_focus.column);
            // A typed character replaces the cell's text, while F2 and Enter open the editor with
            // the old text selected. EditCell may have refused, hence the test for an editor.
            if (!startKey && m_editor) {
                m_editor->clear();
                m_editor->insert(typed);  // insert() applies the validator
                // A refused character must not leave an empty editor that would blank the cell.
                if (m_editor->text().isEmpty()) CancelEdit();
            }
            return;
        }
    }
    GridNavigation::Options options;
    options.listMode = m_listMode;
    options.pageRows = PageRowCount();
    const GridCellRef target = GridNavigation::Target(*m_table, m_focus, event->key(), event->modifiers(), options);
    // No target means the key does not navigate, so the base class gets it.
    if (!target.IsSet()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool isTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Shift+Tab goes backwards through the cells, so its Shift must not be taken for extending the
    // selection.
    MoveFocusByKey(target, (event->modifiers() & Qt::ShiftModifier) && !isTab);
}

void Grid::MoveFocusByKey(GridCellRef target, bool extend) {
    if (target == m_focus) return;  // an edge: the focus stays, nothing to tell
    if (extend) {
        // Without an anchor the selection extends from the cell that still has the focus, so this
        // has to come before MoveFocusTo. Extending by key does not call the selection-changing
        // handler.
        if (!IsValidCell(m_selectionAnchor.row, m_selectionAnchor.column)) m_selectionAnchor = m_focus;
        // With single-row selection both corners are the target, so Shift moves the selection
        // instead of extending it.
        SelectCells(m_singleRowSelection ? target : m_selectionAnchor, target, false);
        MoveFocusTo(target);
        return;
    }
    if (!Notify(m_onSelectionChanging, target)) return;
    // As with a press, the handler may have emptied or shortened the grid.
    if (!IsValidCell(target.row, target.column)) return;
    SelectCells(target, target, false);
    m_selectionAnchor = target;
    MoveFocusTo(target);
}

void Grid::SelectAllByKey() {
    // If no valid cell was pressed before, Notify returns true without calling the handler, and
    // everything is still selected.
    if (!Notify(m_onSelectionChanging, m_lastPressed)) return;
    SelectAll();
}

bool Grid::focusNextPrevChild(bool next) {
    if (IsEditing()) {
        // Tab ends the edit and goes no further: returning true tells Qt that the focus change is
        // dealt with, so focus stays in the grid.
        FinishEdit(true);
        return true;
    }
    // Outside list mode Tab moves between the cells, so the grid keeps it.
    if (!m_listMode) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

int Grid::PageRowCount() const {
    const GridViewGeometry geometry = Geometry();
    // Rows may differ in height, so a page is counted from the first visible row and can change as
    // the grid scrolls.
    return geometry.RowsFittingFrom(geometry.VisibleRows().first);
}

bool Grid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Where there is nothing to tell, the tip of the cell the mouse came from is taken down.
        // The event counts as handled either way and does not go on to the base class.
        if (!ShowTitleTip(help->pos(), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    if (event->type() == QEvent::Leave) viewport()->unsetCursor();
    return QAbstractScrollArea::viewportEvent(event);
}

bool Grid::ShowTitleTip(const QPoint& viewportPoint, const QPoint& globalPoint) {
    if (!m_titleTips || IsEditing()) return false;
    const GridCellRef ref = CellAt(viewportPoint);
    const GridCell* cell = CellIfValid(ref.row, ref.column);
    if (!cell) return false;
    // Measured on the whole cell and not its visible part: a text that fits its column gets no tip
    // merely because the edge of the view cuts the cell off.
    const QRect rect = Geometry().CellRect(ref.row, ref.column);
    const int margin = cell->margin >= 0 ? cell->margin : m_style->margin;
    const QString text = m_table->Text(*cell);
    if (!GridCellPainter::Overflows(rect, *cell, text, FontOf(*cell), margin, m_images)) return false;
    // Qt takes the tip down once the mouse leaves the rectangle passed here, so it does not linger
    // over the next cell.
    QToolTip::showText(globalPoint, text, viewport(), Geometry().VisibleCellRect(ref.row, ref.column));
    return true;
}

GridShownText Grid::ShownText(int row, int column) const {
    const GridCell* cell = CellIfValid(row, column);
    if (!cell) return {};
    const GridCellLook look = ScreenLook(*m_style, *cell, m_table->IsFixed(row, column));
    // The room is worked out from the same ScreenLook that PaintArea uses, so margin and lines
    // agree with the cell as drawn.
    const int room = GridCellPainter::TextWidth(m_table->ColumnWidth(column), *cell, look, m_images);
    return GridCellPainter::Shown(m_table->Text(*cell), FontOf(*cell), room, viewport());
}

// --- Editing ------------------------------------------------------------------------------------

void Grid::SetEditable(bool editable) {
    // The open editor goes before the flag changes, and what was typed in it is dropped.
    if (!editable) CancelEdit();
    m_editable = editable;
}

bool Grid::CanEdit(GridCellRef cell) const {
    const GridCell* target = CellIfValid(cell.row, cell.column);
    return m_editable && target && !m_table->IsFixed(cell.row, cell.column) && !(target->state & kCellReadOnly);
}

bool Grid::HitsEditableText(GridCellRef cell, const QPoint& point) const {
    if (cell != m_focus || !CanEdit(cell)) return false;
    const GridCell& target = m_table->Cell(cell.row, cell.column);
    if (!GridTable::HasText(target)) return true;  // an empty cell has no text to miss
    const QRect rect = Geometry().CellRect(cell.row, cell.column);
    const int margin = target.margin >= 0 ? target.margin : m_style->margin;
    // For a left-aligned cell only the text itself counts, so a press beside it selects as usual.
    // With the cell at 100, a margin of 4, no image and a text 30 wide, x from 104 to 134 starts
    // an edit and 135 does not. An image pushes the start right by its width and one more margin.
    // With other alignments the whole cell counts.
    int left = rect.left() + margin;
    const QPixmap image = m_images.Image(target.image);
    if (!image.isNull()) left += image.width() + margin;
    const int width = QFontMetrics(ShownText(cell.row, cell.column).font).horizontalAdvance(m_table->Text(target));
    if (target.alignment & Qt::AlignLeft) return point.x() >= left && point.x() <= left + width;
    return rect.contains(point);
}

bool Grid::EditCell(int row, int column) {
    const QPointer<Grid> alive(this);
    // Ends any other edit first, keeping its text, so two editors never exist together. Its
    // handler may delete the grid or change the cells, so the cell is checked only afterwards.
    FinishEdit(true);
    if (!alive || !CanEdit({row, column})) return false;
    // Has to come before the editor is placed, since scrolling moves the cell's rectangle.
    EnsureVisible(row, column);
    auto* editor = new GridCellEditor(viewport());  // owned by the viewport
    if (m_editInput == GridEditInput::DigitsOnly) editor->AcceptDigitsOnly();
    const GridCell& cell = m_table->Cell(row, column);
    editor->setFont(FontOf(cell));
    editor->setText(m_table->Text(cell));
    editor->selectAll();
    // One pixel short on the right and at the bottom, the sides on which a cell has its lines.
    editor->setGeometry(Geometry().CellRect(row, column).adjusted(0, 0, -1, -1));
    editor->SetFinishedHandler([this](GridCellEditor::End end) {
        // Focus taken by another widget or window is Qt's focus change still under way; a
        // handler that deleted windows inside it would pull them out from under Qt.
        EndEdit(end != GridCellEditor::End::Drop, end == GridCellEditor::End::FocusLost);
    });
    // Set before the editor is shown and focused, so that an event raised by either already finds
    // the edit in place.
    m_editor = editor;
    m_editCell = {row, column};
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // A press elsewhere in the grid then leaves the focus where it is, and the edit ends in the
    // grid's own press handler rather than inside Qt's focus change.
    setFocusProxy(editor);
    return true;
}

void Grid::FinishEdit(bool keepText) { EndEdit(keepText, false); }

// Ends the edit for each of its causes. With `keep` a changed text goes into the table; with
// `later` the handler is told from the event loop instead of from here. Without an editor it does
// nothing, so callers need not ask first.
void Grid::EndEdit(bool keep, bool later) {
    GridCellEditor* editor = m_editor.data();
    if (!editor) return;
    // Forgotten before anything else happens: hiding the editor and moving the focus can lead back
    // here, and the second call then returns at once.
    m_editor = nullptr;
    setFocusProxy(nullptr);
    editor->SetFinishedHandler(nullptr);
    const QString text = editor->text();
    const GridCellRef cell = std::exchange(m_editCell, GridCellRef{});
    // Asked before hide(), which takes the focus away. The grid takes it back only from its own
    // editor, not from a widget the user has moved on to.
    const bool editorHadFocus = editor->hasFocus();
    editor->hide();
    // Out of the grid before anyone hears of the end: the editor may still be inside its own key
    // or focus event, and a handler that deletes the grid must not take the editor with it.
    editor->setParent(nullptr);
    editor->deleteLater();
    if (editorHadFocus) setFocus(Qt::OtherFocusReason);
    RequestRepaint();
    GridCell* target = CellIfValid(cell.row, cell.column);
    // A text left as it was neither marks the cell as modified nor calls the handler.
    if (!keep || !target || m_table->Text(*target) == text) return;
    m_table->SetText(cell.row, cell.column, text);
    target->state |= kCellModified;
    if (later) {
        // Queued on this grid: dropped when the grid is gone before the loop comes round.
        QMetaObject::invokeMethod(
            this, [this, cell] { Notify(m_onEditEnded, cell); }, Qt::QueuedConnection);
        return;
    }
    // Must stay the last step, since the grid may be gone when it returns.
    Notify(m_onEditEnded, cell);
}

void Grid::CancelEdit() { FinishEdit(false); }

// --- Sorting ------------------------------------------------------------------------------------

bool Grid::SortByColumn(int column, bool ascending, const Compare& compare) {
    if (column < 0 || column >= ColumnCount()) return false;
    CancelEdit();
    // Selection and focus are dropped because the rows are about to move. They stay dropped when
    // the sort fails later on.
    ClearSelection();
    SetFocusCell(-1, -1);
    const int first = FixedRowCount();
    const int count = RowCount() - first;
    // The caller's comparison may delete the grid in the middle of the sort; from there on only
    // locals are used until this has been checked.
    const QPointer<Grid> alive(this);
    std::vector<int> order;
    try {
        if (compare) {
            // The caller's comparison may change the grid, so it gets copies of the texts.
            const auto texts = ColumnTexts(*m_table, first, column);
            const Compare call = compare;
            order = GridSort::StableOrder(count, [&](int a, int b) {
                // Descending order swaps the arguments instead of reversing the result, so equal
                // rows keep their sequence both ways: texts b, a, b come out as rows 1, 0, 2
                // ascending and 0, 2, 1 descending.
                return ascending ? call(texts[a], texts[b]) < 0 : call(texts[b], texts[a]) < 0;
            });
        } else if (m_table->TextsAreLent(first, column)) {
            // Nothing touches the cells while their texts are compared where they are kept; the
            // views side by side spare the comparisons a walk through the rows' other cells. UTF-8
            // bytes compare in the order of the characters' code points.
            const auto texts = ColumnBytes(*m_table, first, column);
            order = GridSort::StableOrder(count, [&](int a, int b) {
                return ascending ? texts[a] < texts[b] : texts[b] < texts[a];
            });
        } else {
            // Texts set one by one among them: compared as strings, in the same order.
            const auto texts = ColumnTexts(*m_table, first, column);
            order = GridSort::StableOrder(count, [&](int a, int b) {
                return ascending ? GridSort::Utf8Less(texts[a], texts[b]) : GridSort::Utf8Less(texts[b], texts[a]);
            });
        }
    } catch (...) {
        return false;  // a comparison that throws leaves the rows as they were
    }
    // A comparison may have touched the grid itself; the order then no longer fits its rows.
    if (!alive || RowCount() - first != count) return false;
    m_table->ReorderRows(first, order);
    // Cells the caller's comparison selected may have moved anywhere below the fixed rows.
    if (m_selectedFirstRow < m_selectedEndRow) NoteSelectedRows(first, RowCount());
    RequestRepaint();
    return true;
}

// --- Geometry -----------------------------------------------------------------------------------

GridViewGeometry Grid::Geometry() const {
    // A snapshot of the scroll position and the viewport's size: one kept across a scroll or a
    // resize gives old positions, so it is asked for again each time.
    return GridViewGeometry(*m_table, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                            viewport()->size());
}

QRect Grid::CellRect(int row, int column) const { return Geometry().VisibleCellRect(row, column); }

QRect Grid::CellScreenRect(int row, int column) const {
    const QRect rect = CellRect(row, column);
    // A cell out of view gives an empty rectangle, returned unmapped; callers test isEmpty()
    // before using its position.
    if (rect.isEmpty()) return rect;
    return QRect(viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QRect Grid::ColumnScreenRect(int row, int column) const {
    const QRect rect = CellRect(row, column);
    if (rect.isEmpty()) return rect;
    // The strip has the width of the column's visible part and the full height of the view; the
    // row serves only to find that part.
    const QRect strip(rect.left(), 0, rect.width(), viewport()->height());
    return QRect(viewport()->mapToGlobal(strip.topLeft()), strip.size());
}

QRect Grid::ViewScreenRect() const { return QRect(viewport()->mapToGlobal(QPoint(0, 0)), viewport()->size()); }

GridCellRef Grid::CellAt(const QPoint& viewportPoint) const { return Geometry().CellAt(viewportPoint); }

void Grid::EnsureVisible(int row, int column) {
    if (!IsValidCell(row, column)) return;
    // Before the grid is first shown its viewport has no final size yet; the scroll is redone then.
    if (!isVisible()) m_ensureOnShow = {row, column};
    // The scroll bars cut the values to their ranges, so the ranges must already fit the cells.
    // StructureChanged and resizeEvent see to that.
    const QPoint scroll = Geometry().ScrollToShow(row, column);
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
}

void Grid::Refresh() { RequestRepaint(); }

// Calls nest, and only repaints are held back: scroll bars and editor are still updated at once.
void Grid::SuspendUpdates() { ++m_updateSuspensions; }

void Grid::ResumeUpdates() {
    // A call without a matching SuspendUpdates is ignored. After two suspensions the first resume
    // changes nothing, and the second repaints once, however many requests came in between, or not
    // at all if none did.
    if (m_updateSuspensions == 0 || --m_updateSuspensions > 0) return;
    if (std::exchange(m_repaintPending, false)) viewport()->update();
}

void Grid::RequestRepaint() {
    if (m_updateSuspensions > 0)
        m_repaintPending = true;
    else
        viewport()->update();
}

void Grid::StructureChanged() {
    // The order matters: cells that no longer exist are forgotten first, then the new ranges may
    // move the scroll position, and only then is the editor's place known.
    ForgetCellsOutside();
    UpdateScrollBars();
    PlaceEditor();
    RequestRepaint();
}

void Grid::ForgetCellsOutside() {
    for (GridCellRef* cell : {&m_focus, &m_selectionAnchor, &m_pendingEdit, &m_ensureOnShow}) {
        if (cell->IsSet() && !IsValidCell(cell->row, cell->column)) *cell = {};
    }
}

void Grid::UpdateScrollBars() {
    // Taken from ViewSize and not from the viewport, because setting a range can itself show or
    // hide a bar and so change the viewport.
    const QSize size = ViewSize();
    const GridViewGeometry geometry = Geometry();
    // With 500 pixels of rows in a view of 200 the range is 0 to 300, so the last position shows
    // the last row at the bottom. Cells that fit give 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, m_table->TotalHeight() - size.height()));
    // The fixed rows do not scroll, so a page is what is left under them: 179 of 200 pixels with
    // one fixed row of 21. The floor of 1 covers fixed rows that fill the view.
    verticalScrollBar()->setPageStep(std::max(1, size.height() - geometry.FixedHeight()));
    verticalScrollBar()->setSingleStep(m_defaultRowHeight);
    horizontalScrollBar()->setRange(0, std::max(0, m_table->TotalWidth() - size.width()));
    horizontalScrollBar()->setPageStep(std::max(1, size.width() - geometry.FixedWidth()));
    horizontalScrollBar()->setSingleStep(std::max(1, m_defaultColumnWidth / 4));
}

void Grid::PlaceEditor() {
    if (GridCellEditor* editor = m_editor.data())
        editor->setGeometry(Geometry().CellRect(m_editCell.row, m_editCell.column).adjusted(0, 0, -1, -1));
}

void Grid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The ranges are renewed before the postponed scroll, which the old ones could cut short.
    UpdateScrollBars();
    PlaceEditor();
    if (m_ensureOnShow.IsSet()) {
        // Taken out before the call, because EnsureVisible notes the cell again while the grid is
        // still hidden.
        const GridCellRef cell = std::exchange(m_ensureOnShow, GridCellRef{});
        EnsureVisible(cell.row, cell.column);
    }
}

void Grid::scrollContentsBy(int /*dx*/, int /*dy*/) {
    PlaceEditor();
    // The whole viewport is redrawn instead of its pixels being shifted, since the fixed rows and
    // columns stay in place while the rest moves.
    RequestRepaint();
}

// --- Painting -----------------------------------------------------------------------------------

void Grid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), m_style->gridBackground);
    const GridViewGeometry geometry = Geometry();
    const auto [firstRow, endRow] = geometry.VisibleRows();
    const auto [firstColumn, endColumn] = geometry.VisibleColumns();
    const int fixedRows = FixedRowCount();
    const int fixedColumns = FixedColumnCount();
    const QRect scrolling = geometry.ScrollingArea();
    const int fixedWidth = geometry.FixedWidth();
    const int fixedHeight = geometry.FixedHeight();
    const QRect clip = event->rect();

    // The view is painted as four areas: the scrolling cells, the fixed rows that move sideways
    // only, the fixed columns that move up and down only, and the corner that never moves. Each is
    // clipped to its own part, so a half-scrolled cell does not run over the fixed ones.
    PaintArea(painter, firstRow, endRow, firstColumn, endColumn, scrolling.intersected(clip));
    PaintArea(painter, 0, fixedRows, firstColumn, endColumn,
              QRect(fixedWidth, 0, scrolling.width(), fixedHeight).intersected(clip));
    PaintArea(painter, firstRow, endRow, 0, fixedColumns,
              QRect(0, fixedHeight, fixedWidth, scrolling.height()).intersected(clip));
    PaintArea(painter, 0, fixedRows, 0, fixedColumns, QRect(0, 0, fixedWidth, fixedHeight).intersected(clip));
}

void Grid::PaintArea(QPainter& painter, int firstRow, int endRow, int firstColumn, int endColumn,
                     const QRect& clip) const {
    if (clip.isEmpty() || firstRow >= endRow || firstColumn >= endColumn) return;
    painter.setClipRect(clip);
    const GridViewGeometry geometry = Geometry();
    // The frame marks where keys will go, so it is left out while another widget has the focus or
    // an editor lies over the cell.
    const bool showFocus = m_style->focusFrame && hasFocus() && !IsEditing();
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const QRect rect = geometry.CellRect(row, column);
            // Hidden rows and columns have empty rectangles. Cells outside the clip are passed
            // over before their text is fetched, so a small repaint decodes few texts.
            if (rect.isEmpty() || !rect.intersects(clip)) continue;
            const GridCell& cell = m_table->Cell(row, column);
            GridCellLook look = ScreenLook(*m_style, cell, m_table->IsFixed(row, column));
            look.font = FontOf(cell);
            look.focusFrame = showFocus && m_focus == GridCellRef{row, column};
            GridCellPainter::Paint(painter, rect, cell, m_table->Text(cell), look, m_images);
        }
    }
    painter.setClipping(false);
}

// --- Printing -----------------------------------------------------------------------------------

bool Grid::Print(QPagedPaintDevice& device, const GridPrintLayout& layout) const {
    // The printer gets the table, style and images but no scroll position or viewport, so what is
    // in view plays no part.
    GridPrinter printer(*m_table, *m_style, m_images, layout);
    return printer.Print(device);
}

std::vector<GridPrintedText> Grid::PrintedCaptions(const GridPrintLayout& layout) const {
    // Built from the same inputs as in Print, so the captions belong to the same layout without a
    // device being needed.
    GridPrinter printer(*m_table, *m_style, m_images, layout);
    return printer.Captions();
}

}  // namespace platform
