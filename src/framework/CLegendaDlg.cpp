#include "framework/CLegendaDlg.h"

#include "framework/CAppContext.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"
#include "platform/ScreenMetrics.h"
#include "platform/WaitCursor.h"
#include "platform/grid/Grid.h"
#include "platform/grid/ImageList.h"

namespace {

const int kBandBitmap = 187;
const int kIconStrip = 250;
const int kIconWidth = 80;
const platform::GridRgb kWhite = 0xFFFFFF;
const COLORREF kTitleColour = 0xFFFFFF;
const int kTitleHeight = 14;
const int kIconRowHeight = 28;
const QPoint kOtherResolutionOrigin(244, 226);
const int kDesignDpi = 96;

// The window holds both grids side by side under the title band.
platform::DialogTemplate LegendTemplate() {
    platform::DialogTemplate legend;
    legend.id = CLegendaDlg::kTemplateId;
    legend.units = platform::Units::Pixels;
    legend.size = QSize(534, 263);
    return legend;
}

}  // namespace

CLegendaDlg::CLegendaDlg(QWidget* pParent) : platform::Dialog(pParent) {
    ApplyTemplate(LegendTemplate());
    SetSwallowEnterEscape(true);
    m_pBand = std::make_unique<platform::PictureView>();
    m_pBand->ShowPicture(platform::Picture::Bitmap(kBandBitmap), QPoint(0, 0));
    platform::ChildControl::Attach(m_pBand.get(), this, -1, QRect(QPoint(0, 0), QSize(540, 35)));
}

CLegendaDlg::~CLegendaDlg() = default;

void CLegendaDlg::OnInit() {
    setWindowTitle(App().LoadString(kTitleId));
    m_pHelper = std::make_unique<CScreenHelper>(this, true, true, false);
    m_pImageList = std::make_unique<platform::ImageList>(
        platform::ImageList::FromStrip(platform::Resources::Bitmap(kIconStrip), kIconWidth, kWhite));

    m_pSymbolGrid = MakeGrid(CScreenHelper::Rect(0, 35, 344, 263));
    m_pIconGrid = MakeGrid(CScreenHelper::Rect(343, 35, 534, 263));
    m_pIconGrid->SetDefaultRowHeight(kIconRowHeight);
    m_pIconGrid->SetImageList(*m_pImageList);
    m_pIconGrid->SetGridLines(platform::GridLines::Horizontal);
    m_pIconGrid->SetLinkCursor(false);

    m_pTitleLabel = std::make_unique<CLinkLabel>();
    m_pHelper->CreateLabel(kTitleId, m_pTitleLabel.get(), CScreenHelper::Rect(10, 8, 200, 30), kTitleColour,
                           kTitleHeight);

    // Away from the design resolution the window goes to a fixed place instead of the centre.
    if (platform::ScreenMetrics::Current().LogicalDpi() != kDesignDpi) move(kOtherResolutionOrigin);

    const QString column = LanguageColumn(App().GetLanguage());
    if (column.isEmpty()) return;
    FillGrid(*m_pSymbolGrid, SymbolQuery(column), 160, 0, 20, false);
    m_pSymbolGrid->SortByColumn(0, true);
    FillGrid(*m_pIconGrid, IconQuery(column), 95, 1, 95, true);
}

std::unique_ptr<platform::Grid> CLegendaDlg::MakeGrid(const QRect& rect) {
    auto grid = std::make_unique<platform::Grid>();
    grid->SetSelectionEnabled(false);
    grid->SetEditable(false);
    grid->SetListMode(true);
    grid->SetFocusFrame(false);
    grid->SetSingleRowSelection(true);
    grid->SetGridBackground(kWhite);
    platform::ChildControl::Attach(grid.get(), this, kGridId, rect);
    return grid;
}

void CLegendaDlg::FillGrid(platform::Grid& grid, const QString& sql, int nColWidth, int nExtra, int nIconWidth,
                           bool bIconColumn) {
    platform::WaitCursor wait;
    grid.Clear();
    CAccessDatabase& db = m_pHelper->m_db;
    const bool ran = db.ExecuteQuery(sql, false);
    const std::vector<CRecordRow>& rows = db.GetRows();
    if (ran && !rows.empty()) {
        const int first = bIconColumn ? 1 : 0;
        const int columns = rows.front().GetFieldCount() + nExtra;
        grid.SetColumnCount(columns);
        grid.SetRowCount(static_cast<int>(rows.size()));
        for (int column = 0; column < columns; ++column)
            grid.SetColumnWidth(column, column == 0 && bIconColumn ? nIconWidth : nColWidth);
        for (int row = 0; row < grid.RowCount(); ++row) {
            if (bIconColumn) {
                grid.SetCellImage(row, 0, row);
                grid.SetCellLink(row, 0, true);
            }
            const QStringList& values = rows[row].GetValues();
            for (int k = 0; k < values.size() && first + k < columns; ++k) grid.SetCellText(row, first + k, values[k]);
        }
    }
    grid.Refresh();
    grid.ExpandColumnsToFit();
}

QString CLegendaDlg::LanguageColumn(int nLanguage) {
    switch (nLanguage) {
    case 7: return QStringLiteral("German");
    case 9: return QStringLiteral("English");
    case 10: return QStringLiteral("Spanish");
    case 12: return QStringLiteral("French");
    case 16: return QStringLiteral("Italian");
    case 21: return QStringLiteral("Polish");
    case 22: return QStringLiteral("Portuguese");
    case 25: return QStringLiteral("Russian");
    default: return QString();
    }
}

QString CLegendaDlg::SymbolQuery(const QString& column) {
    return QStringLiteral("SELECT Simbologia, ") + column + QStringLiteral(" FROM Legenda");
}

QString CLegendaDlg::IconQuery(const QString& column) {
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM [Legenda Icona]");
}
