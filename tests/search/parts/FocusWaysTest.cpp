#include <gtest/gtest.h>

#include "DimensionScreenTest.h"
#include "PartsScreenTest.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "search/parts/CDimensionScreenLayout.h"

namespace {

using Layout = CDimensionScreenLayout;

class FocusWaysTest : public PartsScreenTest {};

// However the code list got the focus, a code typed into it and Enter show that code.
TEST_F(FocusWaysTest, EnterShowsTheTypedCodeOnTheBeltAndComponentScreens) {
    for (const int screen : {kBelts, kComponents}) {
        SCOPED_TRACE(screen);
        ExpectEnterShowsTheTypedCodeAfterEachFocusWay(
            [this, screen] { return OpenCodeScreen(screen, QStringLiteral("codice")); });
    }
}

class DimensionFocusWaysTest : public DimensionScreenTest {
protected:
    platform::ComboBox* List(int nId) const { return m_pDimensions->GetList(nId); }
    QString Selected(int nId) const { return List(nId)->GetText(List(nId)->GetCurSel()); }
    // Chooses the first value of the first dimension that leaves at least `count` second values.
    void ChooseFirstDimensionWithSecondValues(int count) {
        for (const QString& value : ListEntries(List(Layout::kFirstList))) {
            Choose(List(Layout::kFirstList), value);
            if (List(Layout::kSecondList)->GetCount() >= count) return;
        }
        FAIL() << "no first dimension with " << count << " second values";
    }
};

// Each list of the search by size, focused in each way from another of its lists (which stays
// marked until a list takes the focus), confirms the value typed into it with Enter.
TEST_F(DimensionFocusWaysTest, EnterConfirmsTheValueTypedIntoTheListThatHasTheFocus) {
    struct Case {
        int list;
        int from;
    };
    for (const Case c : {Case{Layout::kFirstList, Layout::kCodeList}, Case{Layout::kSecondList, Layout::kFirstList},
                         Case{Layout::kCodeList, Layout::kFirstList}}) {
        for (const FocusWay way : kFocusWays) {
            SCOPED_TRACE(::testing::Message() << c.list << ", " << NameOf(way));
            OpenDimensionScreen();
            if (c.list == Layout::kSecondList) ChooseFirstDimensionWithSecondValues(3);
            if (c.list == Layout::kCodeList) {
                // Four belts of the sample catalogue share these dimensions.
                Choose(List(Layout::kFirstList), QStringLiteral("212"));
                Choose(List(Layout::kSecondList), QStringLiteral("25"));
            }
            const QStringList entries = ListEntries(List(c.list));
            ASSERT_GE(entries.size(), 3);
            const QString typed = entries.last();
            ASSERT_NE(Selected(c.list), typed);
            FocusListBy(way, List(c.list), List(c.from), entries[1]);
            TypeIntoBoxAndEnter(List(c.list), typed);
            EXPECT_EQ(Selected(c.list), typed);
            if (c.list == Layout::kCodeList) {
                EXPECT_EQ(m_pDimensions->GetCodeValue()->GetText(), typed);
            }
        }
    }
}

}  // namespace

namespace {

const QList<int> kCommandBar = {1000, 1001, 1002, 1003, 104};  // Close, Print, Legend, Home, Help

class TabOrderTest : public PartsScreenTest {};

// Tab goes from the applications grid to the belt types, the lists on show and the command
// bar, and back to the grid, stopping only at controls the user can see.
TEST_F(TabOrderTest, TabStopsAtTheGridTheListsAndTheCommandBarOnly) {
    struct Case {
        int screen;
        const char* mode;
        QList<int> stops;
    };
    const Case cases[] = {
        {kBelts, "codice", QList<int>{1024, 1040, 1019} + kCommandBar},
        {kBelts, "corrispondenze", QList<int>{1024, 1040, 1008, 1019} + kCommandBar},
        {kBelts, "ean", QList<int>{1024, 1040, 1019} + kCommandBar},
        {kComponents, "codice", QList<int>{1024, 1032} + kCommandBar},
        {kComponents, "corrispondenze", QList<int>{1024, 1008, 1032} + kCommandBar},
        {kComponents, "ean", QList<int>{1024, 1032} + kCommandBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen << " " << c.mode);
        ASSERT_TRUE(OpenCodeScreen(c.screen, QString::fromLatin1(c.mode)));
        EXPECT_EQ(TabStops(), c.stops);
    }
}

}  // namespace
