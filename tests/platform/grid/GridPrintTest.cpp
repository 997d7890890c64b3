/*
 * Checks how a grid prints: page headers, captions, rows, blocks after the rows, pictures and
 * footers, as well as the page number text and the division into pages. The fixture prints its
 * grid to a PDF in a temporary folder and reads the text back page by page, so the tests judge the
 * output by its lines and their order. Pictures leave no text and are counted separately in the
 * same file. The two plain tests at the end call the number formatting and the pagination
 * directly, without a printer.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "GridWindow.h"
#include "platform/grid/GridPagination.h"
#include "platform/grid/PageNumberFormat.h"
#include "support/PdfText.h"

using platform::GridPrintBlock;
using platform::GridPrintLayout;

namespace {

class GridPrint : public ::testing::Test {
protected:
    // A grid of `rows` rows: "Code 001", "Barcode 001", quantity.
    void FillRows(int rows) {
        grid().SetRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            // The number is padded with zeros to three digits, so row 0 gives "001". RowNumbers()
            // finds only codes with three digits, so the padding has to stay.
            const QString number = QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
            grid().SetCellText(row, 0, "Code " + number);
            grid().SetCellText(row, 1, "Barcode " + number);
            grid().SetCellText(row, 2, QString::number(row % 7));
        }
    }

    // There are four captions for the three columns of the fixture's grid, so that a test can
    // check that the surplus one is not printed.
    GridPrintLayout Layout() const {
        GridPrintLayout layout;
        layout.headerLines = {"Model: Alpha 1.6", "Engine: AX16"};
        layout.columnCaptions = {"Code", "Barcode", "Quantity", "Surplus caption"};
        layout.footerRightText = "01/02/2024 10:30";
        return layout;
    }

    // Prints to a PDF file and returns the text of its pages.
    std::vector<QString> PrintPages(const GridPrintLayout& layout) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The path is the same for each print, and tests that count pictures read this file again
        // afterwards.
        printer.setOutputFileName(PdfPath());
        printer.setPageSize(QPageSize(QPageSize::A4));
        // EXPECT is used because the ASSERT macros return without a value, which a function with a
        // result cannot do.
        EXPECT_TRUE(grid().Print(printer, layout));
        return PdfText::Pages(PdfPath());
    }

    QString PdfPath() const { return dir.filePath("grid.pdf"); }
    QString Picture(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    platform::Grid& grid() { return window.Grid(); }

    // Removes the folder with the PDF and pictures when the test ends. Each test has its own
    // fixture, so files are not shared.
    QTemporaryDir dir;
    // Starts with no rows and three columns of width 120. Tests add rows through FillRows() and
    // change columns themselves.
    GridWindow window{0, 3, 120};
};

// The non-empty lines of a page, trimmed.
QStringList Lines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines;
}

// The numbers of the "Code nnn" rows found on a page, in their order.
std::vector<int> RowNumbers(const QString& page) {
    std::vector<int> numbers;
    const QRegularExpression code(QStringLiteral("Code (\\d{3})"));
    // Keeps the order of the page's text, so that a missing, repeated or misplaced row shows up in
    // the sequence.
    for (auto it = code.globalMatch(page); it.hasNext();) numbers.push_back(it.next().captured(1).toInt());
    return numbers;
}

// Gives the first line that contains the text, or -1 when none does. The tests compare these
// positions to check that one text directly follows another.
int IndexOf(const QStringList& lines, const QString& text) {
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(text)) return i;
    }
    return -1;
}

}  // namespace

TEST_F(GridPrint, TwoHundredRowsPrintOnPagesWithHeaderCaptionsAndFooter) {
    FillRows(200);
    const std::vector<QString> pages = PrintPages(Layout());
    // More than two pages means that there is at least one between the first and the last.
    ASSERT_GT(pages.size(), 2u);
    const int count = static_cast<int>(pages.size());
    std::vector<int> printed;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const QStringList lines = Lines(pages[static_cast<size_t>(i)]);
        // Two header lines, the captions and the footer are the least a page can hold. The check
        // also guards the fixed indexes used below.
        ASSERT_GE(lines.size(), 4);
        EXPECT_TRUE(lines[0].startsWith("Model: Alpha 1.6"));
        EXPECT_TRUE(lines[1].startsWith("Engine: AX16"));
        const int captions = IndexOf(lines, "Quantity");
        EXPECT_EQ(captions, 2);
        EXPECT_TRUE(lines[captions].contains(QRegularExpression("Code\\s+Barcode\\s+Quantity")));
        EXPECT_FALSE(lines[captions].contains("Surplus"));
        // The footer is the lowest text of the page: nothing was printed over or under it.
        EXPECT_TRUE(lines.last().contains(
            QRegularExpression(QStringLiteral("^Page %1 of %2\\s+01/02/2024 10:30$").arg(i + 1).arg(count))))
            << lines.last().toStdString();
        const std::vector<int> rows = RowNumbers(pages[static_cast<size_t>(i)]);
        // A page without rows would mean that the rows ended too early or that an empty page was
        // added.
        EXPECT_FALSE(rows.empty());
        printed.insert(printed.end(), rows.begin(), rows.end());
    }
    // Every row once, in order, and no row split over two pages.
    ASSERT_EQ(printed.size(), 200u);
    for (int row = 0; row < 200; ++row) EXPECT_EQ(printed[static_cast<size_t>(row)], row + 1);
}

TEST_F(GridPrint, BlocksAfterTheRowsContinueOnTheNextPage) {
    FillRows(10);
    GridPrintLayout layout = Layout();
    // One heading and 120 lines of height 20 follow ten rows, far more than one page takes, so the
    // blocks themselves have to break over pages.
    layout.blocks.push_back(GridPrintBlock::Heading("Component  1"));
    for (int i = 1; i <= 120; ++i)
        layout.blocks.push_back(
            GridPrintBlock::Line(QStringLiteral("Part line %1").arg(i, 3, 10, QLatin1Char('0')), 20));
    const std::vector<QString> pages = PrintPages(layout);
    ASSERT_GE(pages.size(), 3u);

    std::vector<int> lineNumbers;
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const QStringList lines = Lines(pages[i]);
        EXPECT_TRUE(lines.first().startsWith("Model: Alpha 1.6"));
        // The total counts pages that hold only blocks too, so it has to be known before the first
        // footer is printed.
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
        const QRegularExpression part(QStringLiteral("Part line (\\d{3})"));
        for (auto it = part.globalMatch(pages[i]); it.hasNext();) lineNumbers.push_back(it.next().captured(1).toInt());
    }
    // The heading follows the last row on the first page; the lines run on over the pages.
    const QStringList first = Lines(pages[0]);
    EXPECT_EQ(IndexOf(first, "Component"), IndexOf(first, "Code 010") + 1) << pages[0].toStdString();
    ASSERT_EQ(lineNumbers.size(), 120u);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(lineNumbers[static_cast<size_t>(i)], i + 1);
    // All ten rows fit on the first page. Later pages continue with blocks and must not repeat any
    // rows.
    EXPECT_TRUE(RowNumbers(pages[1]).empty());
}

TEST_F(GridPrint, BlockForEveryPageStandsUnderEachPagesRows) {
    FillRows(200);
    GridPrintLayout layout = Layout();
    GridPrintBlock total = GridPrintBlock::Heading("Total products 603");
    total.fontPixelSize = 14;
    total.height = 30;
    total.spaceBefore = 10;
    // The block is repeated on each page, so its height of 30 and the space of 10 above it have to
    // be kept free when rows are shared out.
    total.onEveryPage = true;
    layout.blocks.push_back(total);
    const std::vector<QString> pages = PrintPages(layout);
    ASSERT_GT(pages.size(), 1u);
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const QStringList lines = Lines(pages[i]);
        const std::vector<int> rows = RowNumbers(pages[i]);
        ASSERT_FALSE(rows.empty());
        const int totalLine = IndexOf(lines, "Total products 603");
        // rows.back() is the last row on this page, not of the grid. The total has to stand
        // directly below it each time.
        EXPECT_EQ(totalLine, IndexOf(lines, QStringLiteral("Code %1").arg(rows.back(), 3, 10, QLatin1Char('0'))) + 1);
        // The footer has index size() - 1, so the total is the line just before it.
        EXPECT_EQ(totalLine, lines.size() - 2);  // then only the footer
    }
}

TEST_F(GridPrint, PicturesPrintUnderTheirColumnsAndMissingOnesAreLeftOut) {
    FillRows(3);
    GridPrintLayout layout = Layout();
    // The left logo comes with a size of its own, while the right one is given an empty QSize.
    layout.leftLogo = {Picture("left.bmp", QSize(200, 50)), QSize(120, 35)};
    layout.rightLogo = {Picture("right.bmp", QSize(90, 30)), QSize()};
    layout.blocks.push_back(GridPrintBlock::Pictures(
        {Picture("kit a.bmp", QSize(80, 60)), dir.filePath("missing.bmp"), Picture("kit c.bmp", QSize(60, 60))}));
    layout.blocks.push_back(GridPrintBlock::Heading("Belt"));
    layout.blocks.push_back(GridPrintBlock::Line("6PK1200", 20));
    const std::vector<QString> pages = PrintPages(layout);
    ASSERT_EQ(pages.size(), 1u);
    // Three pictures are named but one file does not exist. It is skipped without making the print
    // fail, which leaves 2 + 2 = 4 images.
    EXPECT_EQ(PdfText::ImagesPerPage(PdfPath(), 1), std::vector<int>{4});  // two logos, two pictures
    const QStringList lines = Lines(pages[0]);
    // Pictures add no lines of text, so the heading follows the last row directly in the extracted
    // text although the pictures stand between them.
    EXPECT_EQ(IndexOf(lines, "Belt"), IndexOf(lines, "Code 003") + 1);
    EXPECT_EQ(IndexOf(lines, "6PK1200"), IndexOf(lines, "Belt") + 1);
}

// Five thumbnails under a grid that shows four columns: the fifth starts a second row instead of
// being cut off the page, and none covers another.
TEST_F(GridPrint, PicturesBeyondTheShownColumnsContinueOnASecondRow) {
    FillRows(1);
    grid().SetColumnCount(6);
    // Four columns are shown, with a total width of 680, and two are hidden. Hidden columns offer
    // no place for a picture, so four of the five fit side by side.
    const int widths[] = {180, 180, 175, 145, 0, 0};
    for (int column = 0; column < 6; ++column) grid().SetColumnWidth(column, widths[column]);
    GridPrintLayout layout = Layout();
    QStringList pictures;
    for (const char* name : {"p1.bmp", "p2.bmp", "p3.bmp", "p4.bmp", "p5.bmp"})
        pictures << Picture(name, QSize(169, 96));
    layout.blocks.push_back(GridPrintBlock::Pictures(pictures));
    layout.blocks.push_back(GridPrintBlock::Heading("Belt"));
    const std::vector<QString> pages = PrintPages(layout);
    ASSERT_EQ(pages.size(), 1u);
    // All five have to be on the single page. A picture dropped for want of a column would make
    // this four.
    EXPECT_EQ(PdfText::ImagesPerPage(PdfPath(), 1), std::vector<int>{5});
}

TEST_F(GridPrint, EmptyExtrasPrintOnlyHeaderCaptionsRowsAndFooter) {
    FillRows(2);
    GridPrintLayout layout;
    // One caption for three columns: the columns without a caption stay blank, so the line reads
    // exactly "Code".
    layout.columnCaptions = {"Code"};
    layout.footerRightText = "now";
    const std::vector<QString> pages = PrintPages(layout);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList lines = Lines(pages[0]);
    // One caption line, two rows and one footer, with no blank header or block adding text.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Code");
    EXPECT_TRUE(lines[1].startsWith("Code 001"));
    EXPECT_TRUE(lines[2].startsWith("Code 002"));
    EXPECT_TRUE(lines[3].startsWith("Page 1 of 1"));
}

TEST(GridPrintFormat, PageNumbersFillOnlyTheFirstTwoNumberSlots) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Slots are filled from left to right, first the page and then the count, and a third one
    // stays as written. Other percent signs are plain text. In "%%d" the first sign is kept and
    // the "%d" after it becomes 2, which gives "%2" and not the escaped percent of printf.
    const Case cases[] = {
        {"Page %d of %d", "Page 2 of 5"},
        {"%d/%d", "2/5"},
        {"Seite %d von %d (%d)", "Seite 2 von 5 (%d)"},
        {"100% %s done %d", "100% %s done 2"},
        {"Strona %d", "Strona 2"},
        {"no numbers", "no numbers"},
        {"%", "%"},
        {"%%d", "%2"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Page 2 of 5 uses two different numbers, so swapped arguments would be noticed.
        EXPECT_EQ(platform::PageNumberFormat::Fill(c.format, 2, 5), c.expected);
    }
}

TEST(GridPrintFormat, PaginationNeverSplitsAndAlwaysMakesAPage) {
    struct Case {
        const char* name;
        std::vector<int> rows;
        std::vector<int> blocks;
        int room;
        std::vector<std::vector<int>> expected;  // first row, end row, first block, end block
    };
    // Ranges exclude their end. Rows of 40, 40 and 40 in a room of 100 stop at 80, since 120 would
    // not fit, so the pages are rows 0 to 2 and 2 to 3. In the block case 40 + 40 + 10 = 90 fits
    // and the block of 30 moves on, to a page with the empty row range 2 to 2. A row of 150 gets a
    // page alone. A page filled to exactly 100 still takes blocks of height 0.
    const Case cases[] = {
        {"nothing to print", {}, {}, 100, {{0, 0, 0, 0}}},
        {"rows fill pages", {40, 40, 40}, {}, 100, {{0, 2, 0, 0}, {2, 3, 0, 0}}},
        {"blocks follow the last row", {40, 40}, {10, 30}, 100, {{0, 2, 0, 1}, {2, 2, 1, 2}}},
        {"too tall a row gets its own page", {30, 150, 30}, {}, 100, {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}}},
        {"empty blocks take no room", {100}, {0, 0}, 100, {{0, 1, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<platform::GridPage> pages = platform::GridPagination::Paginate(c.rows, c.blocks, c.room);
        // Plain vectors can be compared as a whole, and the test library prints their numbers when
        // they differ.
        std::vector<std::vector<int>> got;
        for (const platform::GridPage& page : pages)
            got.push_back({page.firstRow, page.endRow, page.firstBlock, page.endBlock});
        EXPECT_EQ(got, c.expected);
    }
}
