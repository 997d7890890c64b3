/*
 * Opens the cross-reference, drawing, zoom and kit-component windows over one part and one kit of
 * the sample catalogue, and checks the pixels and label positions that result. SQL run beside the
 * windows picks the rows, a StubOwnerScreen opens the windows, Keep saves a picture of each, and
 * the Expect helpers examine that picture or measure the label texts. The zoom steps depend on
 * their order: the long pump-kit code is shown before the short one, because the second call moves
 * the same caption back.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFontMetrics>
#include <QImage>

#include "CatalogueRows.h"
#include "DetailsTest.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "support/StubOwnerScreen.h"
#include "support/TestFiles.h"

namespace {

class DetailScreenshotTest : public DetailsTest {
protected:
    // Pixels of exactly that colour inside a rectangle of the picture.
    static int Count(const QImage& shot, const QRect& area, QRgb colour) {
        int count = 0;
        // Clipping keeps pixel() within the picture. An area wholly outside gives an empty
        // rectangle, whose bottom lies above its top, so the loops do not run and the count is 0.
        const QRect inside = area & shot.rect();
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if ((shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
        return count;
    }

    static QImage Keep(QWidget* window, const char* name) {
        const QImage shot = Screenshot(window);
        const QString path = TestFiles::ScreenshotPath(QStringLiteral("%1.png").arg(QLatin1String(name)));
        // A failed save is reported but does not stop the test, since the checks work on the
        // picture in memory.
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        return shot;
    }

    // The caption stands in white and the value in yellow on the navy band; the band is drawn.
    static void ExpectBand(const QImage& shot, const CLinkLabel* value) {
        // Only pixels of the exact colour count, so blended glyph edges are left out and the limit
        // of 15 must be met by the solid strokes.
        EXPECT_GT(Count(shot, QRect(10, 10, 60, 20), 0xFFFFFF), 15);
        EXPECT_GT(Count(shot, value->geometry(), 0xFFFF00), 15);
        // Three pixels in from the right edge, this point tests the band's background rather than
        // a glyph. Lightness runs from 0 to 255, so below 80 is dark.
        const QColor band = shot.pixelColor(shot.width() - 3, 20);
        EXPECT_LT(band.lightness(), 80) << band.name().toStdString();
    }

    // "Component" and the number stand clear of the code, in the window.
    static void ExpectNumberClear(const QWidget* window, const CLinkLabel* value, const CLinkLabel* caption,
                                  const CLinkLabel* number) {
        // The end of the text is measured, not the end of the label, because a label may be wider
        // than what it shows.
        const int valueRight = value->x() + QFontMetrics(value->font()).horizontalAdvance(value->GetText());
        EXPECT_LT(valueRight, caption->x());
        const int captionRight = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->GetText());
        EXPECT_LT(captionRight, number->x());
        EXPECT_LE(number->x() + QFontMetrics(number->font()).horizontalAdvance(number->GetText()), window->width());
        EXPECT_EQ(caption->ShownText(), caption->GetText());
    }
};

TEST_F(DetailScreenshotTest, TheThreeWindowsOverASamplePartAndKit) {
    // The part needs a drawing for the second window and at least four OE references for the row
    // count asserted below. ORDER BY with LIMIT 1 makes the choice repeatable.
    const std::vector<QStringList> part = CatalogueRows::Query(QStringLiteral(
        "SELECT c.[Codice Zelvo], c.Veicolo FROM Componente c WHERE c.[Tipo Componente] = 'CO' AND c.Disegno <> '0' "
        "AND (SELECT COUNT(*) FROM [Corrispondenza Tutta] t WHERE t.[Codice Zelvo] = c.[Codice Zelvo] AND t.Tipo = "
        "'OE') >= 4 "
        "ORDER BY c.[Codice Zelvo] LIMIT 1"));
    ASSERT_EQ(part.size(), 1u);
    // Three detail rows for the first picture are asked for because the component list at the end
    // of the test must show at least three.
    const std::vector<QStringList> kit = CatalogueRows::Query(
        QStringLiteral("SELECT [Codice Zelvo], Image FROM [Componente Kit] WHERE Image <> '0' AND [Tipo Kit] = 'KZT' "
                       "AND (SELECT COUNT(*) FROM ComponenteKitDettaglio d WHERE d.CodiceKit = [Codice Zelvo] AND "
                       "d.Immagine = Image) >= 3 "
                       "ORDER BY [Codice Zelvo] LIMIT 1"));
    ASSERT_EQ(kit.size(), 1u);

    StubOwnerScreen vehicleScreen(COwnerKind::kCrossCars, COwnerKind::kDrawingCars);
    CCorrispondenzeDlg* references = vehicleScreen.ShowPartReferences(part[0][0], part[0][1]);
    const QImage referencesShot = Keep(references, "cross-references");
    ExpectBand(referencesShot, references->GetCodeValue());
    // The rows' texts are drawn in the grid under the band.
    ASSERT_GE(references->GetGrid()->RowCount(), 4);
    // The area starts at y = 40, under the band, so the white caption in the band cannot add to
    // the count.
    EXPECT_GT(Count(referencesShot, QRect(0, 40, 243, 80), 0x000000) +
                  Count(referencesShot, QRect(0, 40, 243, 80), 0xFFFFFF),
              0);

    CDisegnoDlg* drawing = vehicleScreen.ShowDrawing(part[0][0]);
    ExpectBand(Keep(drawing, "drawing"), drawing->GetCodeValue());

    StubOwnerScreen kitScreen(COwnerKind::kCrossKits, COwnerKind::kDrawingKits);
    // Picture indexes start at 0, so index 0 goes with the Image column and is shown as number 1.
    CDisegnoDlg* zoom = kitScreen.ShowZoom(0, kit[0][0], kit[0][1]);
    const QImage zoomShot = Keep(zoom, "zoom");
    ExpectBand(zoomShot, zoom->GetCodeValue());
    // The number is a single digit with few solid pixels, so the limit is 3 here and not the 15
    // used for a whole code.
    EXPECT_GE(Count(zoomShot, zoom->GetNumberValue()->geometry(), 0xFFFF00), 3);
    ExpectNumberClear(zoom, zoom->GetCodeValue(), zoom->GetNumberCaption(), zoom->GetNumberValue());

    // The kit-with-pump screen's codes are longer: the number moves over to make room.
    StubOwnerScreen pumpScreen(COwnerKind::kCrossKits, COwnerKind::kDrawingKitsWithPump);
    // The first three characters are replaced by five: KZT01100 would become KZTWP01100, two
    // characters longer.
    const QString pumpKit = QStringLiteral("KZTWP") + kit[0][0].mid(3);
    CDisegnoDlg* pumpZoom = pumpScreen.ShowZoom(0, pumpKit, kit[0][1]);
    Keep(pumpZoom, "zoom-pump-kit");
    ExpectNumberClear(pumpZoom, pumpZoom->GetCodeValue(), pumpZoom->GetNumberCaption(), pumpZoom->GetNumberValue());
    // ...and back when a short code follows.
    const int shifted = pumpZoom->GetNumberCaption()->x();
    pumpScreen.ShowZoom(0, QStringLiteral("K1"), kit[0][1]);
    EXPECT_LT(pumpZoom->GetNumberCaption()->x(), shifted);
    // The ordinary zoom window serves as the reference: the caption must return to exactly the
    // place it has there, not merely move left.
    EXPECT_EQ(pumpZoom->GetNumberCaption()->x(), zoom->GetNumberCaption()->x());

    CComponentiKitDlg* components = kitScreen.ShowComponents(0, kit[0][0], kit[0][1]);
    ExpectBand(Keep(components, "kit-components"), components->GetKitValue());
    ExpectNumberClear(components, components->GetKitValue(), components->GetNumberCaption(),
                      components->GetNumberValue());
    EXPECT_GE(components->GetGrid()->RowCount(), 3);
}

}  // namespace
