/*
 * Checks the look of the two code search screens by mode and language, the place of their controls
 * at another resolution, and the closing of their detail windows. Language and logical DPI are set
 * on the fixture before OpenCodeScreen, because the tests look for their effect on the screen
 * opened next.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <map>

#include "PartsScreenTest.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CScreenHelper.h"

namespace {

class ScreenLookTest : public PartsScreenTest {};

// Both screens as the user first sees them, in a Latin and a Cyrillic language and with the maker
// list of the cross-reference mode: a part is on show with its applications, the window has the
// design client size.
TEST_F(ScreenLookTest, BothScreensShowAPartInTwoLanguagesAndEveryMode) {
    struct Case {
        int screen;
        const char* mode;
        int language;
        const char* name;
    };
    const Case cases[] = {
        {kBelts, "codice", kEnglish, "belts-code-en"},
        {kBelts, "corrispondenze", kRussian, "belts-reference-ru"},
        {kBelts, "ean", kRussian, "belts-ean-ru"},
        {kComponents, "codice", kRussian, "components-code-ru"},
        {kComponents, "corrispondenze", kEnglish, "components-reference-en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseLanguage(c.language);
        CCodeSearchDlg* screen = OpenCodeScreen(c.screen, QString::fromLatin1(c.mode));
        ASSERT_TRUE(screen);
        const QImage shot = Screenshot(screen, QString::fromLatin1(c.name));
        EXPECT_EQ(screen->size(), QSize(850, 605));
        EXPECT_FALSE(screen->GetCode().isEmpty());
        EXPECT_GT(screen->GetGrid()->RowCount(), 0);
        EXPECT_FALSE(shot.isNull());
    }
    EXPECT_TRUE(m_fatalErrors.isEmpty());
}

// Compares displacements, not absolute positions. If control 1006 moves by (x, y), then 1040 must
// move by (x, y + 2) and 1052 by (x - 3, y + 4).
TEST_F(ScreenLookTest, AtAnotherResolutionTheTemplateControlsMoveWithTheirOffsets) {
    const int ids[] = {1019, 1020, 1008, 1040, 1031, 1006, 1016, 1036, 1052, 1039, 1053, 1038};
    std::map<int, QPoint> design;
    CCodeSearchDlg* screen = OpenCodeScreen(kBelts, QStringLiteral("codice"));
    // Positions are kept as plain values because screen is pointed at a newly opened dialog before
    // they are used.
    for (const int id : ids) design[id] = screen->Control(id)->pos();
    const QPoint gridAt = screen->GetGrid()->pos();

    m_metrics.SetLogicalDpi(120);
    screen = OpenCodeScreen(kBelts, QStringLiteral("codice"));
    std::map<int, QPoint> moved;
    for (const int id : ids) moved[id] = screen->Control(id)->pos() - design[id];
    // Control 1006 sets the common shift. It must not be zero, or the group checks below would
    // also pass when nothing had moved.
    const QPoint common = moved[1006];
    EXPECT_NE(common, QPoint());
    for (const int id : {1019, 1020, 1008, 1016, 1036}) EXPECT_EQ(moved[id], common) << id;
    for (const int id : {1040, 1031, 1039, 1053}) EXPECT_EQ(moved[id], common + QPoint(0, 2)) << id;
    EXPECT_EQ(moved[1052], common + QPoint(-3, 4));
    // Control 1038 and the grid are the exceptions that keep their design position.
    EXPECT_EQ(moved[1038], QPoint());
    EXPECT_EQ(screen->GetGrid()->pos(), gridAt);
}

// Home closes the screen's cross-reference and drawing windows before the main menu comes;
// Escape does nothing.
TEST_F(ScreenLookTest, HomeClosesTheDetailWindowsAndEscapeDoesNothing) {
    // The query returns the code it asks for only if that component exists with its flag set;
    // otherwise the result is empty and the test stops before opening a screen.
    const QString code = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'CO' "
                       "AND [Codice Zelvo] = 'ZA30100' AND [Esiste OE Componente] = '1'"));
    ASSERT_FALSE(code.isEmpty());
    CCodeSearchDlg* screen = OpenCodeScreen(kComponents, QStringLiteral("codice"), code);
    Click(screen->GetCrossReferenceButton());
    Click(screen->GetDrawingButton());
    // Both windows must exist first, or their absence after Home would prove nothing.
    ASSERT_TRUE(screen->GetCrossReferences() && screen->GetDrawing());
    // The windows are passed as functions, so the helper can ask the screen again after each
    // action instead of holding pointers to closed dialogs.
    ExpectEscapeKeepsAndHomeCloses(
        screen, screen->GetGrid(), screen->GetHelper()->m_pBtnHome,
        [screen]() -> QWidget* { return screen->GetCrossReferences(); },
        [screen]() -> QWidget* { return screen->GetDrawing(); });
}

}  // namespace
