/*
 * Checks the window that shows a component drawing or an enlarged kit picture: which file it
 * names, what it paints, its size and place, and what it does without a picture. Codes come from
 * catalogue queries and are split by whether the file exists on disk; StubOwnerScreen then opens
 * or reloads a window, and ExpectShowsFile compares its pixels with the file itself. The picture
 * paths are relative, so the tests need the catalogue folder as the current folder, which the base
 * fixture's run provides.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "CatalogueRows.h"
#include "DetailsTest.h"
#include "details/COwnerKind.h"
#include "framework/CLinkLabel.h"
#include "framework/CPicture.h"
#include "platform/PictureView.h"
#include "support/StubOwnerScreen.h"
#include "support/TestFiles.h"

namespace {

class DrawingWindowTest : public DetailsTest {
protected:
    // The components whose rows say they have a drawing, split by whether its file is there.
    static QStringList FlaggedComponents(bool withFile) {
        QStringList codes;
        // DISTINCT and ORDER BY give each code once and in a fixed order, so codes[0] and codes[1]
        // are two different components and the same ones on each run.
        for (const QString& code : CatalogueRows::Column(QStringLiteral(
                 "SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'CO' AND Disegno <> '0' "
                 "ORDER BY [Codice Zelvo]")))
            if (QFileInfo::exists(DrawingPath(code)) == withFile) codes << code;
        return codes;
    }
    static QString DrawingPath(const QString& code) { return QStringLiteral("Immagini Tenditori/") + code + ".jpg"; }
    static QString KitPicturePath(const QString& image) {
        return QStringLiteral("Immagini Kit/immagine kit ") + image + ".jpg";
    }

    // A kit with a first and a third picture but no second one: code, then the four names.
    static QStringList GappedKit() {
        const std::vector<QStringList> rows = CatalogueRows::Query(QStringLiteral(
            "SELECT [Codice Zelvo], Image, [Image a], [Image b], [Image c] FROM [Componente Kit] "
            "WHERE Image <> '0' AND [Image a] = '0' AND [Image b] <> '0' ORDER BY [Codice Zelvo] LIMIT 1"));
        // An empty list stands for no such kit, so callers check for five entries before they
        // index. Picture index n is at n + 1: the third picture, index 2, is kit[3].
        return rows.empty() ? QStringList() : rows.front();
    }

    // The picture is drawn at its own size right under the band: the window's pixels there
    // are the file's.
    static void ExpectShowsFile(CDisegnoDlg* window, const QString& path) {
        // QImage equality takes the pixel format into account, so the file is brought to RGB32
        // before it is compared with the piece cut from the screenshot.
        const QImage file = QImage(path).convertToFormat(QImage::Format_RGB32);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(file.isNull()) << path.toStdString();
        EXPECT_EQ(window->GetPicture()->GetSizeInPixels(), file.size());
        // The window's size must follow from the picture, so a reload with a picture of another
        // size has to resize the window too.
        EXPECT_EQ(window->size(), CDisegnoDlg::ClientSizeFor(file.size()));
        EXPECT_EQ(window->GetPictureView()->geometry(), QRect(QPoint(0, 40), file.size()));
        const QImage shot = Screenshot(window);
        // The comparison is exact, so any scaling, or an offset of a single pixel, fails it.
        EXPECT_EQ(shot.copy(QRect(QPoint(0, 40), file.size())), file);
    }

    // A member of the derived fixture, the screen is made after the context and metrics of
    // DetailsTest and destroyed before them.
    StubOwnerScreen m_screen{COwnerKind::kCrossCars, COwnerKind::kDrawingCars};
};

TEST_F(DrawingWindowTest, AComponentDrawingFillsTheWindowUnderTheBand) {
    const QStringList codes = FlaggedComponents(true);
    ASSERT_GE(codes.size(), 2);
    CDisegnoDlg* window = m_screen.ShowDrawing(codes[0]);
    // The window reports its file with a backslash, while the test opens the same file through a
    // forward slash in DrawingPath.
    EXPECT_EQ(window->GetPictureFile(), QStringLiteral("Immagini Tenditori\\") + codes[0] + ".jpg");
    ExpectShowsFile(window, DrawingPath(codes[0]));
    EXPECT_EQ(window->GetCodeValue()->GetText(), codes[0]);
    // A component drawing has no picture number.
    EXPECT_EQ(window->GetNumberCaption(), nullptr);
    EXPECT_EQ(window->GetNumberValue(), nullptr);

    // The next selection reloads the same window, which keeps its place.
    const QPoint place = window->pos();
    // Getting the same pointer back shows that the window was reloaded and not made anew.
    EXPECT_EQ(m_screen.ShowDrawing(codes[1]), window);
    ExpectShowsFile(window, DrawingPath(codes[1]));
    EXPECT_EQ(window->GetCodeValue()->GetText(), codes[1]);
    EXPECT_EQ(window->pos(), place);
}

TEST_F(DrawingWindowTest, AMissingDrawingKeepsTheWindowAtItsNormalSizeAndSaysSo) {
    const QStringList missing = FlaggedComponents(false);
    const QStringList drawn = FlaggedComponents(true);
    ASSERT_FALSE(missing.isEmpty()) << "the sample catalogue should leave some flagged components without a drawing";
    ASSERT_FALSE(drawn.isEmpty());
    CDisegnoDlg* window = m_screen.ShowDrawing(drawn[0]);
    // The size is taken while a drawing is shown; the missing one must leave exactly this size,
    // not shrink the window to an empty picture.
    const QSize normal = window->size();
    EXPECT_FALSE(window->GetNoDrawingText()->isVisible());

    EXPECT_EQ(m_screen.ShowDrawing(missing[0]), window);
    EXPECT_TRUE(window->GetPicture()->IsEmpty());
    EXPECT_FALSE(window->GetPictureView()->HasPicture());
    EXPECT_EQ(window->size(), normal);
    // The code in the band still changes, so the user sees which component lacks its drawing.
    EXPECT_EQ(window->GetCodeValue()->GetText(), missing[0]);
    CLinkLabel* text = window->GetNoDrawingText();
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->GetText(), m_app.LoadString(CDisegnoDlg::kNoDrawingTextId));
    // Without this check, a text missing from the resources could match itself as two empty
    // strings.
    EXPECT_FALSE(text->GetText().isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 40), window->size()).contains(text->geometry()));
    // The label must be at least as wide as its text, or the message would be cut off.
    EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->GetText()));
    const QImage shot = Screenshot(window);
    shot.save(TestFiles::ScreenshotPath(QStringLiteral("drawing-missing.png")));
    EXPECT_TRUE(window->isVisible());

    // One more reload from missing to drawn checks that the message does not stay over the new
    // picture.
    EXPECT_EQ(m_screen.ShowDrawing(drawn[0]), window);
    EXPECT_FALSE(text->isVisible());
}

TEST_F(DrawingWindowTest, ACodeThatWouldLeaveThePictureFolderShowsNothing) {
    const QString code = FlaggedComponents(true).value(0);
    ASSERT_FALSE(code.isEmpty());
    // Both names reach an existing drawing through another folder.
    for (const QString& sneaky :
         {QStringLiteral("..\\Immagini Tenditori\\") + code, QStringLiteral("../Immagini Tenditori/") + code}) {
        SCOPED_TRACE(sneaky.toStdString());
        // This proves that the name does lead to an existing file, so the empty picture below
        // comes from the window's refusal and not from a file that is absent. The copy is needed
        // because replace() changes the string it is called on.
        ASSERT_TRUE(
            QFileInfo::exists(QStringLiteral("Immagini Tenditori/") + QString(sneaky).replace('\\', '/') + ".jpg"));
        CDisegnoDlg* window = m_screen.ShowDrawing(sneaky);
        // The file name itself stays empty, so the refusal shows before any loading.
        EXPECT_TRUE(window->GetPictureFile().isEmpty());
        EXPECT_TRUE(window->GetPicture()->IsEmpty());
        // No drawing was shown before the first of these names, so the size must come from
        // NormalPictureSize and not from an earlier picture.
        EXPECT_EQ(window->size(), CDisegnoDlg::ClientSizeFor(window->NormalPictureSize()));
        EXPECT_TRUE(window->GetNoDrawingText()->isVisible());
    }
}

TEST_F(DrawingWindowTest, EachZoomWindowShowsItsKitPictureAndNumber) {
    const QStringList kit = GappedKit();
    ASSERT_EQ(kit.size(), 5);
    StubOwnerScreen kitScreen(COwnerKind::kCrossKits, COwnerKind::kDrawingKits);
    CDisegnoDlg* first = kitScreen.ShowZoom(0, kit[0], kit[1]);
    CDisegnoDlg* third = kitScreen.ShowZoom(2, kit[0], kit[3]);
    // Each picture index has a window of its own, so both can be open at once with different
    // pictures.
    ASSERT_NE(first, third);
    const struct {
        CDisegnoDlg* window;
        QString image;
        const char* number;
    } zooms[] = {{first, kit[1], "1"}, {third, kit[3], "3"}};
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.number);
        EXPECT_EQ(zoom.window->GetPictureFile(), QStringLiteral("Immagini Kit\\immagine kit ") + zoom.image + ".jpg");
        ExpectShowsFile(zoom.window, KitPicturePath(zoom.image));
        EXPECT_EQ(zoom.window->GetCodeValue()->GetText(), kit[0]);
        ASSERT_NE(zoom.window->GetNumberCaption(), nullptr);
        EXPECT_EQ(zoom.window->GetNumberCaption()->GetText(), QStringLiteral("Component"));
        EXPECT_EQ(zoom.window->GetNumberValue()->GetText(), QString::fromLatin1(zoom.number));
    }
    // Pressing the first zoom button again refreshes its window.
    EXPECT_EQ(kitScreen.ShowZoom(0, kit[0], kit[1]), first);

    // A component drawing window of the same code looks in the other folder.
    CDisegnoDlg* drawing = m_screen.ShowDrawing(kit[0]);
    // The kit does have a picture in the kit folder, so an empty result here shows that the two
    // kinds of window do not share a folder.
    EXPECT_EQ(drawing->GetPictureFile(), QStringLiteral("Immagini Tenditori\\") + kit[0] + ".jpg");
    EXPECT_TRUE(drawing->GetPicture()->IsEmpty());
}

TEST_F(DrawingWindowTest, AnEmptyPictureNameKeepsThePreviousPicture) {
    const QStringList kit = GappedKit();
    ASSERT_EQ(kit.size(), 5);
    StubOwnerScreen kitScreen(COwnerKind::kCrossKits, COwnerKind::kDrawingKitsWithPump);
    CDisegnoDlg* zoom = kitScreen.ShowZoom(0, kit[0], kit[1]);
    // The code changes while the picture name is empty. Refresh must then show the new code above
    // the old picture, which the checks below take apart.
    zoom->SetCodes(QStringLiteral("KZTWP") + kit[0].mid(3), QString());
    zoom->Refresh();
    EXPECT_EQ(zoom->GetImage(), kit[1]);
    ExpectShowsFile(zoom, KitPicturePath(kit[1]));
    EXPECT_EQ(zoom->GetCodeValue()->GetText(), QStringLiteral("KZTWP") + kit[0].mid(3));
}

TEST_F(DrawingWindowTest, AwayFromTheDesignResolutionTheWindowStartsAtItsFixedPlace) {
    const QString code = FlaggedComponents(true).value(0);
    // The resolution is changed from the fixture's 96 before ShowDrawing, since the window is
    // placed when it is first opened.
    m_metrics.SetLogicalDpi(120);
    CDisegnoDlg* window = m_screen.ShowDrawing(code);
    // The fixed place is that of the outer frame, so frameGeometry() is compared and not the
    // client area.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(220, 312));
    ExpectShowsFile(window, DrawingPath(code));
}

TEST_F(DrawingWindowTest, EnterAndEscapeDoNothing) {
    CDisegnoDlg* window = m_screen.ShowDrawing(FlaggedComponents(true).value(0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) QTest::keyClick(window, key);
    // Posted events are run first, so that a close or deletion queued by a key would have taken
    // effect before the checks.
    ProcessPosted();
    EXPECT_TRUE(window->isVisible());
    // The keys must not reach the owner either: no call may have been recorded there.
    EXPECT_TRUE(m_screen.m_calls.empty());
}

}  // namespace
