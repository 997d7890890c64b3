/*
 * Prints grids into grid.pdf through a PDF printer and reads the file back as page texts, placed
 * words or image counts. A test fills the grid, calls Print and only then reads the pages, because
 * the file holds just the latest printout. The last two tests print nothing and check cell fields
 * and the link pointer directly. Message boxes are recorded, so a test can also prove that a print
 * stayed silent.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QRegularExpression>

#include "framework/CGridCtrl.h"
#include "platform/testing/PdfPrinters.h"
#include "support/FillersTest.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

namespace {

class GridCtrlTest : public FillersTest {
protected:
    // The printers are declared before the grid and so exist first; the grid's parent window comes
    // from the base class.
    GridCtrlTest() : m_printers(Path("grid.pdf")) { m_grid.Create(QRect(0, 65, 376, 315), &m_window, 2056); }

    // A cart-like grid: code, barcode and quantity.
    void FillRows(int rows) {
        m_grid.SetRowCount(rows);
        m_grid.SetColumnCount(3);
        const int widths[] = {150, 140, 60};
        for (int column = 0; column < 3; ++column) m_grid.SetColumnWidth(column, widths[column]);
        for (int row = 0; row < rows; ++row) {
            // Row 0 becomes "001". The fixed three digits let the tests pick codes out of the page
            // text with one pattern and compare them as row numbers.
            const QString number = QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
            m_grid.SetItemText(row, 0, "Code" + number);
            m_grid.SetItemText(row, 1, "EAN" + number);
            // Quantities cycle from 1 to 9. Over 200 rows they add up to 22 * 45 + 1 + 2 = 993, so
            // a printed total of 1000 can only come from SetTotalText, not from a sum.
            m_grid.SetItemText(row, 2, QString::number(row % 9 + 1));
        }
        // There is one caption more than there are columns; the surplus one must not reach the
        // paper.
        m_grid.SetColumnCaptions({"Code", "Barcode", "Quantity", "Surplus"});
    }

    std::vector<QString> Pages() { return PdfText::Pages(Path("grid.pdf")); }
    // A copy of the printout in the build tree, for a person to look at.
    void KeepPrintout(const QString& name) const {
        const QString copy = TestFiles::ScreenshotPath(name + QStringLiteral(".pdf"));
        // QFile::copy refuses to overwrite, so the copy of an earlier run has to go first.
        QFile::remove(copy);
        QFile::copy(Path("grid.pdf"), copy);
    }

    static int Count(const QString& text, const QString& what) { return static_cast<int>(text.count(what)); }

    // The texts printed below the top of the footer's "Page" word on each page, other than the
    // footer's own words.
    static QStringList WordsReachingTheFooter(const std::vector<std::vector<PdfWord>>& pages) {
        // Works in two passes per page: the first finds the height of the footer, the second
        // compares the other words with it. Heights grow downwards, so with a footer top of 800 a
        // word whose bottom is at 801 is an intruder.
        QStringList intruders;
        for (const std::vector<PdfWord>& words : pages) {
            double footerTop = -1;
            for (const PdfWord& word : words)
                if (word.text == "Page") footerTop = word.top;
            if (footerTop < 0) {
                // A page without a footer adds an entry of its own, otherwise a lost footer would
                // pass as an empty result.
                intruders << "(no footer)";
                continue;
            }
            bool inFooter = false;
            for (const PdfWord& word : words) {
                // From "Page" onwards the words are taken as the footer's own, such as "of 3".
                // This relies on the footer being the last thing in the word order of the page.
                inFooter = inFooter || word.text == "Page";
                if (!inFooter && word.bottom > footerTop) intruders << word.text;
            }
        }
        return intruders;
    }

    platform::PdfPrinters m_printers;
    CGridCtrl m_grid;
};

TEST_F(GridCtrlTest, TwoHundredRowsPrintInPagesWithHeaderCaptionsTotalAndFooterOnEach) {
    FillRows(200);
    m_grid.SetHeaderLines({"Model: Harbor 1.3", "Engine: BY130"});
    m_grid.SetTotalText("1000");
    ASSERT_TRUE(m_grid.Print());
    EXPECT_EQ(m_printers.AskCount(), 1);
    KeepPrintout("two-hundred-rows");

    const std::vector<QString> pages = Pages();
    // The exact page count depends on font metrics, so only a minimum is demanded; the count found
    // is then what each footer has to state.
    ASSERT_GE(pages.size(), 3u);
    const int count = static_cast<int>(pages.size());
    QStringList printedCodes;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const QString& page = pages[static_cast<size_t>(i)];
        EXPECT_EQ(Count(page, "Model: Harbor 1.3"), 1);
        EXPECT_EQ(Count(page, "Engine: BY130"), 1);
        EXPECT_TRUE(page.contains(QRegularExpression("Code\\s+Barcode\\s+Quantity")));
        EXPECT_FALSE(page.contains("Surplus"));
        EXPECT_EQ(Count(page, "Total products 1000"), 1);
        const QStringList lines = page.split('\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(lines.last().trimmed().startsWith(QStringLiteral("Page %1 of %2").arg(i + 1).arg(count)))
            << lines.last().toStdString();
        // The total stands under the last row of the page.
        int lastRow = -1;
        // Starting at -1 makes a page without a total fail the comparison below, even if it has no
        // rows.
        int total = -1;
        for (int l = 0; l < lines.size(); ++l) {
            // The caption "Code" has no three digits after it, so it is not mistaken for a row.
            if (lines[l].contains(QRegularExpression("Code\\d{3}"))) lastRow = l;
            if (lines[l].contains("Total products")) total = l;
        }
        EXPECT_GT(total, lastRow);
        for (const auto& match : QRegularExpression("Code(\\d{3})").globalMatch(page))
            printedCodes << match.captured(1);
    }
    // The right count together with the right order proves that no row was lost or printed twice
    // at a page break. The count is asserted first because the loop indexes up to 199.
    ASSERT_EQ(printedCodes.size(), 200);
    for (int row = 0; row < 200; ++row) EXPECT_EQ(printedCodes[row].toInt(), row + 1);
    EXPECT_TRUE(WordsReachingTheFooter(PdfText::Words(Path("grid.pdf"))).isEmpty());
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// An order's total printed once: after the last row (and the extras), never on an earlier page.
TEST_F(GridCtrlTest, ATotalPlacedAfterTheLastRowPrintsOnceAtTheEnd) {
    FillRows(200);
    m_grid.AddComponentLines({"ZT10105"}, true);
    m_grid.SetTotalText("1000");
    m_grid.SetTotalPlacement(CGridCtrl::TotalPlacement::AfterLastRow);
    ASSERT_TRUE(m_grid.Print());
    KeepPrintout("total-after-last-row");

    std::vector<QString> pages = Pages();
    ASSERT_GE(pages.size(), 3u);
    QString all;
    int totals = 0;
    for (const QString& page : pages) {
        // The pages are joined so that positions can be compared even when a page break falls
        // between two texts.
        all += page;
        totals += Count(page, "Total products");
    }
    EXPECT_EQ(totals, 1);
    EXPECT_EQ(Count(pages.back(), "Total products 1000"), 1);
    EXPECT_LT(all.indexOf("Code200"), all.indexOf("ZT10105"));
    EXPECT_LT(all.indexOf("ZT10105"), all.indexOf("Total products 1000"));
    EXPECT_TRUE(WordsReachingTheFooter(PdfText::Words(Path("grid.pdf"))).isEmpty());

    // Set back, the same grid prints the total under every page again.
    m_grid.SetTotalPlacement(CGridCtrl::TotalPlacement::EveryPage);
    ASSERT_TRUE(m_grid.Print());
    pages = Pages();
    ASSERT_GE(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(Count(pages[i], "Total products 1000"), 1) << "page " << i + 1;
}

TEST_F(GridCtrlTest, UserDataStandInTheHeaderOfEveryPageAndABadFileIsReportedOncePerPrint) {
    FillRows(120);
    m_grid.SetPrintUserData(true);
    // The data are four fields in one line, ended in turn by "#", "$", "#" and "$": name, address,
    // postcode and VAT number.
    WriteFile("utente.dat", "ACME #Via Roma 1 $20100 #IT123 $");
    m_grid.SetTotalText("545");
    ASSERT_TRUE(m_grid.Print());
    KeepPrintout("cart-with-user-data");
    std::vector<QString> pages = Pages();
    ASSERT_GE(pages.size(), 2u);
    for (const QString& page : pages) {
        EXPECT_EQ(Count(page, "Business name: ACME"), 1);
        EXPECT_EQ(Count(page, "Address: Via Roma 1"), 1);
        EXPECT_EQ(Count(page, "Postcode: 20100"), 1);
        EXPECT_EQ(Count(page, "VAT Registration Number: IT123"), 1);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // Only two of the four fields are left, which makes the file bad as a whole: not even the name
    // that could be read is printed.
    WriteFile("utente.dat", "ACME #Via Roma 1 $");
    ASSERT_TRUE(m_grid.Print());
    pages = Pages();
    ASSERT_GE(pages.size(), 2u);
    for (const QString& page : pages) {
        EXPECT_FALSE(page.contains("Business name"));
        EXPECT_TRUE(page.contains(QRegularExpression("Code\\d{3}")));
    }
    // One box for at least two pages shows that the file is not reported again for each page
    // header.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "Error in loading utente.dat");
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");

    // Without the file the header just has no user lines.
    QFile::remove(Path("utente.dat"));
    // The warning of the previous print is still recorded and would spoil the check for silence.
    m_boxes.Clear();
    ASSERT_TRUE(m_grid.Print());
    EXPECT_FALSE(Pages().front().contains("Business name"));
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(GridCtrlTest, CancelledPrintWritesNothingAndReadsNoUserData) {
    FillRows(3);
    m_grid.SetPrintUserData(true);
    // A file this short of fields would raise the warning if it were read, so the empty box list
    // below shows that a cancelled print never got to it.
    WriteFile("utente.dat", "broken");
    m_printers.SetCancel(true);
    EXPECT_FALSE(m_grid.Print());
    EXPECT_EQ(m_printers.AskCount(), 1);
    EXPECT_FALSE(Exists("grid.pdf"));
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(GridCtrlTest, KitExtrasFollowTheRowsAndContinueOnTheNextPage) {
    // The composition grid of a kit screen: one row of picture links, four visible columns.
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(4);
    for (int column = 0; column < 4; ++column) m_grid.SetColumnWidth(column, 180);
    WriteBitmap("Immagini Kit/Thumbs/immagine kit K1A.bmp", QSize(100, 80));
    WriteBitmap("Immagini Kit/Thumbs/immagine kit K1B.bmp", QSize(100, 120));
    // Reached only by a name that climbs out of the thumbnail folder.
    WriteBitmap("immagine kit outside.bmp", QSize(50, 50));
    // Creates the folder "immagine kit x", without which the climbing name could not resolve on
    // every system. From there three steps up lead through Thumbs and Immagini Kit to the run's
    // folder, where the outside picture lies.
    WriteBitmap("Immagini Kit/Thumbs/immagine kit x/placeholder.bmp", QSize(1, 1));
    // The last name is in lower case while its file is K1B, so finding it needs a search that
    // ignores case.
    m_grid.SetKitPrintLists({"K1A", "x/../../../immagine kit outside", "k1b"}, {"113RP32", "6PK1200"});
    m_grid.AddComponentLines({"ZT10105", "ZI20104"}, true);
    m_grid.AddComponentLines({"ZW30001"}, false);
    ASSERT_TRUE(m_grid.Print());
    KeepPrintout("kit-extras");

    std::vector<QString> pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList lines = pages[0].split('\n', Qt::SkipEmptyParts);
    QStringList extras;
    for (const QString& line : lines) {
        const QString text = line.simplified();
        // With the footer left out, the list holds all other text of the page, so the comparison
        // also catches stray or repeated headings.
        if (!text.isEmpty() && !text.startsWith("Page")) extras << text;
    }
    EXPECT_EQ(extras, QStringList({"Component 1", "ZT10105", "ZI20104", "Component 2", "ZW30001", "Belt", "113RP32",
                                   "6PK1200"}));
    // Two logos and the two thumbnails whose names stay in the thumbnail folder.
    EXPECT_EQ(PdfText::ImagesPerPage(Path("grid.pdf"), 1), std::vector<int>{4});

    // Two hundred component lines do not fit under the row: they go on over the next pages.
    QStringList many;
    for (int i = 1; i <= 200; ++i) many << QStringLiteral("Part%1").arg(i, 3, 10, QLatin1Char('0'));
    m_grid.AddComponentLines(many, true);
    ASSERT_TRUE(m_grid.Print());
    pages = Pages();
    ASSERT_GE(pages.size(), 3u);
    QStringList printed;
    for (const QString& page : pages)
        for (const auto& match : QRegularExpression("Part(\\d{3})").globalMatch(page)) printed << match.captured(1);
    ASSERT_EQ(printed.size(), 200);
    // Component lines must run on across the page breaks in order, with none skipped or repeated.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(printed[i].toInt(), i + 1);
    // The belts follow the last component, wherever the page break fell.
    QString all;
    for (const QString& page : pages) all += page;
    const qsizetype lastPart = all.indexOf("Part200");
    const qsizetype belt = all.indexOf("Belt");
    EXPECT_LT(lastPart, belt);
    EXPECT_LT(belt, all.indexOf("113RP32"));
    EXPECT_LT(all.indexOf("113RP32"), all.indexOf("6PK1200"));
    EXPECT_TRUE(WordsReachingTheFooter(PdfText::Words(Path("grid.pdf"))).isEmpty());
}

TEST_F(GridCtrlTest, SetItemAppliesTheMaskedFieldsAndTheLink) {
    m_grid.SetRowCount(2);
    m_grid.SetColumnCount(2);
    GV_ITEM item;
    item.row = 1;
    item.col = 1;
    item.mask = GV_ITEM::GVIF_TEXT | GV_ITEM::GVIF_IMAGE | GV_ITEM::GVIF_BKCLR;
    item.strText = "KZT01100";
    item.iImage = 3;
    item.crBkClr = 0x0000FF;  // red as 0x00BBGGRR
    item.crFgClr = 0x00FF00;  // not in the mask
    EXPECT_TRUE(m_grid.SetItem(&item, true));
    EXPECT_EQ(m_grid.GetItemText(1, 1), "KZT01100");
    EXPECT_EQ(m_grid.GetItemImage(1, 1), 3);
    EXPECT_TRUE(m_grid.IsCellLink(1, 1));
    // The item's colour has red in its low byte and the cell's has it in the high byte, so
    // 0x0000FF comes back as 0xFF0000.
    EXPECT_EQ(m_grid.CellBackground(1, 1), std::optional<platform::GridRgb>(0xFF0000));
    EXPECT_FALSE(m_grid.CellForeground(1, 1).has_value());
    EXPECT_TRUE(m_grid.GetItemState(1, 1) & platform::kCellModified);

    // An empty mask leaves text, image and colours as they were, but the link follows the second
    // argument regardless of the mask.
    item.mask = 0;
    EXPECT_TRUE(m_grid.SetItem(&item, false));
    EXPECT_FALSE(m_grid.IsCellLink(1, 1));
    EXPECT_EQ(m_grid.GetItemImage(1, 1), 3);
    // With two rows the valid indices are 0 and 1, so row 2 is refused.
    item.row = 2;
    EXPECT_FALSE(m_grid.SetItem(&item, true));
    EXPECT_FALSE(m_grid.SetItem(nullptr, true));
}

TEST_F(GridCtrlTest, HandPointerOverLinkIconsAndKitCodes) {
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(6);
    m_grid.SetItemText(0, 0, "x KZT01100");
    m_grid.SetItemText(0, 1, "kzt01100");
    m_grid.SetItemText(0, 2, "TZWP0100");
    m_grid.SetCellImage(0, 3, 0);
    m_grid.SetCellLink(0, 3, true);
    m_grid.SetCellImage(0, 4, 2);  // an icon that is no link
    m_grid.SetItemText(0, 5, "KZP20");
    // The code may stand anywhere in the text, as in column 0, but its letter case counts, as
    // column 1 shows. Column 3 qualifies by its link mark alone, while the icon in column 4 has
    // none.
    const bool expected[] = {true, false, true, true, false, true};
    for (int column = 0; column < 6; ++column) EXPECT_EQ(m_grid.ShowsLinkCursor(0, column), expected[column]) << column;
    // Switching the link cursor off overrides the cell's content: column 0 qualified a moment ago.
    m_grid.SetLinkCursor(false);
    EXPECT_FALSE(m_grid.ShowsLinkCursor(0, 0));
}

}  // namespace
