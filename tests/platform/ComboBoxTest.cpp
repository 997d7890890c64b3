/*
 * Fills combo boxes and compares what they then hold and find. One test gives the same entries to
 * two lists, one entry at a time and in bulk, so the slower way serves as the expected result for
 * the faster one, sorted and unsorted. The other opens a list of thousands of entries and measures
 * the popup against its widest entry, which needs a window that is really shown.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>

#include "platform/ComboBox.h"

using platform::ComboBox;

namespace {

QStringList Entries(const ComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.GetCount(); ++i) entries << list.GetText(i);
    return entries;
}

// Case and accents, twins that differ only by case, digits and blanks: where a sorted list's
// order is easiest to get wrong.
const QStringList kEntries = {"zeta", "Èlan", "elan",   "ELAN",    "Ábaco",  "abaco",  "b",       "B",
                              "ä",    "a",    "Z",      "A",       "éclair", "eclair", "10",      "9",
                              "",     " x",   "Straße", "STRASSE", "ørn",    "Ørn",    "6PK1685", "6pk1685"};

TEST(ComboBoxFill, FillingInBulkGivesTheEntriesSelectionAndSearchesOfOneByOneInsertion) {
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        ComboBox oneByOne;
        ComboBox bulk;
        int changes = 0;
        for (ComboBox* list : {&oneByOne, &bulk}) {
            list->SetSorted(sorted);
            // Both lists share one counter, so a selection change reported by either of them shows
            // up in the check at the end.
            list->SetSelectionChangeHandler([&changes] { ++changes; });
        }
        for (const QString& entry : kEntries) oneByOne.AddString(entry);
        bulk.AddStrings(kEntries);
        EXPECT_EQ(Entries(bulk), Entries(oneByOne));
        EXPECT_EQ(bulk.GetCurSel(), oneByOne.GetCurSel());
        // More entries after the first fill keep the places one-by-one insertion gives them.
        const QStringList more = {"Elan", "aa", "zeta", "Ä"};
        // "zeta" is in the list already and "Elan" differs from two entries by case alone, so this
        // fill also settles where duplicates and near twins go.
        for (const QString& entry : more) oneByOne.AddString(entry);
        bulk.AddStrings(more);
        EXPECT_EQ(Entries(bulk), Entries(oneByOne));
        for (const char* prefix : {"e", "É", "z", "6PK", "STRA", "ø", ""}) {
            SCOPED_TRACE(prefix);
            EXPECT_EQ(bulk.FindString(-1, prefix), oneByOne.FindString(-1, prefix));
            EXPECT_EQ(bulk.FindString(3, prefix), oneByOne.FindString(3, prefix));
            EXPECT_EQ(bulk.FindStringExact(-1, prefix), oneByOne.FindStringExact(-1, prefix));
        }
        EXPECT_EQ(changes, 0);
    }
}

TEST(ComboBoxFill, AnOpenListIsAsWideAsItsWidestEntryAmongThousands) {
    QWidget window;
    window.resize(600, 400);
    ComboBox list(&window);
    list.setGeometry(10, 10, 120, 24);
    QStringList entries;
    for (int i = 0; i < 5000; ++i) entries << QStringLiteral("6PK%1").arg(1000 + i);
    // Fewer characters than the longest codes, and still the widest in a proportional font.
    entries.insert(2500, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    // These are the entries with the most characters; a width picked by character count would come
    // from them and cut off the W entry.
    for (int i = 0; i < 40; ++i) entries << QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii%1").arg(i);
    list.SetSorted(true);
    list.AddStrings(entries);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list.showPopup();
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    // The viewport is measured, not the view, because a frame and a scroll bar take their room
    // from the view's width.
    EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0));
    list.hidePopup();
}

}  // namespace
