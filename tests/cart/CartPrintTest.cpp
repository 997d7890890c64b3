// Printing the cart: the grid with the user's business data in every page header and the total
// once, under the last line.
#include <QImage>
#include <QRegularExpression>

#include "CartWindowTest.h"
#include "cart/CCartTotal.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

namespace {

// The four values between the # and $ marks come back in kUserLines in the same order, each behind
// its English caption, so a change to one constant needs the same change in the other.
const QByteArray kUserData = "ACME #Via Roma 1 $20100 #IT123 $";
const char* const kUserLines[] = {"Business name: ACME", "Address: Via Roma 1", "Postcode: 20100",
                                  "VAT Registration Number: IT123"};

// The codes of the printed lines ("P001" ...), in the order they are printed.
QStringList PrintedCodes(const QString& page) {
    QStringList codes;
    // The word boundaries accept a P with exactly three digits: "P001" and "P120" match, "P1000"
    // does not. A case with 1000 lines or more would therefore need another pattern.
    const QRegularExpression code(QStringLiteral("\\bP\\d{3}\\b"));
    for (auto it = code.globalMatch(page); it.hasNext();) codes << it.next().captured(0);
    return codes;
}

QStringList Codes(const std::vector<CCartItem>& items) {
    QStringList codes;
    for (const CCartItem& item : items) codes << item.m_strCode;
    return codes;
}

TEST_F(CartWindowTest, APrintedCartCarriesTheUserDataOnEveryPageAndOneTotal) {
    struct Case {
        int lines;
        bool severalPages;
    };
    for (const Case c : {Case{3, false}, Case{120, true}}) {
        SCOPED_TRACE(c.lines);
        const std::vector<CCartItem> items = NumberedItems(c.lines);
        WriteFile("utente.dat", kUserData);
        WriteFile("carrello.dat", CartFileText(items));
        QFile::remove(PdfPath());
        CCarrelloDlg& cart = OpenCart();
        ClickControl(cart, CCarrelloDlg::kIdPrint);

        const std::vector<QString> pages = PrintedPages();
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.size() > 1, c.severalPages) << pages.size() << " pages";
        QStringList printed;
        for (const QString& page : pages) {
            for (const char* line : kUserLines) EXPECT_TRUE(page.contains(QString::fromUtf8(line))) << line;
            for (const char* caption : {"Code", "Barcode", "Quantity"}) EXPECT_TRUE(page.contains(caption)) << caption;
            printed += PrintedCodes(page);
        }
        EXPECT_EQ(printed, Codes(items));
        const QString total = "Total products " + CCartTotal::Of(items).ToString();
        int totals = 0;
        for (const QString& page : pages) totals += static_cast<int>(page.count(QStringLiteral("Total products")));
        EXPECT_EQ(totals, 1);
        EXPECT_TRUE(pages.back().contains(total)) << total.toStdString();
        EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
    }
}

TEST_F(CartWindowTest, AnEmptyCartPrintsNothing) {
    CCarrelloDlg& cart = OpenCart();
    ClickControl(cart, CCarrelloDlg::kIdPrint);
    // Printing has to stop before a printer is even asked for, so the count of requests stays 0
    // and no PDF appears.
    EXPECT_EQ(m_printers.AskCount(), 0);
    EXPECT_FALSE(Exists("print.pdf"));
}

// The printout shows the quantities as the user left them in the window.
TEST_F(CartWindowTest, APrintoutShowsTheQuantitiesAsEdited) {
    WriteFile("carrello.dat", "2$A1$8001$3$B2$8002$4$");
    CCarrelloDlg& cart = OpenCart();
    // Row 1 is the second line, B2. TypeQuantity ends with Enter, so the edit is finished before
    // the print button is clicked; the total is then 3 + 40 = 43, where the file alone would give
    // 3 + 4 = 7.
    TypeQuantity(1, "40");
    ClickControl(cart, CCarrelloDlg::kIdPrint);
    const std::vector<QString> pages = PrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].contains(QRegularExpression("B2\\s+8002\\s+40"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Total products 43")) << pages[0].toStdString();
}

// The printout speaks the interface language: its captions, the business data's captions, the
// total and its document title; its first page is kept as a picture to look at.
TEST_F(CartWindowTest, ThePrintoutSpeaksTheInterfaceLanguage) {
    struct Case {
        int language;
        const char* name;
    };
    for (const Case c : {Case{9, "english"}, Case{21, "polish"}, Case{25, "russian"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_app.m_languageManager.SetLanguage(c.language));
        WriteFile("utente.dat", kUserData);
        WriteFile("carrello.dat", "3$6PK1200$8012345678901$2$KZT01100$2920000000018$1$ZT10116$2900000000017$10$");
        QFile::remove(PdfPath());
        CCarrelloDlg& cart = OpenCart();
        ClickControl(cart, CCarrelloDlg::kIdPrint);
        const std::vector<QString> pages = PrintedPages();
        ASSERT_EQ(pages.size(), 1u);
        const QString page = QString(pages[0]).simplified();
        for (const unsigned id : {2017u, 2025u, 2068u, 2088u, 2089u, 2091u})
            EXPECT_TRUE(page.contains(m_app.LoadString(id))) << m_app.LoadString(id).toStdString() << "\n"
                                                             << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("ZT10116 2900000000017 10"))) << page.toStdString();
        // The file is named by what it is, in the language of its pages.
        EXPECT_EQ(PdfText::Title(PdfPath()), QStringLiteral("Pravello - ") + m_app.LoadString(2067));
        const QString png = PdfText::RenderFirstPage(
            PdfPath(), TestFiles::ScreenshotPath(QStringLiteral("cart-printout-%1").arg(QLatin1String(c.name))), 90);
        ASSERT_FALSE(png.isEmpty());
        EXPECT_FALSE(QImage(png).isNull());
        CloseCartWindow();
    }
}

}  // namespace
