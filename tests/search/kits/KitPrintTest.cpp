#include <gtest/gtest.h>
#include <QImage>
#include <QRegularExpression>

#include "KitScreenTest.h"
#include "framework/CGridCtrl.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"
#include "platform/testing/PdfPrinters.h"
#include "support/PdfText.h"

namespace {

class KitPrintTest : public KitScreenTest {
protected:
    // The first page of a PDF rendered as the user would see it printed.
    QImage FirstPage(const QString& pdf) const {
        const QString png = PdfText::RenderFirstPage(pdf, Path(QStringLiteral("page")), 50);
        return png.isEmpty() ? QImage() : QImage(png);
    }
    // Pixels of clear colour: the thumbnails are the only coloured things on a printed page.
    static int ColouredPixels(const QImage& page) {
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40) ++count;
            }
        return count;
    }
};

// The composition printout of a kit and of a kit with pump carries the header lines, the kit's
// thumbnails, one numbered block of components per picture and the belts; the applications
// grid's printout carries none of these.
TEST_F(KitPrintTest, TheCompositionPrintoutCarriesThumbnailsComponentsAndBelts) {
    const QString kit = KitsWithPictures({true, false, true, false}).value(0);
    const QString pump = Value(
        QStringLiteral("SELECT MIN(WPCOD) FROM WaterPmp w JOIN [Componente Kit] k ON "
                       "k.[Codice Zelvo] = w.WPZEL WHERE w.WPTYP = 'KZTWP' AND w.WPPMP <> '0' "
                       "AND k.Image <> '0'"));
    ASSERT_FALSE(kit.isEmpty());
    ASSERT_FALSE(pump.isEmpty());
    struct Case {
        int screen;
        QString code;
        QString base;
    };
    const Case cases[] = {{kKits, kit, kit},
                          {kPumpKits, pump, Value("SELECT WPZEL FROM WaterPmp WHERE WPCOD = '" + pump + "'")}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const QString pdf = Path(QStringLiteral("composition%1.pdf").arg(++n));
        platform::PdfPrinters printers(pdf);
        ASSERT_TRUE(OpenKitScreen(c.screen, QStringLiteral("codice"), c.code));
        ASSERT_EQ(m_pCode->GetCode(), c.code);
        m_boxes.Clear();
        m_boxes.QueueAnswers({false, true});
        Click(m_pCode->GetHelper()->m_pBtnPrint);
        EXPECT_EQ(m_boxes.Texts(), QStringList({m_pApp->LoadString(2061), m_pApp->LoadString(2062)}));
        const QString text = PdfText::Text(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Code: ") + c.code)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Barcode:"))) << text.toStdString();
        const QStringList names = KitPictures(c.base);
        int block = 0;
        for (const QString& name : names) {
            if (name == QLatin1String("0")) continue;
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Component\\s+%1\\n").arg(++block)))) << block;
            for (const QString& component :
                 Column(QStringLiteral("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE "
                                       "CodiceKit = '%1' AND Immagine = '%2'")
                            .arg(c.base, name)))
                EXPECT_TRUE(text.contains(component)) << component.toStdString();
        }
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("Component\\s+%1\\n").arg(block + 1))));
        EXPECT_TRUE(text.contains(QStringLiteral("Belt")));
        for (const QString& belt : Core()->GetBeltLines()) EXPECT_TRUE(text.contains(belt)) << belt.toStdString();
        const QImage page = FirstPage(pdf);
        ASSERT_FALSE(page.isNull());
        EXPECT_GT(ColouredPixels(page), 200);
    }
}

// The component lines are the kit's own at every printout: a kit whose composition lists
// components but whose pictures have no names prints no component block, and none of the lines
// of the kit printed before it on the same screen.
TEST_F(KitPrintTest, AKitWithoutNamedPicturesPrintsNoComponentsOfTheKitBefore) {
    const QStringList kits = KitsWithPictures({true, true, true, true});
    ASSERT_GE(kits.size(), 2);
    const QString pictured = kits.value(0);
    const QString unnamed = kits.value(1);
    ChangeCatalogue(QStringLiteral("UPDATE [Componente Kit] SET Image = '0', [Image a] = NULL, [Image b] = '', "
                                   "[Image c] = '0' WHERE [Codice Zelvo] = '%1'")
                        .arg(unnamed)
                        .toUtf8()
                        .constData());
    const QString components = QStringLiteral(
        "SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE "
        "CodiceKit = '%1'");
    // What the second printout may show of its own: its components and its belts.
    const std::vector<QStringList> belts = Rows(
        "SELECT [Cinghia 1], [Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = '" + unnamed + "'");
    ASSERT_EQ(belts.size(), 1u);
    const QStringList own = Column(components.arg(unnamed)) + belts.front();
    QStringList onlyPictured;
    for (const QString& component : Column(components.arg(pictured)))
        if (!own.contains(component)) onlyPictured << component;
    ASSERT_FALSE(onlyPictured.isEmpty());
    ASSERT_TRUE(OpenKitScreen(kKits, QStringLiteral("codice"), pictured));

    const QString pdfs[] = {Path(QStringLiteral("pictured.pdf")), Path(QStringLiteral("unnamed.pdf"))};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        if (n == 1) Choose(CodeList(), unnamed);
        ASSERT_EQ(m_pCode->GetCode(), n == 0 ? pictured : unnamed);
        ASSERT_GT(Core()->GetCompositionGrid()->RowCount(), 0);
        platform::PdfPrinters printers(pdfs[n]);
        m_boxes.Clear();
        m_boxes.QueueAnswers({false, true});
        Click(m_pCode->GetHelper()->m_pBtnPrint);
        ASSERT_EQ(m_boxes.Texts().size(), 2);
    }
    const QString before = PdfText::Text(pdfs[0]);
    const QString after = PdfText::Text(pdfs[1]);
    EXPECT_TRUE(before.contains(QRegularExpression(QStringLiteral("Component\\s+4\\n")))) << before.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("Code: ") + unnamed)) << after.toStdString();
    EXPECT_FALSE(after.contains(QRegularExpression(QStringLiteral("Component\\s+\\d")))) << after.toStdString();
    for (const QString& component : onlyPictured) {
        EXPECT_TRUE(before.contains(component)) << component.toStdString();
        EXPECT_FALSE(after.contains(component)) << component.toStdString();
    }
}

}  // namespace
