#pragma once
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "data/CAccessDatabase.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/FontDescription.h"

class CLayoutFile;
class QWidget;
namespace platform {
class Grid;
}  // namespace platform

// The helper every window but the backdrop and the help window makes in its initialisation and
// deletes with itself: the window's own database connection, the command bar of the full-screen
// screens (Close, Print, Legend, Home and Help with their labels, the maker's web link and the
// footer) and the placing of buttons from the layout file and of labels in the program's font.
// The query fillers that put the connection's results into the window's controls belong to this
// class too and are added beside these members.
class CScreenHelper {
public:
    // Ends the program after a layout error; given the message to show.
    using FatalErrorHandler = std::function<void(const QString& message)>;

    static const char kLayoutErrorMessage[];
    static const COLORREF kBarTextColor = 0x663300;

    // Control ids of the command bar.
    enum BarId {
        kIdClose = 1000,
        kIdPrint = 1001,
        kIdLegend = 1002,
        kIdHome = 1003,
        kIdHelp = 104,
        kIdCloseLabel = 1004,
        kIdPrintLabel = 1027,
        kIdLegendLabel = 1029,
        kIdHomeLabel = 1033,
        kIdHelpLabel = 105,
        kIdWebLink = 1007,
        kIdFooter = 2018
    };

    CScreenHelper(QWidget* pParent, bool bNoBar, bool bOpenDb, bool bArrowOnPrintHome);
    ~CScreenHelper();
    CScreenHelper(const CScreenHelper&) = delete;
    CScreenHelper& operator=(const CScreenHelper&) = delete;

    // Places a button of the parent from the layout file: pointer-over bitmap = the control id,
    // an optional normal bitmap, the caption string (0: none), the clicks limited to the
    // picture's opaque pixels when bRegion, the tooltip string (0: none). A missing layout file
    // or key ends the program; false when the handler returned instead.
    bool CreateButton(CImageButton* pButton, const QString& key, int nId, int nNormalBitmap, COLORREF crTransparent,
                      int nCaptionId, bool bRegion, int nTooltipId);
    // Makes a label of the parent in the program's bold font of that height for the current
    // language; the text is `text`, or string nId when `text` is null.
    void CreateLabel(int nId, CLinkLabel* pLabel, const QRect& rect, COLORREF crText, int nHeight,
                     const QString& text = QString());

    // A rectangle given as left, top, right and bottom (the right and bottom edges outside it).
    static QRect Rect(int left, int top, int right, int bottom);
    // The font of the bar's five labels for a language.
    static platform::FontDescription BarFont(int nLanguage);
    // The font CreateLabel gives a label of `nHeight` in a language.
    static platform::FontDescription LabelFont(int nLanguage, int nHeight);
    // The search screens' sort buttons: Arial, 12 pixels, bold, in every language.
    static platform::FontDescription SortButtonFont();

    // Replaces what a layout error does (nullptr: the default, which shows the message with the
    // caption "Warning" and ends the process with exit code 1).
    static void SetFatalErrorHandler(FatalErrorHandler handler);

    // ---- Query fillers. Each runs its SQL on this helper's connection and replaces the whole
    // content of its control; a failed query, or a helper without connection, gives no rows.
    // All but QueryList, QueryRow and ShowImage show the wait cursor while they run. bFilter goes to
    // CAccessDatabase::ExecuteQuery. Rows with fewer values than a filler reads give empty
    // texts and flags that are off.

    // Every value of every row, in row and column order, into the parent's combo box; the first
    // entry is then selected (without a change notification).
    void FillCombo(int nComboId, const QString& sql, bool bFilter);
    // The first value of every row, in CBeltSizeOrder order, into the parent's combo box.
    void FillComboSorted(int nComboId, const QString& sql, bool bFilter);
    // The first value of the first row, or "0" when there is no row.
    QString QueryValue(const QString& sql, bool bFilter);
    // The first value of every row, in order.
    QStringList QueryList(const QString& sql);
    // Every value of the first row; empty when there is no row.
    QStringList QueryRow(const QString& sql, bool bFilter);
    // One row per result row: the arrow (image 0, a link) in column 0, the values after it.
    void FillGridIcons(const QString& sql, platform::Grid* pGrid, int nExtraCols, int nIconWidth);
    // One row holding one picture link (image 0) per result row, in at most nCols columns.
    void FillGridIconRow(const QString& sql, platform::Grid* pGrid, int nCols);
    // The first nRows values of the first result row, one per row of a single column.
    void FillGridColumn(const QString& sql, platform::Grid* pGrid, int nRows);
    // A list grid from one query, or, with a detail query, the rows of that query completed
    // with the first value of the first query: the parts grid of the vehicle screens (three
    // flags per row) or a plain list. The two-stage form returns rows x (nFlagFields +
    // nExtraFlags) flags of 0 or 1; nothing in the single-stage form or when a query found no
    // rows.
    std::optional<std::vector<unsigned char>> FillResultsGrid(const QString& sql, platform::Grid* pGrid, int nColWidth,
                                                              int nExtra, int nIconWidth, const QString& detailSql,
                                                              int nFlagFields, bool bIconColumn, int nExtraFlags,
                                                              bool bFilter);
    // The bitmap of a part ("Immagini Tenditori\" + code + ".bmp") or of a kit picture (folder +
    // "immagine kit " + code + ".bmp", 230 x 230 when bThumbnail) into the parent's picture
    // control; a missing file, or a code that would leave the folder, clears it.
    void ShowImage(const QString& code, const QString& folder, int nId, bool bThumbnail);

    QPointer<CImageButton> m_pBtnClose, m_pBtnLegend, m_pBtnPrint, m_pBtnHome, m_pBtnHelp;
    QPointer<CLinkLabel> m_pLblClose, m_pLblLegend, m_pLblPrint, m_pLblHome, m_pLblHelp;
    QPointer<CLinkLabel> m_pWebLink;
    QPointer<CLinkLabel> m_pFooter;
    COLORREF m_crText = kBarTextColor;
    QWidget* m_pParent = nullptr;
    CAccessDatabase m_db;

private:
    struct BarButton;

    void ConnectDatabase();
    void CreateCommandBar(bool bArrowOnPrintHome);
    CImageButton* CreateBarButton(const BarButton& bar, QPoint position, bool bArrowCursor);
    CLinkLabel* CreateBarLabel(const BarButton& bar, QPoint position);
    void CreateWebLink();
    void CreateFooter();
    // The position of a key, or the fatal error when the file or the key is missing.
    static std::optional<QPoint> LookUp(const CLayoutFile& layout, const QString& key);
    static void ReportLayoutError();
};
