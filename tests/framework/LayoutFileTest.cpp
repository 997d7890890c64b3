/*
 * Checks how CLayoutFile finds a key in a layout text and reads the two numbers after it as a
 * point. Most of the rules are covered by a table of texts passed in through SetText, and the
 * remaining tests go through Load with a long file and a missing one. Words are separated by
 * blanks and line breaks but not by tabs, and the search is for whole words, so a key is not found
 * inside a longer one.
 */
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "FrameworkTest.h"
#include "framework/CLayoutFile.h"

namespace {

struct Case {
    const char* name;
    // A byte array rather than a C string, because one case needs text after a NUL.
    QByteArray text;
    const char* key;
    // Empty when the key is absent or its coordinates are incomplete, which is different from a
    // point with zeros in it.
    std::optional<QPoint> expected;
};

QByteArray Text(const char* text) { return QByteArray(text); }

TEST(LayoutFile, FindsKeysAsWholeWordsAndReadsTheirCoordinates) {
    // Line breaks count as blanks, so an entry may span lines, and a missing y is taken from the
    // next line: after "IDB_MENU_HOME 100" the next key is read as y and gives 0 for lack of
    // digits. Only when no further word follows is there no result. A number is read up to its
    // first non-digit, so "12px" gives 12, and values beyond the int range stop at its ends.
    const Case cases[] = {
        {"plain entry", Text("IDB_MENU_HOME 10 20\r\n"), "IDB_MENU_HOME", QPoint(10, 20)},
        {"longer key sharing the start comes first",
         Text("IDB_MENU_STAMPA_CARRELLO 210 8\r\nIDB_MENU_STAMPA 121 52\r\n"), "IDB_MENU_STAMPA", QPoint(121, 52)},
        {"the longer key itself", Text("IDB_MENU_STAMPA_CARRELLO 210 8\r\nIDB_MENU_STAMPA 121 52\r\n"),
         "IDB_MENU_STAMPA_CARRELLO", QPoint(210, 8)},
        {"kit-with-pump before kit", Text("IDB_MENU_KITPUMP 720 200\r\nIDB_MENU_KIT 450 200\r\n"), "IDB_MENU_KIT",
         QPoint(450, 200)},
        {"key inside a longer word at the start", Text("XIDB_ICONA_ANNO 1 2\r\nIDB_ICONA_ANNO 3 4\r\n"),
         "IDB_ICONA_ANNO", QPoint(3, 4)},
        {"suffixed key first", Text("IDB_ICONA_ANNO_1 487 138\r\nIDB_ICONA_ANNO 645 81"), "IDB_ICONA_ANNO",
         QPoint(645, 81)},
        {"keys are case-sensitive", Text("idb_menu_home 1 2\r\n"), "IDB_MENU_HOME", std::nullopt},
        {"several blanks count as one", Text("IDB_A     5      6\r\n"), "IDB_A", QPoint(5, 6)},
        {"leading blanks and blank lines", Text("\r\n\r\n   IDB_A 5 6"), "IDB_A", QPoint(5, 6)},
        {"LF only", Text("IDB_B 1 1\nIDB_A 7 8\n"), "IDB_A", QPoint(7, 8)},
        {"line break between the words", Text("IDB_A\r\n5\r\n6"), "IDB_A", QPoint(5, 6)},
        {"y followed directly by the line break", Text("IDB_A 5 6\r\nIDB_B 1 2"), "IDB_A", QPoint(5, 6)},
        {"a tab after the key is part of the word", Text("IDB_A\t5 6\r\n"), "IDB_A", std::nullopt},
        {"a tab before the key is part of the word", Text("\tIDB_A 5 6\r\n"), "IDB_A", std::nullopt},
        {"a tab inside a coordinate ends its digits", Text("IDB_A 5\t9 6\r\n"), "IDB_A", QPoint(5, 6)},
        {"signs", Text("IDB_A -12 +7\r\n"), "IDB_A", QPoint(-12, 7)},
        {"a lone sign counts 0", Text("IDB_A - 7\r\n"), "IDB_A", QPoint(0, 7)},
        {"words without digits count 0, trailing letters are ignored", Text("IDB_A abc 12px\r\n"), "IDB_A",
         QPoint(0, 12)},
        {"missing y at the end of the file", Text("IDB_A 5"), "IDB_A", std::nullopt},
        {"missing y before the final line break", Text("IDB_A 5\r\n"), "IDB_A", std::nullopt},
        {"missing y takes the next key as y, which is 0", Text("IDB_MENU_HOME 100\r\nIDB_MENU_HELP 5 6\r\n"),
         "IDB_MENU_HOME", QPoint(100, 0)},
        {"key missing", Text("IDB_MENU_HOME 10 20\r\n"), "IDB_MENU_HELP", std::nullopt},
        {"key at the very end", Text("IDB_B 1 2\r\nIDB_A"), "IDB_A", std::nullopt},
        {"the text ends at a NUL", Text("IDB_B 1 2\r\n") + QByteArray(1, '\0') + Text("IDB_A 3 4\r\n"), "IDB_A",
         std::nullopt},
        {"the first whole-word occurrence wins", Text("IDB_A 1 2\r\nIDB_A 3 4\r\n"), "IDB_A", QPoint(1, 2)},
        {"a huge number is bounded", Text("IDB_A 99999999999 -99999999999"), "IDB_A",
         QPoint(2147483647, -2147483647 - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case keeps text from an earlier case out of the search.
        CLayoutFile layout;
        layout.SetText(c.text);
        EXPECT_EQ(layout.Find(QString::fromLatin1(c.key)), c.expected);
    }
}

TEST(LayoutFile, ReadsTheWholeFileBeyondSixThousandBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    QByteArray text;
    // The filler entries push the wanted key past 7000 bytes, so a reader with a 6000-byte buffer
    // would miss it.
    for (int i = 0; text.size() < 7000; ++i) text += "IDB_FILLER_" + QByteArray::number(i) + " 1 2\r\n";
    text += "IDB_MENU_HELP 121 128\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing writes out the buffered bytes before Load opens the same path.
    file.close();

    CLayoutFile layout;
    ASSERT_TRUE(layout.Load(path));
    // Checks the test data itself: the key must really lie beyond the 6000 bytes.
    EXPECT_GT(text.indexOf("IDB_MENU_HELP"), 6000);
    EXPECT_EQ(layout.Find("IDB_MENU_HELP"), QPoint(121, 128));
}

TEST(LayoutFile, MissingFileIsAnErrorForEveryKey) {
    QTemporaryDir dir;
    CLayoutFile layout;
    // The temporary folder is new and empty, so the file can't exist.
    EXPECT_FALSE(layout.Load(dir.filePath("config.ini")));
    EXPECT_FALSE(layout.IsLoaded());
    // Find may be called after a failed Load and then gives no point.
    EXPECT_EQ(layout.Find("IDB_MENU_HOME"), std::nullopt);
}

}  // namespace
