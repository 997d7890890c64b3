#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "framework/CStringIds.h"
#include "framework/GV_ITEM.h"
#include "platform/ColorRef.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridPrintLayout.h"

// The result grid of the program's lists (cart, search screens, composition grids): the
// platform grid with the program's cell setters, the hand pointer over link cells and kit codes,
// and printouts that carry column captions, header lines, the user's business data, the kit
// extras under the rows and the cart total. Colours are given as 0x00BBGGRR.
class CGridCtrl : public platform::Grid {
    Q_OBJECT

public:
    // String ids of the printed texts.
    static constexpr unsigned kComponentTextId = CStringIds::kComponent;
    static constexpr unsigned kBeltTextId = 2024;  // "Belt"
    static constexpr unsigned kTotalTextId = CStringIds::kTotalProducts;
    static const char kThumbnailFolder[];  // "Immagini Kit\Thumbs\"
    // The entry of the component lines that starts a new component.
    static const char kComponentMarker[];  // "0"

    // Where a printout puts the total: under the rows of each page, or once, after the last row.
    enum class TotalPlacement { EveryPage, AfterLastRow };

    explicit CGridCtrl(QWidget* pParent = nullptr);
    ~CGridCtrl() override;

    // Puts the grid into its window at `rect` (client pixels) under the control id.
    void Create(const QRect& rect, QWidget* pParent, int nId);

    // --- Cells in the program's terms; false for a cell that does not exist.
    void DeleteAllItems() { Clear(); }
    bool SetItemText(int nRow, int nCol, QString text) { return SetCellText(nRow, nCol, std::move(text)); }
    QString GetItemText(int nRow, int nCol) const { return CellText(nRow, nCol); }
    // Stores the link flag, marks the cell modified, then applies the fields the mask selects.
    bool SetItem(const GV_ITEM* pItem, bool bLink);
    bool SetItemState(int nRow, int nCol, unsigned nState) { return SetCellState(nRow, nCol, nState); }
    unsigned GetItemState(int nRow, int nCol) const { return CellState(nRow, nCol); }
    bool SetItemBkColour(int nRow, int nCol, platform::ColorRef crBack);
    int GetItemImage(int nRow, int nCol) const { return CellImage(nRow, nCol); }
    // Rows reordered by the texts of one column, compared byte by byte ("10" before "9").
    bool SortItems(int nCol, bool bAscending) { return SortByColumn(nCol, bAscending); }
    // Off: the selection is cleared and no cell can be selected any more.
    void EnableSelection(bool bEnable);
    // The background of the cells and of the area beyond them.
    void SetGridBkColour(platform::ColorRef crBack);

    // --- What printouts add to the cells.
    void SetColumnCaptions(const QStringList& captions) { m_lstColumnCaptions = captions; }
    void SetHeaderLines(const QStringList& lines) { m_lstHeaderLines = lines; }
    // Kit thumbnails (picture names, thumbnail i under column i) and belt lines.
    void SetKitPrintLists(const QStringList& thumbnails, const QStringList& beltLines);
    // Appends one component: its heading marker, then its lines; bClear empties the list first.
    void AddComponentLines(const QStringList& lines, bool bClear);
    // No component lines: a kit without named pictures prints none of an earlier kit's.
    void ClearComponentLines() { m_lstComponentLines.clear(); }
    // The total printed under the rows (where the placement says); nothing while it is empty.
    void SetTotalText(const QString& total) { m_strTotal = total; }
    // Every page unless set otherwise.
    void SetTotalPlacement(TotalPlacement placement) { m_totalPlacement = placement; }
    // The user's business data in the page header, with the small logos.
    void SetPrintUserData(bool bPrint) { m_bPrintUserData = bPrint; }
    // What the printout is, for its document title; without one the first header line says it.
    void SetPrintTitle(const QString& title) { m_strPrintTitle = title; }
    // The program's name and what the printout is: the print queue's job name, a PDF's title.
    QString DocumentTitle() const;

    // Asks for a printer and prints every row in pages; false when the user cancelled or
    // nothing was printed.
    bool Print();
    // The column captions as the printout puts them on paper.
    std::vector<platform::GridPrintedText> PrintedCaptions() const {
        return platform::Grid::PrintedCaptions(BuildPrintLayout());
    }

private:
    // What a printout made now would carry. Reads "utente.dat" when the user's data are printed;
    // a file that cannot be split into its four values is reported once and leaves them out.
    platform::GridPrintLayout BuildPrintLayout() const;
    platform::GridPrintBlock TotalBlock() const;
    std::pair<QSize, QSize> LogoSizes() const;
    QStringList UserDataLines() const;
    std::vector<platform::GridPrintBlock> KitExtras() const;
    QStringList ThumbnailPaths() const;
    static platform::GridRgb ToRgb(platform::ColorRef colour);

    bool m_bPrintUserData = false;
    QStringList m_lstColumnCaptions;
    QStringList m_lstKitThumbs;
    QStringList m_lstHeaderLines;
    QStringList m_lstBeltLines;
    QStringList m_lstComponentLines;
    QString m_strTotal;
    QString m_strPrintTitle;
    TotalPlacement m_totalPlacement = TotalPlacement::EveryPage;
};
