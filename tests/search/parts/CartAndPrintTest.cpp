#include <gtest/gtest.h>
#include <QFile>

#include "PartsScreenTest.h"
#include "cart/CCartButtons.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CScreenHelper.h"
#include "platform/testing/PdfPrinters.h"
#include "support/PdfText.h"

namespace {

class CartAndPrintTest : public PartsScreenTest {
protected:
    CartAndPrintTest() { WriteCartFile(QByteArray()); }

    QString AddToCart(const QString& digits) {
        return AddToCartWith(m_pCode->GetCartButtons()->GetAddButton(), digits);
    }
    void ClickPrint() { Click(m_pCode->GetHelper()->m_pBtnPrint); }
};

// Add to cart puts the part on show with the barcode shown beside it into the cart file, on
// each screen and in each mode; a part without barcode goes in with its code.
TEST_F(CartAndPrintTest, AddToCartPutsThePartOnShowIntoTheCart) {
    const QStringList belt = Rows(QStringLiteral("SELECT [Codice Zelvo], BarcodeZE FROM Componente WHERE "
                                                 "[Tipo Componente] = 'RE' AND BarcodeZE <> '' ORDER BY 1"))
                                 .front();
    const QStringList component = Rows(QStringLiteral("SELECT [Codice Zelvo], BarcodeZE FROM Componente WHERE "
                                                      "[Tipo Componente] = 'CO' AND BarcodeZE <> '' ORDER BY 1 DESC"))
                                      .front();
    const QString bare = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB' "
                       "GROUP BY [Codice Zelvo] HAVING MAX(BarcodeZE) = ''"));
    ASSERT_FALSE(bare.isEmpty());
    struct Case {
        const char* name;
        int screen;
        QString mode;
        QString code;  // handed over, or "" for what the screen shows first
        QString digits;
        QString line;  // what lands in the cart file after the count
    };
    const Case cases[] = {
        {"belt by code", kBelts, "codice", belt[0], "4", belt[0] + "$" + belt[1] + "$4$"},
        {"belt without barcode", kBelts, "codice", bare, "1", bare + "$" + bare + "$1$"},
        {"component by code", kComponents, "codice", component[0], "12", component[0] + "$" + component[1] + "$12$"},
        {"component by EAN", kComponents, "ean", "", "2", ""},
        {"belt by cross reference", kBelts, "corrispondenze", "", "3", ""},
    };
    QByteArray expected;
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenCodeScreen(c.screen, c.mode, c.code));
        const QStringList shown = ShownValues();
        ASSERT_FALSE(shown.first().isEmpty());
        const QString barcode = m_pCode->GetValueLabel(CCodeScreenProfile::Value::Barcode)->GetText();
        const QString line = !c.line.isEmpty() ? c.line
                                               : shown.first() + "$" + (barcode.isEmpty() ? shown.first() : barcode) +
                                                     "$" + c.digits + "$";
        EXPECT_EQ(AddToCart(c.digits), m_pApp->LoadString(2077) + shown.first());
        expected += line.toUtf8();
        ++count;
        EXPECT_EQ(CartFile(), QByteArray::number(count) + "$" + expected);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Print asks once when the applications grid has rows and, on Yes, prints it under header lines
// that say what the screen shows, the first of them also in the document's title; No prints
// nothing, and an empty grid is not asked about.
TEST_F(CartAndPrintTest, PrintAsksAndPrintsTheApplicationsUnderWhatTheScreenShows) {
    const QString pdf = Path(QStringLiteral("applications.pdf"));
    platform::PdfPrinters printers(pdf);
    const QString bare = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB' "
                       "GROUP BY [Codice Zelvo] HAVING MAX(BarcodeZE) = ''"));
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("codice"), bare));
    ASSERT_GT(m_pCode->GetGrid()->RowCount(), 0);
    m_boxes.QueueAnswers({false, true});
    ClickPrint();
    EXPECT_EQ(printers.AskCount(), 0);
    ClickPrint();
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Texts(), QStringList({m_pApp->LoadString(2061), m_pApp->LoadString(2061)}));
    for (const auto& box : m_boxes.Boxes()) EXPECT_EQ(box.caption, QStringLiteral("Print"));
    EXPECT_EQ(printers.AskCount(), 1);
    const QString text = PdfText::Text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Code: ") + bare)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Barcode:"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Barcode: 0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(m_pCode->GetGrid()->GetItemText(0, 1))) << text.toStdString();
    for (const char* caption : {"Model", "Year", "Component", "Notes"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_EQ(PdfText::Title(pdf), QStringLiteral("Pravello - Code: ") + bare);

    // A cross reference to a code that has no applications: nothing to print, nothing asked.
    ChangeCatalogue(
        "INSERT INTO [Corrispondenza Tutta] (Casa, Codice, Tipo, [Tipo Componente], [Codice Zelvo]) "
        "VALUES ('Qorvex', 'QX-4040', 'AM', 'TB', 'ZZ00000')");
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("corrispondenze")));
    Choose(m_pCode->GetList(1008), QStringLiteral("Qorvex"));
    Choose(m_pCode->GetList(1019), QStringLiteral("QX-4040"));
    ASSERT_EQ(m_pCode->GetGrid()->RowCount(), 0);
    m_boxes.Clear();
    ClickPrint();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(printers.AskCount(), 1);
}

}  // namespace
