// The query fillers of CScreenHelper: SQL in, the values of the rows into combo boxes, grids,
// strings and picture controls of the helper's window.
#include <QSize>
#include <algorithm>
#include <string_view>

#include "framework/CAppContext.h"
#include "framework/CBeltSizeOrder.h"
#include "framework/CDatabaseMessage.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/FileSystem.h"
#include "platform/PictureControl.h"
#include "platform/WaitCursor.h"
#include "platform/grid/Grid.h"

namespace {

using Result = CRecordTable;
using platform::Grid;

const char kPartPictureFolder[] = "Immagini Tenditori\\";
const QSize kThumbnailSize(230, 230);
const platform::GridRgb kFillerLineColour = 0xDCDCDC;

// Images of the parts grid's image list.
const int kMagnifierImage = 0;
const int kArrowImage = 4;
const int kStackedWindowsImage = 5;

// Widths of the icon columns' neighbours, counted from the column width.
const int kPartsWidthCut[] = {0, 30, 15, 55, 0, 20, 70, 25, 70, 45, 45, 0, 0};
const bool kPartsIconColumn[] = {true, false, false, false, true, false, false, false, false, false, false, true, true};
// A parts row as the vehicle screens' detail query returns it: nine texts (function, note, code,
// size, profile, barcode and the three kit codes), the component's original-equipment flag, then
// the flag fields (the kit's OE references, the drawing). The OE icon stands between the third
// and the fourth text, so the texts after it are shifted by the extra-flag columns.
const int kLeadingTexts = 3;
const int kTextValues = 9;
const int kComponentOeValue = 9;
const int kFirstFlagValue = 10;
const int kComponentOeColumn = 4;
// A list row holds at most two texts besides its flags; a row with more is a parts row.
const int kMinPartsTexts = 3;
// Where the OE icon's images start: with the vehicle screens' arrow and extra-flag column this
// is image 0 (the magnifier) or, off, its grey twin nExtra images on.
const int kComponentOeImageBase = 2;
// A parts row's entries in the returned flags: OE references of the component, of the kit, and
// a drawing (or a kit row, whose last icon opens the kit screen).
enum PartsFlagEntry { kComponentOeEntry = 0, kKitOeEntry = 1, kDrawingOrKitEntry = 2 };
// A list row's entries: its first flag field and the later ones.
enum ListFlagEntry { kListFirstFlagEntry = 0, kListLaterFlagEntry = 1 };

const int kIconRowWidths[] = {180, 180, 175, 145, 0, 0};
const int kIconGridWidths[] = {0, 285, 110, 110, 110};  // column 0 takes the icon width
const int kColumnGridWidth = 136;

// The result of one statement, taken from the database object so that the grids share its texts;
// no rows when it failed or there is no connection. A statement the driver refused is said at once.
Result RunQuery(CAccessDatabase& db, const QString& sql, bool bFilter) {
    if (db.ExecuteQuery(sql, bFilter)) return db.TakeResult();
    CDatabaseMessage::Show(db.GetFailure());
    return {};
}

// A flag is off only for the exact text "0"; a value the row does not have is off too.
bool IsOn(const Result& result, int row, int k) {
    return k >= 0 && k < result.GetColumnCount() && result.GetBytes(row, k) != "0";
}

// The values of a result shown in a grid's cells, given to the grid once and shared with it
// rather than copied into each cell. Made once the grid has its rows and columns.
class SharedValues {
public:
    SharedValues(Grid& grid, const Result& result)
        : m_grid(grid), m_result(result), m_source(grid.AddTextSource(result.GetSharedValues())) {}

    // Values k, k + 1, ... of the row into `count` cells from `column` on; a value the row does
    // not have leaves its cell empty.
    void Show(int row, int column, int k, int count = 1) const {
        if (count <= 0) return;
        const int inside = std::clamp(m_result.GetColumnCount() - k, 0, count);
        if (k >= 0 && inside > 0) m_grid.LendCellTexts(row, column, m_source, m_result.IndexOf(row, k), inside);
        for (int i = inside; i < count; ++i) m_grid.SetCellText(row, column + i, QString());
    }

private:
    Grid& m_grid;
    const Result& m_result;
    platform::GridTextSource m_source;
};

void SetImageCell(Grid& grid, int row, int column, int image, bool link) {
    grid.SetCellImage(row, column, std::max(image, -1));
    grid.SetCellLink(row, column, link);
}

platform::ComboBox* FindCombo(QWidget* parent, int id) {
    const auto* dialog = qobject_cast<const platform::Dialog*>(parent);
    return dialog ? dialog->ControlAs<platform::ComboBox>(id) : nullptr;
}

// Painting stays off while a list is refilled, and comes back on every way out.
class ComboRefill {
public:
    explicit ComboRefill(platform::ComboBox& combo) : m_combo(combo) {
        m_combo.SetRedraw(false);
        m_combo.ResetContent();
    }
    ~ComboRefill() { m_combo.SetRedraw(true); }
    ComboRefill(const ComboRefill&) = delete;
    ComboRefill& operator=(const ComboRefill&) = delete;

    void Add(const QStringList& values) {
        m_combo.AddStrings(values);
        m_combo.SetCurSel(0);
    }

private:
    platform::ComboBox& m_combo;
};

// The arguments of FillResultsGrid that shape the grid.
struct ResultsShape {
    int colWidth = 0;
    int extra = 0;
    int iconWidth = 0;
    int flagFields = 0;
    int extraFlags = 0;
    bool iconColumn = false;

    int IconOffset() const { return iconColumn ? 1 : 0; }
    int Stride() const { return std::max(flagFields + extraFlags, 0); }
};

// The flags of one grid row inside the returned array; entries beyond the row's share are
// dropped, so that no shape of arguments writes outside the array.
class RowFlags {
public:
    RowFlags(std::vector<unsigned char>& flags, int row, int stride)
        : m_flags(flags), m_first(static_cast<size_t>(row) * stride), m_stride(stride) {}
    void Set(int entry, bool on) {
        if (entry < m_stride) m_flags[m_first + static_cast<size_t>(entry)] = on ? 1 : 0;
    }

private:
    std::vector<unsigned char>& m_flags;
    size_t m_first;
    int m_stride;
};

// The images and links of the flag value columns after the first flag: the window (image k)
// when on, the stacked windows of a kit row (its last icon opens the kit screen) or the grey
// window otherwise.
void SetLaterFlagCell(Grid& grid, int row, int column, int k, bool on, bool kit, const ResultsShape& shape,
                      RowFlags& flags, int entry) {
    if (on)
        SetImageCell(grid, row, column, k, true);
    else if (kit)
        SetImageCell(grid, row, column, kStackedWindowsImage, true);
    else
        SetImageCell(grid, row, column, k + shape.extra, false);
    flags.Set(entry, on || kit);
}

void SetFirstFlagCell(Grid& grid, int row, int column, bool on, const ResultsShape& shape, RowFlags& flags, int entry) {
    SetImageCell(grid, row, column, on ? kMagnifierImage : shape.extra, on);
    flags.Set(entry, on);
}

// The arrow that opens the part's own screen; true for a kit row (its function names a kit).
bool SetArrowCell(Grid& grid, int row, const Result& result, const ResultsShape& shape) {
    if (!shape.iconColumn) return false;
    SetImageCell(grid, row, 0, kArrowImage, true);
    return result.GetBytes(row, 0).find("KIT") != std::string_view::npos;
}

// The thirteen-column parts grid of the vehicle screens.
void FillPartsLayout(Grid& grid, const Result& rows, const ResultsShape& shape, std::vector<unsigned char>& flags) {
    const int arrow = shape.IconOffset();
    const int shift = arrow + shape.extraFlags;  // columns before a text or flag after the OE icon
    grid.SetColumnCount(std::max(arrow + shape.extra + shape.extraFlags + kTextValues, 0));
    grid.SetRowCount(rows.GetRowCount());
    for (int column = 0; column < static_cast<int>(std::size(kPartsWidthCut)); ++column) {
        const int width = kPartsIconColumn[column] ? shape.iconWidth : shape.colWidth - kPartsWidthCut[column];
        grid.SetColumnWidth(column, std::max(width, 0));
    }
    const SharedValues values(grid, rows);
    for (int r = 0; r < rows.GetRowCount(); ++r) {
        RowFlags rowFlags(flags, r, shape.Stride());
        const bool kit = SetArrowCell(grid, r, rows, shape);
        values.Show(r, arrow, 0, kLeadingTexts);
        values.Show(r, shift + kLeadingTexts, kLeadingTexts, kTextValues - kLeadingTexts);
        const bool oe = IsOn(rows, r, kComponentOeValue);
        const int oeImage = kComponentOeImageBase - shift;
        SetImageCell(grid, r, kComponentOeColumn, oe ? oeImage : shape.extra + oeImage, oe);
        rowFlags.Set(kComponentOeEntry, oe);
        for (int k = 0; k < shape.flagFields; ++k) {
            const int column = shift + kTextValues + k;
            const bool on = IsOn(rows, r, kFirstFlagValue + k);
            if (k == 0)
                SetFirstFlagCell(grid, r, column, on, shape, rowFlags, kKitOeEntry);
            else
                SetLaterFlagCell(grid, r, column, k, on, kit, shape, rowFlags, kDrawingOrKitEntry);
        }
    }
}

// A list of at most two texts per row followed by their flags.
void FillListLayout(Grid& grid, const Result& rows, int texts, const ResultsShape& shape,
                    std::vector<unsigned char>& flags) {
    const int arrow = shape.IconOffset();
    const int columns = std::max(shape.extra + texts + arrow, 0);
    grid.SetColumnCount(columns);
    grid.SetRowCount(rows.GetRowCount());
    for (int column = 0; column < columns; ++column)
        grid.SetColumnWidth(column, column >= arrow && column < arrow + texts ? shape.colWidth : shape.iconWidth);
    const SharedValues values(grid, rows);
    for (int r = 0; r < rows.GetRowCount(); ++r) {
        RowFlags rowFlags(flags, r, shape.Stride());
        const bool kit = SetArrowCell(grid, r, rows, shape);
        values.Show(r, arrow, 0, texts);
        for (int k = 0; k < shape.flagFields; ++k) {
            const int column = arrow + texts + k;
            const bool on = IsOn(rows, r, texts + k);
            if (k == 0)
                SetFirstFlagCell(grid, r, column, on, shape, rowFlags, kListFirstFlagEntry);
            else
                SetLaterFlagCell(grid, r, column, k, on, kit, shape, rowFlags, kListLaterFlagEntry);
        }
    }
}

void FillSingleStage(Grid& grid, const Result& rows, const ResultsShape& shape) {
    if (rows.IsEmpty()) return;
    const int columns = std::max(rows.GetColumnCount() + shape.extra, 0);
    // Columns first: every row is then made with its cells at once.
    grid.SetColumnCount(columns);
    grid.SetRowCount(rows.GetRowCount());
    for (int column = 0; column < columns; ++column)
        grid.SetColumnWidth(column, column == 0 && shape.iconColumn ? shape.iconWidth : shape.colWidth);
    const int first = shape.IconOffset();
    const SharedValues values(grid, rows);
    for (int r = 0; r < rows.GetRowCount(); ++r) {
        if (shape.iconColumn) SetImageCell(grid, r, 0, r, true);
        values.Show(r, first, 0, columns - first);
    }
}

QStringList FirstColumn(const Result& result) {
    QStringList values;
    values.reserve(result.GetRowCount());
    for (int row = 0; row < result.GetRowCount(); ++row) values.append(result.GetValue(row, 0));
    return values;
}

void RefreshAndExpand(Grid& grid) {
    grid.Refresh();
    grid.ExpandColumnsToFit();
}

}  // namespace

void CScreenHelper::FillCombo(int nComboId, const QString& sql, bool bFilter) {
    const platform::WaitCursor wait;
    platform::ComboBox* combo = FindCombo(m_pParent, nComboId);
    if (!combo) return;
    ComboRefill refill(*combo);
    const Result result = RunQuery(m_db, sql, bFilter);
    refill.Add(result.GetValues());
}

void CScreenHelper::FillComboSorted(int nComboId, const QString& sql, bool bFilter) {
    const platform::WaitCursor wait;
    platform::ComboBox* combo = FindCombo(m_pParent, nComboId);
    if (!combo) return;
    ComboRefill refill(*combo);
    refill.Add(CBeltSizeOrder::Sorted(FirstColumn(RunQuery(m_db, sql, bFilter))));
}

QString CScreenHelper::QueryValue(const QString& sql, bool bFilter) {
    const platform::WaitCursor wait;
    const Result result = RunQuery(m_db, sql, bFilter);
    return result.IsEmpty() ? QStringLiteral("0") : result.GetValue(0, 0);
}

QStringList CScreenHelper::QueryList(const QString& sql) { return FirstColumn(RunQuery(m_db, sql, true)); }

QStringList CScreenHelper::QueryRow(const QString& sql, bool bFilter) {
    return RunQuery(m_db, sql, bFilter).GetRowValues(0);
}

void CScreenHelper::FillGridIcons(const QString& sql, platform::Grid* pGrid, int nExtraCols, int nIconWidth) {
    const platform::WaitCursor wait;
    if (!pGrid) return;
    const platform::Grid::UpdateSuspension batch(*pGrid);
    pGrid->Clear();
    const Result rows = RunQuery(m_db, sql, true);
    if (!rows.IsEmpty()) {
        const int columns = std::max(nExtraCols + 4, 0);
        pGrid->SetRowCount(rows.GetRowCount());
        pGrid->SetColumnCount(columns);
        pGrid->SetColumnWidth(0, nIconWidth);
        for (int column = 1; column < static_cast<int>(std::size(kIconGridWidths)); ++column)
            pGrid->SetColumnWidth(column, kIconGridWidths[column]);
        const SharedValues values(*pGrid, rows);
        for (int r = 0; r < rows.GetRowCount(); ++r) {
            SetImageCell(*pGrid, r, 0, 0, true);
            values.Show(r, 1, 0, columns - 1);
        }
    }
    pGrid->Refresh();
}

void CScreenHelper::FillGridIconRow(const QString& sql, platform::Grid* pGrid, int nCols) {
    const platform::WaitCursor wait;
    if (!pGrid) return;
    const platform::Grid::UpdateSuspension batch(*pGrid);
    pGrid->Clear();
    const Result rows = RunQuery(m_db, sql, true);
    if (!rows.IsEmpty()) {
        pGrid->SetRowCount(1);
        pGrid->SetColumnCount(std::max(nCols, 0));
        for (int column = 0; column < static_cast<int>(std::size(kIconRowWidths)); ++column)
            pGrid->SetColumnWidth(column, kIconRowWidths[column]);
        // A picture beyond the last column has no cell and is left out.
        const int pictures = std::min(rows.GetRowCount(), pGrid->ColumnCount());
        for (int i = 0; i < pictures; ++i) SetImageCell(*pGrid, 0, i, 0, true);
        pGrid->SetGridLineColour(kFillerLineColour);
        pGrid->ExpandColumnsToFit();
    }
    pGrid->Refresh();
}

void CScreenHelper::FillGridColumn(const QString& sql, platform::Grid* pGrid, int nRows) {
    const platform::WaitCursor wait;
    if (!pGrid) return;
    const platform::Grid::UpdateSuspension batch(*pGrid);
    pGrid->Clear();
    const Result rows = RunQuery(m_db, sql, true);
    if (!rows.IsEmpty()) {
        pGrid->SetRowCount(std::max(nRows, 0));
        pGrid->SetColumnCount(1);
        pGrid->SetColumnWidth(0, kColumnGridWidth);
        for (int r = 0; r < pGrid->RowCount(); ++r) pGrid->SetCellText(r, 0, rows.GetValue(0, r));
        pGrid->SetGridLineColour(kFillerLineColour);
    }
    pGrid->Refresh();
}

std::optional<std::vector<unsigned char>> CScreenHelper::FillResultsGrid(const QString& sql, platform::Grid* pGrid,
                                                                         int nColWidth, int nExtra, int nIconWidth,
                                                                         const QString& detailSql, int nFlagFields,
                                                                         bool bIconColumn, int nExtraFlags,
                                                                         bool bFilter) {
    const platform::WaitCursor wait;
    if (!pGrid) return std::nullopt;
    const platform::Grid::UpdateSuspension batch(*pGrid);
    const ResultsShape shape{nColWidth, nExtra, nIconWidth, nFlagFields, nExtraFlags, bIconColumn};
    pGrid->Clear();
    const Result first = RunQuery(m_db, sql, bFilter);
    if (detailSql.isEmpty()) {
        FillSingleStage(*pGrid, first, shape);
        RefreshAndExpand(*pGrid);
        return std::nullopt;
    }
    if (first.IsEmpty()) {
        RefreshAndExpand(*pGrid);
        return std::nullopt;
    }
    // Only the first row of the first query counts: the screens look up one vehicle.
    const QString key = first.GetValue(0, 0);
    const Result rows = RunQuery(m_db, detailSql + CAppContext::EscapeSqlLiteral(key) + QLatin1Char('\''), bFilter);
    if (rows.IsEmpty()) {
        RefreshAndExpand(*pGrid);
        return std::nullopt;
    }
    std::vector<unsigned char> flags(static_cast<size_t>(rows.GetRowCount()) * static_cast<size_t>(shape.Stride()), 0);
    // The layouts set the columns, then the rows, so that every row is made with its cells at once.
    const int texts = rows.GetColumnCount() - nFlagFields;
    if (texts >= kMinPartsTexts)
        FillPartsLayout(*pGrid, rows, shape, flags);
    else
        FillListLayout(*pGrid, rows, texts, shape, flags);
    return flags;
}

void CScreenHelper::ShowImage(const QString& code, const QString& folder, int nId, bool bThumbnail) {
    const auto* dialog = qobject_cast<const platform::Dialog*>(m_pParent);
    platform::PictureControl* picture = dialog ? dialog->ControlAs<platform::PictureControl>(nId) : nullptr;
    if (!picture) return;
    // A name from the database that points out of the picture folder counts as a missing picture.
    if (!platform::FileSystem::IsSafeName(code)) {
        picture->Clear();
        return;
    }
    const bool part = folder == QLatin1String(kPartPictureFolder);
    const QString name = part ? folder + code + QStringLiteral(".bmp")
                              : folder + QStringLiteral("immagine kit ") + code + QStringLiteral(".bmp");
    const QSize stretch = !part && bThumbnail ? kThumbnailSize : QSize();
    picture->LoadFile(platform::FileSystem::Resolve(name), stretch);
}
