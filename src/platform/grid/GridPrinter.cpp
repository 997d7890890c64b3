/*
 * Measures a whole printout first and then paints it page by page. Print fits the font, measures
 * the rows, prepares the blocks and frames the page, in that order, since each step reads members
 * the earlier ones have set. The heights go to GridPagination, and PaintPage then draws each page
 * from the same heights, so paper and pagination agree. Measuring and painting both work in grid
 * pixels; one scale on the painter maps them to the device. CellLook serves the measuring as well
 * as the painting, so a change there affects both.
 */
#include "platform/grid/GridPrinter.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/grid/GridCellPainter.h"
#include "platform/grid/GridPagination.h"
#include "platform/grid/GridStyle.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/PageNumberFormat.h"

namespace platform {

namespace {

const char* const kPrinterFamily = "Arial";
// The size the fitting starts from; FitPrinterFont tries 11, 10, 9, 8 and settles for 7 at the
// latest.
constexpr int kPrinterFontPixels = 11;
// Below this a printed code is hard to read; a word still too wide then breaks inside the cell.
constexpr int kMinPrinterFontPixels = 7;
constexpr int kHeaderFontPixels = 13;
// The least height of the header in lines of the printer font, kept even when there are no logos
// or header lines.
constexpr int kHeaderLines = 12;
constexpr int kFooterLines = 2;
constexpr int kSideMarginChars = 4;
constexpr int kLogoTextGap = 5;
constexpr int kPictureGap = 10;
// Stands in for the content width when the columns have no width in total, so that the page is not
// scaled up to the side margins alone.
constexpr int kFallbackWidth = 600;

QFont PrinterFont(int pixels, bool bold) {
    QFont font(QString::fromLatin1(kPrinterFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Rounded up, so that stacked lines do not lose a fraction each: a height of 12.3 counts as 13.
int LineHeight(const QFont& font) { return static_cast<int>(std::ceil(QFontMetricsF(font).height())); }

// A character is the average width of the 52 letters, as the side margins are counted in them.
int CharWidth(const QFont& font) {
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(letters) / 52.0));
}

// qGray weighs green most and blue least, so 0x003366 becomes (51 * 16 + 102 * 5) / 32 = 41. Any
// transparency of the colour is dropped.
QColor Grey(const QColor& colour) {
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey);
}

// A null image stands for no logo, whether the path is empty or the file does not load; the
// callers test for it. A size with a width or height of 0 counts as empty, and any other size is
// met exactly, even if that distorts the picture.
QImage LoadLogo(const GridPrintLogo& logo) {
    if (logo.path.isEmpty()) return QImage();
    QImage image(logo.path);
    if (image.isNull() || logo.size.isEmpty()) return image;
    return image.scaled(logo.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Draws one line and shortens a text that is too wide with an ellipsis, so it does not run out of
// its rectangle.
void DrawLine(QPainter& painter, const QRect& rect, const QFont& font, const QString& text, Qt::Alignment alignment) {
    if (text.isEmpty() || rect.width() <= 0) return;
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine, shown);
}

}  // namespace

// Table, style, images and layout are held by reference and must outlive the printer. The logos
// are loaded here once, so a later change of their paths or sizes in the layout has no effect.
GridPrinter::GridPrinter(const GridTable& table, const GridStyle& style, const ImageList& images,
                         const GridPrintLayout& layout)
    : m_table(table),
      m_style(style),
      m_images(images),
      m_layout(layout),
      m_printerFont(PrinterFont(kPrinterFontPixels, false)),
      m_boldFont(PrinterFont(kPrinterFontPixels, true)),
      m_headerFont(PrinterFont(kHeaderFontPixels, true)),
      m_leftLogo(LoadLogo(layout.leftLogo)),
      m_rightLogo(LoadLogo(layout.rightLogo)) {}

bool GridPrinter::Print(QPagedPaintDevice& device) {
    if (device.width() <= 0 || device.height() <= 0) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The row heights depend on the fitted font, and FramePage needs both the row heights and the
    // prepared blocks. FramePage may also move blocks into m_flowing, so the block heights are
    // collected only after it.
    FitPrinterFont();
    MeasureRows();
    PrepareBlocks();
    m_frame = FramePage(device);

    // Fixed rows are repeated on every page and already counted in the frame, so pagination sees
    // only the rows after them; its row 0 is the table row FixedRowCount().
    std::vector<int> rowHeights(m_rowHeights.begin() + m_table.FixedRowCount(), m_rowHeights.end());
    std::vector<int> blockHeights;
    for (const PreparedBlock& block : m_flowing) blockHeights.push_back(block.height);
    const std::vector<GridPage> pages = GridPagination::Paginate(rowHeights, blockHeights, m_frame.room);

    const int pageCount = static_cast<int>(pages.size());
    for (int i = 0; i < pageCount; ++i) {
        // Beginning the painter has already opened the first page. If the device refuses a further
        // one, the printout ends with the pages painted so far.
        if (i > 0 && !device.newPage()) break;
        PaintPage(painter, pages[static_cast<size_t>(i)], i + 1, pageCount);
    }
    return painter.end();
}

// Both lists start empty, so a second Print does not repeat blocks, and blocks that FramePage
// moved the last time are sorted afresh.
void GridPrinter::PrepareBlocks() {
    m_flowing.clear();
    m_everyPage.clear();
    for (const GridPrintBlock& block : m_layout.blocks) {
        PreparedBlock prepared = PrepareBlock(block);
        (block.onEveryPage ? m_everyPage : m_flowing).push_back(std::move(prepared));
    }
}

GridPrinter::PreparedBlock GridPrinter::PrepareBlock(const GridPrintBlock& block) const {
    PreparedBlock prepared;
    // Points into the layout's own list, which must therefore not change until printing has ended.
    prepared.block = &block;
    // A block without a size of its own takes the full 11 pixels, even where the cells were
    // stepped down to a smaller font.
    prepared.font = PrinterFont(block.fontPixelSize > 0 ? block.fontPixelSize : kPrinterFontPixels, block.bold);
    if (block.kind == GridPrintBlock::Kind::Pictures) {
        prepared.pictures = PlacePictures(block);
        int tallest = 0;
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a picture 40 high
        // at the top has bottom 39, counts as 40, and makes the strip 50 high with the gap.
        for (const PlacedPicture& picture : prepared.pictures) tallest = std::max(tallest, picture.rect.bottom() + 1);
        // A strip whose pictures all failed to load takes no room.
        prepared.height = prepared.pictures.empty() ? 0 : tallest + kPictureGap;
    } else {
        prepared.height = block.height > 0 ? block.height : LineHeight(prepared.font);
    }
    // The space before is part of the height, so pagination keeps room for it and PaintBlock takes
    // it out again: a line of 14 with 10 before it counts as 24. A block that prints nothing gets
    // no space either.
    if (prepared.height > 0) prepared.height += std::max(block.spaceBefore, 0);
    return prepared;
}

// Picture i stands under the left edge of column i while that column is shown; a picture with no
// shown column of its own follows the one before, and one that no longer fits beside it starts
// a row of its own under the pictures so far instead of being cut off. A picture wider than the
// page's content is scaled down to fit.
std::vector<GridPrinter::PlacedPicture> GridPrinter::PlacePictures(const GridPrintBlock& block) const {
    std::vector<PlacedPicture> placed;
    const int contentWidth = m_table.TotalWidth();
    if (contentWidth <= 0) return placed;
    int nextX = 0;
    int rowTop = 0;
    int rowBottom = 0;
    bool wrapped = false;
    for (int i = 0; i < block.picturePaths.size(); ++i) {
        QImage image(block.picturePaths[i]);
        if (image.isNull()) continue;
        QSize size = image.size();
        // The width is the tighter bound here, so the height shrinks with it: 800 x 400 in a
        // content width of 600 becomes 600 x 300. Only the target rectangle is reduced; the image
        // keeps its pixels and is scaled when drawn.
        if (size.width() > contentWidth) size = size.scaled(contentWidth, size.height(), Qt::KeepAspectRatio);
        // The index counts the paths, including files that did not load, so a missing picture does
        // not shift the later ones to other columns. After the first wrap the columns no longer
        // matter.
        const bool ownColumn = !wrapped && i < m_table.ColumnCount() && m_table.ColumnWidth(i) > 0;
        // A picture in its own column may touch the one before but not cover it. After a picture
        // 80 wide at 0, nextX is 90: a column at 60 puts the next picture at 80, a column at 100
        // puts it at 100.
        int x = ownColumn ? std::max(m_table.ColumnLeft(i), nextX - kPictureGap) : nextX;
        if (x + size.width() > contentWidth && !placed.empty()) {
            wrapped = true;
            // The new row starts below the tallest picture so far. With a content width of 300, a
            // picture of 200 x 80 and then one 150 wide would reach 210 + 150 = 360, so the second
            // goes to x 0, y 90.
            rowTop = rowBottom + kPictureGap;
            x = 0;
        }
        placed.push_back({image, QRect(QPoint(x, rowTop), size)});
        rowBottom = std::max(rowBottom, rowTop + size.height());
        nextX = x + size.width() + kPictureGap;
    }
    return placed;
}

// Besides computing the frame, this may move blocks from m_everyPage to m_flowing, which is why it
// is not const. It needs m_rowHeights and the prepared blocks.
GridPrinter::PageFrame GridPrinter::FramePage(const QPagedPaintDevice& device) {
    PageFrame frame;
    frame.line = LineHeight(m_printerFont);
    const int side = kSideMarginChars * CharWidth(m_printerFont);
    const int contentWidth = m_table.TotalWidth() > 0 ? m_table.TotalWidth() : kFallbackWidth;
    frame.left = side;
    frame.right = side + contentWidth;
    frame.width = contentWidth + 2 * side;
    // With a content of 600 and margins of 28 the page is 656 wide; a device 6560 wide then gives
    // a scale of 10, and a device height of 9280 gives a page height of 928.
    frame.scale = static_cast<double>(device.width()) / frame.width;
    frame.height = static_cast<int>(device.height() / frame.scale);

    // The twelve-line minimum wins over the half-page limit. With a line of 14 it is 168: a page
    // 928 high allows a header of up to 464, while one 300 high still allows 168 rather than 150.
    frame.headerTop = frame.line;
    // Header lines beyond half a page are cut off rather than crowd the rows off the paper.
    frame.headerHeight = std::min(std::max(kHeaderLines * frame.line, HeaderContentHeight()),
                                  std::max(kHeaderLines * frame.line, frame.height / 2));
    frame.captionTop = frame.headerTop + frame.headerHeight + frame.line;
    // At least one and a half lines, also without captions: 21 with a line of 14. Captions that
    // wrap to a height of 28 make it 35.
    frame.captionHeight = std::max(frame.line + frame.line / 2, TallestCaption() + frame.line / 2);
    int fixedHeight = 0;
    for (int row = 0; row < m_table.FixedRowCount(); ++row) fixedHeight += m_rowHeights[static_cast<size_t>(row)];
    frame.rowsTop = frame.captionTop + frame.captionHeight + fixedHeight;
    frame.footerHeight = kFooterLines * frame.line;
    // One line stays free below the footer and one above it. For a height of 928 and a line of 14
    // the footer starts at 886, and the rows and blocks end at 872.
    frame.footerTop = frame.height - frame.line - frame.footerHeight;

    const int body = frame.footerTop - frame.line - frame.rowsTop;
    for (const PreparedBlock& block : m_everyPage) frame.everyPageHeight += block.height;
    // Blocks for every page that would crowd out the rows are printed once, after them.
    if (body - frame.everyPageHeight < TallestRow()) {
        // They go behind the blocks already flowing, so they print last, whatever their place in
        // the layout.
        for (PreparedBlock& block : m_everyPage) m_flowing.push_back(std::move(block));
        m_everyPage.clear();
        frame.everyPageHeight = 0;
    }
    // Pagination gets a positive room even when header and footer leave nothing; rows taller than
    // that then take a page each.
    frame.room = std::max(body - frame.everyPageHeight, 1);
    return frame;
}

// The header lines stand under the left logo but beside the right one, so only the left adds to
// their height. A left logo of 60 and three lines of 16 make 60 + 5 + 48 = 113; a right logo of
// 120 is taller and decides. PaintHeader places them by the same sums.
int GridPrinter::HeaderContentHeight() const {
    const int logoBottom = m_leftLogo.isNull() ? 0 : m_leftLogo.height() + kLogoTextGap;
    const int text = static_cast<int>(m_layout.headerLines.size()) * LineHeight(m_headerFont);
    const int right = m_rightLogo.isNull() ? 0 : m_rightLogo.height();
    return std::max(logoBottom + text, right) + LineHeight(m_printerFont) / 2;
}

// Looks at the rows after the fixed ones, as only these share the room with the blocks. Gives 0
// when there are none.
int GridPrinter::TallestRow() const {
    int tallest = 0;
    for (int row = m_table.FixedRowCount(); row < m_table.RowCount(); ++row)
        tallest = std::max(tallest, m_rowHeights[static_cast<size_t>(row)]);
    return tallest;
}

// The paper exists to carry the codes a clerk orders by, so no word of a cell or caption may be
// cut: the font steps down until the widest word fits its column.
std::vector<GridPrintedText> GridPrinter::Captions() {
    // Makes the result independent of an earlier Print. The fitting starts from the largest size
    // each time, so calling this again for the same table and layout gives the same font.
    FitPrinterFont();
    std::vector<GridPrintedText> captions;
    const int count = std::min(static_cast<int>(m_layout.columnCaptions.size()), m_table.ColumnCount());
    for (int column = 0; column < count; ++column)
        if (m_table.ColumnWidth(column) > 0)
            captions.push_back({m_layout.columnCaptions[column], m_boldFont, CaptionRoom(column)});
    return captions;
}

// Both fonts must be set before each test, because WordsFit measures with them, the cells through
// CellLook. The smallest size is accepted without a test, which also ends the loop.
void GridPrinter::FitPrinterFont() {
    for (int pixels = kPrinterFontPixels;; --pixels) {
        m_printerFont = PrinterFont(pixels, false);
        m_boldFont = PrinterFont(pixels, true);
        if (pixels <= kMinPrinterFontPixels || WordsFit()) return;
    }
}

// Tests single words, not whole texts, since a text may wrap between words: "AB12 red" needs room
// for "AB12" only. Hidden columns do not count, so they cannot shrink the font.
bool GridPrinter::WordsFit() const {
    auto fits = [](const QString& text, const QFont& font, int room) {
        const QFontMetricsF metrics(font);
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return std::ranges::all_of(words, [&](const QString& word) { return metrics.horizontalAdvance(word) <= room; });
    };
    for (int row = 0; row < m_table.RowCount(); ++row) {
        for (int column = 0; column < m_table.ColumnCount(); ++column) {
            const GridCell& cell = m_table.Cell(row, column);
            if (m_table.ColumnWidth(column) <= 0 || !GridTable::HasText(cell)) continue;
            const GridCellLook look = CellLook(row, column);
            if (!fits(m_table.Text(cell), look.font, TextRoom(row, column, look))) return false;
        }
    }
    const int count = std::min(static_cast<int>(m_layout.columnCaptions.size()), m_table.ColumnCount());
    for (int column = 0; column < count; ++column) {
        if (m_table.ColumnWidth(column) > 0 && !fits(m_layout.columnCaptions[column], m_boldFont, CaptionRoom(column)))
            return false;
    }
    return true;
}

// WordsFit and MeasureRows both take the room from here, so the font is fitted to the same width
// at which the lines are later broken.
int GridPrinter::TextRoom(int row, int column, const GridCellLook& look) const {
    return GridCellPainter::TextWidth(m_table.ColumnWidth(column), m_table.Cell(row, column), look, m_images);
}

// PaintCaptions draws in a rectangle narrower than the column by the same 2 pixels; the two must
// change together, or captions wrap differently from how they were measured.
int GridPrinter::CaptionRoom(int column) const { return m_table.ColumnWidth(column) - 2; }

// The rectangle is made so tall that it sets no limit and the result is the height the text needs.
// A room of 0 or less is measured as 1.
int GridPrinter::WrappedHeight(const QString& text, const QFont& font, int room) {
    const QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, std::max(room, 1), 1 << 20), Qt::TextWordWrap, text).height();
}

// A text wider than its column takes as many lines as it needs; the row grows to hold them.
void GridPrinter::MeasureRows() {
    m_rowHeights.assign(static_cast<size_t>(m_table.RowCount()), 0);
    for (int row = 0; row < m_table.RowCount(); ++row) {
        int height = m_table.RowHeight(row);
        for (int column = 0; column < m_table.ColumnCount(); ++column) {
            const GridCell& cell = m_table.Cell(row, column);
            if (m_table.ColumnWidth(column) <= 0 || !GridTable::HasText(cell)) continue;
            const GridCellLook look = CellLook(row, column);
            const int room = TextRoom(row, column, look);
            const QString text = m_table.Text(cell);
            // A text that fits on one line leaves the row at its height in the table and saves the
            // costlier wrapping.
            if (QFontMetricsF(look.font).horizontalAdvance(text) <= room) continue;
            // The tallest cell decides: in a row of 18, a text that wraps to a height of 39 makes
            // the row 41.
            height = std::max(height, WrappedHeight(text, look.font, room) + 2);
        }
        m_rowHeights[static_cast<size_t>(row)] = height;
    }
}

// Measures with the fitted bold font, so it must run after FitPrinterFont. Gives 0 when no caption
// prints.
int GridPrinter::TallestCaption() const {
    int tallest = 0;
    const int count = std::min(static_cast<int>(m_layout.columnCaptions.size()), m_table.ColumnCount());
    for (int column = 0; column < count; ++column) {
        if (m_table.ColumnWidth(column) <= 0) continue;
        tallest = std::max(tallest, WrappedHeight(m_layout.columnCaptions[column], m_boldFont, CaptionRoom(column)));
    }
    return tallest;
}

void GridPrinter::PaintPage(QPainter& painter, const GridPage& page, int pageNumber, int pageCount) const {
    // The scale must not outlive the page: without the save and restore a scale of 10 would become
    // 100 on the second page.
    painter.save();
    painter.scale(m_frame.scale, m_frame.scale);
    PaintHeader(painter);
    PaintCaptions(painter);
    PaintRows(painter, 0, m_table.FixedRowCount(), m_frame.rowsTop - m_table.RowTop(m_table.FixedRowCount()));

    // Nothing of the rows or blocks may reach into the footer.
    painter.save();
    // The clip takes effect where a row or block is taller than the page's body: it has a page to
    // itself, and what reaches past the clip does not print.
    painter.setClipRect(QRect(0, m_frame.rowsTop, m_frame.width, m_frame.footerTop - m_frame.line - m_frame.rowsTop));
    const int fixed = m_table.FixedRowCount();
    // Page rows count from the first row after the fixed ones: with 2 fixed rows, the page rows 30
    // to 59 are the table rows 32 to 61. Each call returns the lower edge of what it drew, where
    // the next piece starts.
    int y = PaintRows(painter, fixed + page.firstRow, fixed + page.endRow, m_frame.rowsTop);
    for (int i = page.firstBlock; i < page.endBlock; ++i) y = PaintBlock(painter, m_flowing[static_cast<size_t>(i)], y);
    // These follow directly under the last row or block, not at the foot, so on a short page they
    // stand higher up. Their height was taken off the room beforehand.
    for (const PreparedBlock& block : m_everyPage) y = PaintBlock(painter, block, y);
    painter.restore();

    PaintFooter(painter, pageNumber, pageCount);
    painter.restore();
}

void GridPrinter::PaintHeader(QPainter& painter) const {
    const int top = m_frame.headerTop;
    painter.save();
    // Cuts off header lines beyond the limited header height, which would otherwise run into the
    // captions.
    painter.setClipRect(QRect(0, top, m_frame.width, m_frame.headerHeight));
    int textTop = top;
    if (!m_leftLogo.isNull()) {
        painter.drawImage(QPoint(m_frame.left, top), m_leftLogo);
        textTop = top + m_leftLogo.height() + kLogoTextGap;
    }
    if (!m_rightLogo.isNull()) painter.drawImage(QPoint(m_frame.right - m_rightLogo.width(), top), m_rightLogo);

    painter.setPen(Qt::black);
    const int line = LineHeight(m_headerFont);
    for (const QString& text : m_layout.headerLines) {
        DrawLine(painter, QRect(m_frame.left, textTop, m_frame.right - m_frame.left, line), m_headerFont, text,
                 Qt::AlignLeft | Qt::AlignVCenter);
        textTop += line;
    }
    painter.restore();
    // The rule lies on the first pixel below the header, outside the clip, so it can only be drawn
    // after the restore.
    painter.fillRect(QRect(m_frame.left, top + m_frame.headerHeight, m_frame.right - m_frame.left, 1), Qt::black);
}

void GridPrinter::PaintCaptions(QPainter& painter) const {
    painter.setPen(Qt::black);
    const int count = std::min(static_cast<int>(m_layout.columnCaptions.size()), m_table.ColumnCount());
    for (int column = 0; column < count; ++column) {
        const QRect rect(m_frame.left + m_table.ColumnLeft(column), m_frame.captionTop, m_table.ColumnWidth(column) - 2,
                         m_frame.captionHeight);
        painter.setFont(m_boldFont);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_layout.columnCaptions[column]);
    }
}

int GridPrinter::PaintRows(QPainter& painter, int firstRow, int endRow, int y) const {
    for (int row = firstRow; row < endRow; ++row) {
        // The measured height, not the table's own, so that the rows take up exactly the space
        // that pagination counted.
        const int height = m_rowHeights[static_cast<size_t>(row)];
        for (int column = 0; column < m_table.ColumnCount(); ++column) {
            const int width = m_table.ColumnWidth(column);
            if (width <= 0) continue;
            const GridCellLook look = CellLook(row, column);
            const QRect rect(m_frame.left + m_table.ColumnLeft(column), y, width, height);
            GridCellPainter::Paint(painter, rect, m_table.Cell(row, column), m_table.Text(row, column), look, m_images);
        }
        y += height;
    }
    return y;
}

// Gives the look of a cell on paper, where all colours become greys. A cell without a text colour
// prints black, whatever the style says.
GridCellLook GridPrinter::CellLook(int row, int column) const {
    const GridCell& cell = m_table.Cell(row, column);
    const bool fixed = m_table.IsFixed(row, column);
    const bool horizontal = m_style.lines == GridLines::Horizontal || m_style.lines == GridLines::Both;
    const bool vertical = m_style.lines == GridLines::Vertical || m_style.lines == GridLines::Both;
    GridCellLook look;
    look.background = Grey(cell.background ? GridCell::Colour(*cell.background)
                           : fixed         ? m_style.fixedBackground
                                           : m_style.cellBackground);
    look.text = cell.foreground ? Grey(GridCell::Colour(*cell.foreground)) : QColor(Qt::black);
    look.font = m_printerFont;
    // Only bold, italic and underline are taken from the cell's own font. Family and size stay
    // those of the printer font, since a size of the cell's own would escape the fitting.
    if (cell.font) {
        look.font.setBold(cell.font->bold());
        look.font.setItalic(cell.font->italic());
        look.font.setUnderline(cell.font->underline());
    }
    // Light screen greys vanish on paper; they print at least this dark.
    look.line = Grey(m_style.lineColour).value() > 0xA0 ? QColor(0xA0, 0xA0, 0xA0) : Grey(m_style.lineColour);
    look.lineRight = vertical;
    look.lineBottom = horizontal;
    // A negative margin means that the cell has none of its own; 0 is a real margin.
    look.margin = cell.margin >= 0 ? cell.margin : m_style.margin;
    // Wrapping is on for every cell, whatever its own settings, as MeasureRows has made the rows
    // high enough for it.
    look.wrap = true;
    return look;
}

int GridPrinter::PaintBlock(QPainter& painter, const PreparedBlock& prepared, int y) const {
    // A picture strip with nothing loaded leaves the next block where this one would have stood.
    if (prepared.height <= 0) return y;
    const GridPrintBlock& block = *prepared.block;
    const int top = y + std::max(block.spaceBefore, 0);
    if (block.kind == GridPrintBlock::Kind::Pictures) {
        for (const PlacedPicture& picture : prepared.pictures)
            painter.drawImage(picture.rect.translated(m_frame.left, top), picture.image);
    } else {
        painter.setPen(Qt::black);
        const int x = m_frame.left + std::max(block.indent, 0);
        DrawLine(painter, QRect(x, top, m_frame.right - x, y + prepared.height - top), prepared.font, block.text,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Moves on by the full prepared height, even if the text is empty, so the blocks stay where
    // pagination expects them.
    return y + prepared.height;
}

void GridPrinter::PaintFooter(QPainter& painter, int pageNumber, int pageCount) const {
    const int width = m_frame.right - m_frame.left;
    painter.fillRect(QRect(m_frame.left, m_frame.footerTop, width, 1), Qt::black);
    const QRect rect(m_frame.left, m_frame.footerTop + 1, width, m_frame.footerHeight - 1);
    const QString right = m_layout.footerRightText.isEmpty()
                              ? QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
                              : m_layout.footerRightText;
    painter.setPen(Qt::black);
    painter.setFont(m_boldFont);
    // The total is known here because all pages are laid out before the first is painted.
    const QString left = PageNumberFormat::Fill(m_layout.footerFormat, pageNumber, pageCount);
    const int rightWidth = static_cast<int>(std::ceil(QFontMetricsF(m_boldFont).horizontalAdvance(right)));
    // The left text gives way to the right one: with a width of 600, a right text of 110 and a
    // line of 14, it has 476 and is shortened beyond that instead of running into the date.
    DrawLine(painter, rect.adjusted(0, 0, -(rightWidth + m_frame.line), 0), m_boldFont, left,
             Qt::AlignLeft | Qt::AlignVCenter);
    DrawLine(painter, rect, m_boldFont, right, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace platform
