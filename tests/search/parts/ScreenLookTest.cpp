#include <QImage>
#include <gtest/gtest.h>

#include "PartsScreenTest.h"
#include "framework/CGridCtrl.h"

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

}  // namespace
