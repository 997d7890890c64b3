#include "framework/CLegendaDlg.h"

#include "framework/CAppContext.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"
#include "platform/ScreenMetrics.h"
#include "platform/grid/Grid.h"
#include "platform/grid/ImageList.h"

namespace {

const int kBandBitmap = 187;
const int kIconStrip = 250;
const int kIconImageWidth = 80;
const platform::GridRgb kWhite = 0xFFFFFF;
const COLORREF kTitleColour = 0xFFFFFF;
const int kTitleHeight = 14;
const int kIconRowHeight = 28;
const QPoint kOtherResolutionOrigin(244, 226);
// The grids share the border at this x. Their columns take the widest texts of the eight
// languages in the grid's font: symbols and their meanings, the icon pictures and their texts.
const int kGridsMeet = 320;
const int kSymbolWidth = 52;
const int kMeaningWidth = 249;
const int kIconColumnWidth = 87;
const int kIconTextWidth = 125;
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
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/true, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/false);
    m_pImageList = std::make_unique<platform::ImageList>(
        platform::ImageList::FromStrip(platform::Resources::Bitmap(kIconStrip), kIconImageWidth, kWhite,
                                       platform::Resources::DoubleSizeBitmap(kIconStrip)));

    m_pSymbolGrid = MakeGrid(CScreenHelper::Rect(0, 35, kGridsMeet + 1, 263));
    m_pIconGrid = MakeGrid(CScreenHelper::Rect(kGridsMeet, 35, 534, 263));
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
    // The filler lays both grids out as it does every list; the legend then gives its columns
    // the room that their texts need.
    m_pHelper->FillResultsGrid(SymbolQuery(column), m_pSymbolGrid.get(), /*nColWidth=*/160, /*nExtra=*/0,
                               /*nIconWidth=*/20, /*detailSql=*/QString(), /*nFlagFields=*/0, /*bIconColumn=*/false,
                               /*nExtraFlags=*/0, /*bFilter=*/false);
    m_pSymbolGrid->SortByColumn(0, true);
    FitColumns(*m_pSymbolGrid, kSymbolWidth, kMeaningWidth);
    m_pHelper->FillResultsGrid(IconQuery(column), m_pIconGrid.get(), /*nColWidth=*/95, /*nExtra=*/1,
                               /*nIconWidth=*/95, /*detailSql=*/QString(), /*nFlagFields=*/0, /*bIconColumn=*/true,
                               /*nExtraFlags=*/0, /*bFilter=*/false);
    FitColumns(*m_pIconGrid, kIconColumnWidth, kIconTextWidth);
}

void CLegendaDlg::FitColumns(platform::Grid& grid, int nFirst, int nSecond) {
    if (grid.ColumnCount() != 2) return;
    grid.SetColumnWidth(0, nFirst);
    grid.SetColumnWidth(1, nSecond);
    grid.ExpandColumnsToFit();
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

QString CLegendaDlg::LanguageColumn(int nLanguage) {
    switch (nLanguage) {
    case 7:
        return QStringLiteral("German");
    case 9:
        return QStringLiteral("English");
    case 10:
        return QStringLiteral("Spanish");
    case 12:
        return QStringLiteral("French");
    case 16:
        return QStringLiteral("Italian");
    case 21:
        return QStringLiteral("Polish");
    case 22:
        return QStringLiteral("Portuguese");
    case 25:
        return QStringLiteral("Russian");
    default:
        return QString();
    }
}

QString CLegendaDlg::SymbolQuery(const QString& column) {
    return QStringLiteral("SELECT Simbologia, ") + column + QStringLiteral(" FROM Legenda");
}

QString CLegendaDlg::IconQuery(const QString& column) {
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM [Legenda Icona]");
}
