#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <vector>

#include "platform/grid/GridCellPainter.h"
#include "platform/grid/GridPrintLayout.h"

class QPagedPaintDevice;
class QPainter;

namespace platform {

class GridTable;
class ImageList;
struct GridPage;
struct GridStyle;

// Prints a grid in pages. The page is mapped so that the grid's pixel widths plus the side
// margins fill the paper width; from the top a page holds the header (logos, header lines and a
// rule), the column captions, the fixed rows, the rows that fit, the blocks after the rows and,
// at the foot, the footer (a rule, the page number at the left, the date at the right). Rows and
// blocks are kept above the footer: what does not fit goes on to the next page.
class GridPrinter {
public:
    GridPrinter(const GridTable& table, const GridStyle& style, const ImageList& images, const GridPrintLayout& layout);

    // False when nothing could be painted on the device.
    bool Print(QPagedPaintDevice& device);
    // The captions of the shown columns as they print, in the font the pages are printed in.
    std::vector<GridPrintedText> Captions();

private:
    // A picture of a picture block, placed relative to the block's top left.
    struct PlacedPicture {
        QImage image;
        QRect rect;
    };
    struct PreparedBlock {
        const GridPrintBlock* block = nullptr;
        QFont font;
        int height = 0;
        std::vector<PlacedPicture> pictures;
    };
    // The page's layout in grid units.
    struct PageFrame {
        double scale = 1.0;
        int width = 0;
        int height = 0;
        int line = 0;
        int left = 0;
        int right = 0;
        int headerTop = 0;
        int headerHeight = 0;
        int captionTop = 0;
        int captionHeight = 0;
        int rowsTop = 0;
        int footerTop = 0;
        int footerHeight = 0;
        int everyPageHeight = 0;
        int room = 0;
    };

    PageFrame FramePage(const QPagedPaintDevice& device);
    int HeaderContentHeight() const;
    void PrepareBlocks();
    PreparedBlock PrepareBlock(const GridPrintBlock& block) const;
    std::vector<PlacedPicture> PlacePictures(const GridPrintBlock& block) const;
    int TallestRow() const;
    void FitPrinterFont();
    bool WordsFit() const;
    void MeasureRows();
    int TallestCaption() const;
    int TextRoom(int row, int column, const GridCellLook& look) const;
    int CaptionRoom(int column) const;
    static int WrappedHeight(const QString& text, const QFont& font, int room);
    GridCellLook CellLook(int row, int column) const;

    void PaintPage(QPainter& painter, const GridPage& page, int pageNumber, int pageCount) const;
    void PaintHeader(QPainter& painter) const;
    void PaintCaptions(QPainter& painter) const;
    int PaintRows(QPainter& painter, int firstRow, int endRow, int y) const;
    int PaintBlock(QPainter& painter, const PreparedBlock& prepared, int y) const;
    void PaintFooter(QPainter& painter, int pageNumber, int pageCount) const;

    const GridTable& m_table;
    const GridStyle& m_style;
    const ImageList& m_images;
    const GridPrintLayout& m_layout;
    QFont m_printerFont;
    QFont m_boldFont;
    QFont m_headerFont;
    QImage m_leftLogo;
    QImage m_rightLogo;
    std::vector<PreparedBlock> m_flowing;
    std::vector<PreparedBlock> m_everyPage;
    PageFrame m_frame;
    // Each row's height on paper: the screen's, or more where a text wraps.
    std::vector<int> m_rowHeights;
};

}  // namespace platform
