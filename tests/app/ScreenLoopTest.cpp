/*
 * Drives the screen loop with lambdas registered under screen numbers in place of windows. The
 * loop begins at 102, runs the entry for the current number and goes on to the number that entry
 * left through a setter or m_nNextScreen. An entry that leaves none, or a number without an entry,
 * ends the loop. The last test looks only at the table a new app comes with.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "app/CPravelloApp.h"

namespace {

// Screens stand-ins that record what the loop handed them and leave through the setters.
struct LoopRecorder {
    QStringList shown;
};

TEST(ScreenLoop, RunsScreensUntilOneLeavesWithoutASetter) {
    CPravelloApp app;
    LoopRecorder rec;
    int menuVisits = 0;
    app.Screens().Register(102, [&](CPravelloApp& a) {
        rec.shown << "menu";
        // On the second visit no setter is called, so the loop ends and the record is menu,
        // cars:17, menu.
        if (++menuVisits == 1) a.GoCars("17");  // then Close: no setter
    });
    app.Screens().Register(144, [&](CPravelloApp& a) {
        rec.shown << "cars:" + a.m_strVehicleID;
        a.GoHome();
    });
    app.RunScreenLoop();
    EXPECT_EQ(rec.shown, (QStringList{"menu", "cars:17", "menu"}));
    EXPECT_EQ(app.m_nNextScreen, 0);
}

TEST(ScreenLoop, UnknownNextScreenEndsTheLoop) {
    CPravelloApp app;
    int shown = 0;
    app.Screens().Register(102, [&](CPravelloApp& a) {
        ++shown;
        a.m_nNextScreen = 999;
    });
    app.RunScreenLoop();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(app.m_nNextScreen, 0);
}

TEST(ScreenLoop, HandOverKeepsTheValuesUntilASetterReplacesThem) {
    CPravelloApp app;
    QStringList seen;
    int step = 0;
    app.Screens().Register(102, [&](CPravelloApp& a) {
        switch (step++) {
        case 0:
            a.GoKits("ean", "K1", "Model X", "2004", "Timing", "note");
            break;
        case 1:
            // GoBelts takes no note, yet the earlier one must go too: the second record is six
            // empty fields joined by five bars.
            a.GoBelts("", "", "", "", "");
            break;
        default:
            break;
        }
    });
    auto record = [&](CPravelloApp& a) {
        const CSearchRequest& r = a.m_searchRequest;
        seen << QStringList{r.m_strMode, r.m_strCode, r.m_strModel, r.m_strYear, r.m_strFunction, r.m_strNote}.join(
            '|');
        a.GoHome();
    };
    app.Screens().Register(217, record);
    app.Screens().Register(164, record);
    app.RunScreenLoop();
    EXPECT_EQ(seen, (QStringList{"ean|K1|Model X|2004|Timing|note", "|||||"}));
}

// Every value a menu button, a grid jump or Home can set has its screen: none ends the run.
TEST(ScreenLoop, EveryScreenTheProgramCanGoToIsInTheTable) {
    CPravelloApp app;
    for (int screen : {102, 144, 156, 158, 160, 162, 305, 164, 165, 167, 217, 303, 304}) {
        SCOPED_TRACE(screen);
        EXPECT_TRUE(app.Screens().Contains(screen));
    }
    EXPECT_FALSE(app.Screens().Contains(999));
}

}  // namespace
