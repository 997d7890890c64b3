#pragma once
#include <QAbstractScrollArea>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/grid/GridCellPainter.h"
#include "platform/grid/GridPrintLayout.h"
#include "platform/grid/GridTexts.h"
#include "platform/grid/GridTypes.h"
#include "platform/grid/ImageList.h"

class QPagedPaintDevice;

namespace platform {

class GridCellEditor;
class GridTable;
class GridViewGeometry;
struct GridCell;
struct GridStyle;

// The result grid: rows and columns of cells holding text and an image, with per-cell state,
// colours and fonts, optional fixed rows and columns, selection by cell or by row, keyboard
// moves, in-place editing, title tips, sorting and printing in pages. Only the visible cells are
// drawn; no cell is a widget.
//
// Notifications are plain callbacks and are made only for cells inside the grid. A handler may
// refill or clear the grid, or delete the grid's window, from inside its notification: the grid
// checks that it still exists and that the cell is still there before it goes on.
class Grid : public QAbstractScrollArea {
    Q_OBJECT

public:
    using CellHandler = std::function<void(int row, int column)>;
    // Three-way comparison of two cell texts: negative, zero or positive.
    using Compare = std::function<int(const QString& a, const QString& b)>;

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // --- Rows and columns. Counts change at the end; new cells are empty.
    int RowCount() const;
    int ColumnCount() const;
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    int FixedRowCount() const;
    int FixedColumnCount() const;
    void SetFixedRowCount(int rows);
    void SetFixedColumnCount(int columns);
    // Inserts a row before `before` (-1 or past the end: appends) with `firstText` in column 0;
    // returns the new row's index.
    int InsertRow(const QString& firstText = QString(), int before = -1);
    // Inserts `count` empty rows before `before` (-1 or past the end: appends) with one layout
    // pass, so filling a grid this way takes time in proportion to its rows; returns the index of
    // the first new row.
    int InsertRows(int count, int before = -1);
    bool DeleteRow(int row);
    // No rows, no columns, no selection, no focus cell.
    void Clear();
    bool IsValidCell(int row, int column) const;

    // --- Sizes in pixels. A column of width 0 is hidden and cannot be clicked.
    bool SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;  // -1 for a column that does not exist
    bool SetRowHeight(int row, int height);
    int RowHeight(int row) const;  // -1 for a row that does not exist
    // Sizes given to rows and columns made from now on.
    void SetDefaultRowHeight(int height);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultColumnWidth(int width);
    // Spreads the spare client width over the columns of non-zero width.
    void ExpandColumnsToFit();
    // Off, the grid never shows a scroll bar, however many rows and columns it holds: for a grid
    // whose few cells fill it and would be covered by one. On by default, each bar shown as needed.
    void SetScrollBarsShown(bool shown);

    // --- Cells. Setters return false for a cell that does not exist.
    bool SetCellText(int row, int column, QString text);
    QString CellText(int row, int column) const;  // empty for a cell that does not exist
    // A result shown whole: given once, its values are shared by the cells that show them rather
    // than copied into each. The source is good until the grid is cleared or emptied, or eight
    // more results are given; a source past that shows nothing, never another result's values.
    GridTextSource AddTextSource(std::shared_ptr<const Utf8Values> values);
    // Shows values index, index + 1, ... of the source in `count` cells of the row from `column`
    // on; a source or index the grid does not have shows nothing. False, and nothing changed,
    // when one of the cells does not exist.
    bool LendCellTexts(int row, int column, GridTextSource source, size_t index, int count = 1);
    bool SetCellImage(int row, int column, int image);
    int CellImage(int row, int column) const;  // -1 when none
    bool SetCellLink(int row, int column, bool link);
    bool IsCellLink(int row, int column) const;
    // Replaces the state bits (GridCellState); the selection follows the selected bit.
    bool SetCellState(int row, int column, unsigned state);
    unsigned CellState(int row, int column) const;
    bool SetCellBackground(int row, int column, GridRgb colour);
    std::optional<GridRgb> CellBackground(int row, int column) const;  // none: the default
    bool SetCellForeground(int row, int column, GridRgb colour);
    std::optional<GridRgb> CellForeground(int row, int column) const;
    bool SetCellFont(int row, int column, const GridFont& font);
    GridFont CellFont(int row, int column) const;  // the font the cell is drawn in
    bool SetCellAlignment(int row, int column, Qt::Alignment alignment);
    bool SetCellMargin(int row, int column, int margin);
    bool SetCellData(int row, int column, qint64 data);
    qint64 CellData(int row, int column) const;

    // --- Look.
    void SetImageList(const ImageList& images);
    const ImageList& Images() const { return m_images; }
    void SetGridLines(GridLines lines);
    void SetGridLineColour(GridRgb colour);
    void SetGridBackground(GridRgb colour);  // the area beyond the cells
    void SetDefaultCellBackground(GridRgb colour);
    void SetFixedCellBackground(GridRgb colour);
    void SetDefaultFont(const GridFont& font);
    void SetFocusFrame(bool show);
    // A tooltip with the whole text of a cell whose text does not fit; on by default.
    void SetTitleTips(bool enabled);
    // The hand pointer over link cells with an image and over cells whose text contains one of
    // the markers (case counts); on by default, with no markers.
    void SetLinkCursor(bool enabled);
    void SetLinkTextMarkers(const QStringList& markers);
    bool ShowsLinkCursor(int row, int column) const;

    // --- Selection and focus.
    // In list mode a click or key selects the whole row, and Left, Right and Tab move nothing.
    void SetListMode(bool listMode);
    void SetSingleRowSelection(bool single);
    // Switched off, no cell can be selected; the focus cell still moves and notifies.
    void SetSelectionEnabled(bool enabled);
    void SetFocusCell(int row, int column);  // -1, -1 removes the focus cell
    GridCellRef FocusCell() const { return m_focus; }
    void ClearSelection();
    void SelectAll();
    bool IsCellSelected(int row, int column) const;
    std::vector<int> SelectedRows() const;

    // --- In-place editing of cells that are not read-only, in an editable grid.
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }
    void SetEditInput(GridEditInput input) { m_editInput = input; }
    bool EditCell(int row, int column);
    bool IsEditing() const { return !m_editor.isNull(); }
    // Ends the edit under way, if any. With keepText the typed text is stored and, when it
    // differs from the cell's, the end-of-edit handler runs before this returns; otherwise the
    // typed text is dropped and nobody is told.
    void FinishEdit(bool keepText);

    // --- Sorting. Rows below the fixed rows are reordered by the texts of one column, stably;
    // the default comparison is byte-wise on UTF-8 (case counts, "10" before "9"). Any comparison
    // is safe, even an inconsistent one. Selection and focus are cleared first.
    bool SortByColumn(int column, bool ascending, const Compare& compare = Compare());

    // --- Geometry.
    // The cell's rectangle in viewport coordinates; empty when the cell is not in view.
    QRect CellRect(int row, int column) const;
    QRect CellScreenRect(int row, int column) const;
    // The cell's text as the screen draws it, in the font it is drawn in (empty out of range).
    GridShownText ShownText(int row, int column) const;
    // The visible strip of the cell's column from the top to the bottom of the view, in screen
    // coordinates; empty when the cell is not in view.
    QRect ColumnScreenRect(int row, int column) const;
    // The view that shows the cells, in screen coordinates.
    QRect ViewScreenRect() const;
    GridCellRef CellAt(const QPoint& viewportPoint) const;
    void EnsureVisible(int row, int column);
    void Refresh();

    // --- Batches of changes. While updates are suspended (suspensions nest) no change asks for
    // a repaint, so a filler writing thousands of cells never shows a half-filled grid; the
    // outermost resume asks for one repaint when anything changed.
    void SuspendUpdates();
    void ResumeUpdates();
    // Updates suspended for a scope; safe when the grid is deleted inside it.
    class UpdateSuspension {
    public:
        explicit UpdateSuspension(Grid& grid) : m_grid(&grid) { grid.SuspendUpdates(); }
        ~UpdateSuspension() {
            if (m_grid) m_grid->ResumeUpdates();
        }
        UpdateSuspension(const UpdateSuspension&) = delete;
        UpdateSuspension& operator=(const UpdateSuspension&) = delete;

    private:
        QPointer<Grid> m_grid;
    };

    // --- Notifications.
    // Before the selection changes: once per press of the left button on a cell (not the press
    // that starts an edit), once per key that moves the focus cell to another cell, and once for
    // Select All with the cell last pressed. Never for a cell outside the grid.
    void SetSelectionChangingHandler(CellHandler handler) { m_onSelectionChanging = std::move(handler); }
    // The second press of a double click on a cell.
    void SetDoubleClickHandler(CellHandler handler) { m_onDoubleClick = std::move(handler); }
    // An in-place edit ended with a changed text, after the text was stored. When the edit ended
    // because another widget or window took the focus, the call comes on the next turn of the
    // event loop, so that its handler may close windows without cutting into Qt's focus change.
    void SetEditEndedHandler(CellHandler handler) { m_onEditEnded = std::move(handler); }

    // --- Printing in pages on a device the caller set up (through the printer service, so a
    // test prints to PDF); true when pages were printed.
    bool Print(QPagedPaintDevice& device, const GridPrintLayout& layout) const;
    // The column captions as Print would put them on paper.
    std::vector<GridPrintedText> PrintedCaptions(const GridPrintLayout& layout) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    GridViewGeometry Geometry() const;
    const GridCell* CellIfValid(int row, int column) const;
    GridCell* CellIfValid(int row, int column);
    QFont FontOf(const GridCell& cell) const;
    const QFont& MadeCellFont(const GridFont& font);
    void StructureChanged();
    // Every change's repaint request, held back while updates are suspended.
    void RequestRepaint();
    void UpdateScrollBars();
    int ClientWidth() const;
    QSize ViewSize() const;
    void ForgetCellsOutside();

    // Runs a handler for a cell inside the grid; false when the grid was destroyed meanwhile.
    bool Notify(const CellHandler& handler, GridCellRef cell);
    void PressCell(GridCellRef cell, Qt::KeyboardModifiers modifiers);
    void MoveFocusByKey(GridCellRef target, bool extend);
    void SelectAllByKey();
    void MoveFocusTo(GridCellRef cell);
    void SelectCells(GridCellRef from, GridCellRef to, bool keepOthers);
    void ToggleCell(GridCellRef cell);
    void SetSelectedBit(GridCellRef cell, bool selected);
    void NoteSelectedRows(int first, int end);
    bool HitsEditableText(GridCellRef cell, const QPoint& point) const;
    bool CanEdit(GridCellRef cell) const;
    // Ends the edit; with `later` the notification waits for the next turn of the event loop.
    void EndEdit(bool keep, bool later);
    void CancelEdit();
    void PlaceEditor();
    bool ShowTitleTip(const QPoint& viewportPoint, const QPoint& globalPoint);
    void UpdateCursor(const QPoint& viewportPoint);
    int PageRowCount() const;

    void PaintArea(QPainter& painter, int firstRow, int endRow, int firstColumn, int endColumn,
                   const QRect& clip) const;

    std::unique_ptr<GridTable> m_table;
    std::unique_ptr<GridStyle> m_style;
    ImageList m_images;
    QPointer<GridCellEditor> m_editor;
    GridCellRef m_editCell;
    GridCellRef m_focus;
    GridCellRef m_lastPressed;
    GridCellRef m_selectionAnchor;
    GridCellRef m_pendingEdit;
    // Every selected cell lies in the rows m_selectedFirstRow .. m_selectedEndRow - 1 (the range
    // may be wider), so that clearing the selection visits those rows only: a sort and most
    // clicks clear it in a grid of tens of thousands of rows.
    int m_selectedFirstRow = 0;
    int m_selectedEndRow = 0;
    GridCellRef m_ensureOnShow;
    QPoint m_pressPoint;
    QStringList m_linkMarkers;
    CellHandler m_onSelectionChanging;
    CellHandler m_onDoubleClick;
    CellHandler m_onEditEnded;
    // The fonts SetCellFont made, each from a description and the grid's font it was made over.
    // Cells point at them, so they live as long as the grid; there are as many as distinct fonts.
    struct MadeFont {
        GridFont description;
        QFont base;
        QFont made;
    };
    std::vector<std::unique_ptr<MadeFont>> m_cellFonts;
    const MadeFont* m_lastCellFont = nullptr;
    int m_updateSuspensions = 0;
    bool m_repaintPending = false;
    int m_defaultRowHeight = 21;
    int m_defaultColumnWidth = 72;
    GridEditInput m_editInput = GridEditInput::AnyText;
    bool m_listMode = false;
    bool m_singleRowSelection = false;
    bool m_selectionEnabled = true;
    bool m_editable = false;
    bool m_titleTips = true;
    bool m_linkCursor = true;
};

}  // namespace platform
