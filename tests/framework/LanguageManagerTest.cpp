/*
 * Checks how CLanguageManager picks a language file and what LoadString gives when the file, or a
 * line of it, is absent or damaged. Tests write files into the program or current folder, build a
 * manager, which tries English at once, and then switch with SetLanguage. A text comes from the
 * loaded file first and otherwise from the compiled-in table of that language, which OwnText reads
 * separately for comparison. Files must be written before the manager is built or switched, since
 * it keeps the texts it has loaded.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "LanguageFolderTest.h"
#include "framework/CLanguageManager.h"

namespace {

constexpr unsigned kHome = 2000;

// The program's own text of an id in a language, read from its compiled-in table on its own.
QString OwnText(const char* hex, unsigned id) {
    QFile file(QStringLiteral(":/strings/language%1.txt").arg(QLatin1String(hex)));
    // A table that cannot be opened gives a visible marker instead of an empty text, so it is not
    // mistaken for an id the table lacks.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no table %1>").arg(QLatin1String(hex));
    // The tab belongs to the prefix, so id 200 does not match the line of id 2000.
    const QByteArray prefix = QByteArray::number(id) + '\t';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(prefix)) return QString::fromUtf8(line.mid(prefix.size())).remove(QLatin1Char('\r'));
    return QString();
}

using LanguageManagerTest = LanguageFolderTest;

TEST_F(LanguageManagerTest, StartsInEnglishWhenTheEnglishFileIsPresent) {
    WriteCurrent(QStringLiteral("language09.lng"), "2000\tHome from the file\n");
    const CLanguageManager manager;
    EXPECT_EQ(manager.m_nLanguage, 9);
    EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("Home from the file"));
}

TEST_F(LanguageManagerTest, WithoutAnyFileTheLanguageIsZeroAndTextsAreTheProgramsOwn) {
    const CLanguageManager manager;
    // Zero means that no language file is loaded; the texts are then the English ones.
    EXPECT_EQ(manager.m_nLanguage, 0);
    EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("Home"));
    EXPECT_EQ(manager.LoadString(2004), QStringLiteral("Make"));
}

TEST_F(LanguageManagerTest, EachLanguageLoadsTheFileNamedByItsIdInHex) {
    struct Case {
        int id;
        const char* file;
    };
    // The file name carries the id as two lower-case hex digits: 10 becomes 0a, and 21 = 16 + 5
    // becomes 15.
    const Case cases[] = {
        {7, "language07.lng"},  {9, "language09.lng"},  {10, "language0a.lng"}, {12, "language0c.lng"},
        {16, "language10.lng"}, {21, "language15.lng"}, {22, "language16.lng"}, {25, "language19.lng"},
    };
    // Each file holds its own name as the text, so loading a wrong file shows up in the
    // comparison.
    for (const Case& c : cases) WriteCurrent(QLatin1String(c.file), QByteArray("2000\t") + c.file + "\n");

    CLanguageManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(manager.SetLanguage(c.id));
        EXPECT_EQ(manager.m_nLanguage, c.id);
        EXPECT_EQ(manager.LoadString(kHome), QLatin1String(c.file));
    }
}

TEST_F(LanguageManagerTest, AMissingFileKeepsTheIdButTextsComeFromTheProgramsOwnTable) {
    WriteCurrent(QStringLiteral("language09.lng"), "2000\tHome from the file\n");
    CLanguageManager manager;
    ASSERT_EQ(manager.m_nLanguage, 9);

    EXPECT_FALSE(manager.SetLanguage(12));
    // A failed switch keeps the id 9 but drops the English file's texts: the lookup gives "Home",
    // no longer "Home from the file".
    EXPECT_EQ(manager.m_nLanguage, 9);
    EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("Home"));
}

TEST_F(LanguageManagerTest, ChoosingTheCurrentLanguageAgainDoesNotReadItsFileAgain) {
    WriteCurrent(QStringLiteral("language10.lng"), "2000\tfirst\n");
    CLanguageManager manager;
    ASSERT_TRUE(manager.SetLanguage(16));
    // The file changes on disk between the two calls, so "first" can only come from the texts
    // already in memory.
    WriteCurrent(QStringLiteral("language10.lng"), "2000\tsecond\n");

    EXPECT_TRUE(manager.SetLanguage(16));
    EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("first"));
}

TEST_F(LanguageManagerTest, TheProgramFolderIsSearchedBeforeTheCurrentFolder) {
    WriteProgram(QStringLiteral("language09.lng"), "2000\tprogram folder\n");
    WriteCurrent(QStringLiteral("language09.lng"), "2000\tcurrent folder\n");
    const CLanguageManager manager;
    EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("program folder"));
}

TEST_F(LanguageManagerTest, AFileThatDoesNotLoadIsPassedOverForTheNextFolder) {
    // The length is given because the data starts with a NUL, at which a plain C string would end
    // and leave the file empty.
    WriteProgram(QStringLiteral("language09.lng"), QByteArray("\0\1\2\3", 4));
    WriteCurrent(QStringLiteral("language09.lng"), "2000\tcurrent folder\n");
    const CLanguageManager manager;
    EXPECT_EQ(manager.m_nLanguage, 9);
    EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("current folder"));
}

TEST_F(LanguageManagerTest, AnUnknownIdGivesAnEmptyText) {
    const CLanguageManager withoutFile;
    WriteCurrent(QStringLiteral("language0c.lng"), "2000\tAccueil\n");
    CLanguageManager withFile;
    ASSERT_TRUE(withFile.SetLanguage(12));

    // The ids lie below, between and above those in use; 70000 does not even fit into 16 bits,
    // where it would wrap to 4464.
    for (unsigned id : {0u, 1u, 2022u, 2049u, 2199u, 65535u, 70000u}) {
        EXPECT_EQ(withoutFile.LoadString(id), QString()) << id;
        EXPECT_EQ(withFile.LoadString(id), QString()) << id;
    }
}

// A language file that lost lines (damaged, or older than the program) still shows every text:
// the lost ones in the program's own words of that language.
TEST_F(LanguageManagerTest, AnIdMissingFromTheLanguageFileTakesTheProgramsOwnTextOfThatLanguage) {
    struct Case {
        const char* name;
        int id;
        const char* hex;
    };
    const Case cases[] = {{"French", 12, "0c"}, {"Polish", 21, "15"}, {"Russian", 25, "19"}, {"English", 9, "09"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCurrent(QStringLiteral("language%1.lng").arg(QLatin1String(c.hex)), "2000\tfrom the file\n");
        CLanguageManager manager;
        ASSERT_TRUE(manager.SetLanguage(c.id));
        EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("from the file"));
        // None of these ids is in the file, so each must come from the table of the chosen
        // language. The check for a non-empty text keeps two empty strings from passing as equal.
        for (unsigned id : {2001u, 2067u, 2102u}) {
            EXPECT_FALSE(OwnText(c.hex, id).isEmpty()) << id;
            EXPECT_EQ(manager.LoadString(id), OwnText(c.hex, id)) << id;
        }
    }
    EXPECT_NE(OwnText("0c", 2001), OwnText("09", 2001)) << "the fallback must be told apart from English";
}

TEST_F(LanguageManagerTest, DamagedFilesNeverBreakTheLookup) {
    // Every byte value occurs eight times, NUL and line ends included.
    QByteArray binary;
    for (int round = 0; round < 8; ++round)
        for (int byte = 0; byte < 256; ++byte) binary += char(byte);

    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
        unsigned id;
        QString text;
    };
    const QString ownHome = QStringLiteral("Home");
    const QString ownFrenchHome = OwnText("0c", kHome);
    const Case cases[] = {
        {"empty file", "", false, kHome, ownHome},
        {"comments only", "# 2000\tnothing\n#\n", false, kHome, ownHome},
        {"binary", binary, false, kHome, ownHome},
        {"no valid line", "2000 Home\nHome\t2000\n-1\tx\n\tx\n99999\tx\n2000x\tx\n+2000\tx\n", false, kHome, ownHome},
        {"one good line among bad ones", "garbage\n\xff\xfe\xfd\n2000\tstill here\n\x01\x02", true, kHome,
         QStringLiteral("still here")},
        {"broken UTF-8 skips its line", "2000\tbad \xc3\x28 text\n2001\tok\n", true, kHome, ownFrenchHome},
        {"the line after broken UTF-8", "2000\tbad \xc3\x28 text\n2001\tok\n", true, 2001, "ok"},
        {"cut UTF-8 at a line end", "2000\tcut \xd0\n2001\tok\n", true, kHome, ownFrenchHome},
        {"NUL inside a line", QByteArray("2000\tab") + '\0' + "cd\n2001\tok\n", true, kHome, ownFrenchHome},
        {"Windows line ends", "2000\tHome\r\n2001\tLegend\r\n", true, 2001, "Legend"},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "2000\tmarked",
         true, kHome, "marked"},
        {"escapes", "2000\ta\\nb\\tc\\\\d\\q\\", true, kHome, "a\nb\tc\\d\\q\\"},
        {"UTF-8 letters", "2000\tStrona główna \xd0\x93\xd0\xbb\n", true, kHome, QStringLiteral("Strona główna Гл")},
        {"a later line replaces an earlier one", "2000\tfirst\n2000\tsecond\n", true, kHome, "second"},
        {"an empty text is a text", "2000\t\n", true, kHome, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCurrent(QStringLiteral("language0c.lng"), c.bytes);
        CLanguageManager manager;
        // No English file exists here, so the manager starts at 0 and a refused file must leave it
        // there.
        ASSERT_EQ(manager.m_nLanguage, 0);
        EXPECT_EQ(manager.SetLanguage(12), c.loads);
        EXPECT_EQ(manager.m_nLanguage, c.loads ? 12 : 0);
        EXPECT_EQ(manager.LoadString(c.id), c.text);
    }
}

TEST_F(LanguageManagerTest, AFileTooLargeToBeALanguageFileIsNotRead) {
    // The first line is valid, so it would load if the file were read; the 5 MiB of padding alone
    // makes it refused.
    QByteArray huge("2000\tfrom a huge file\n");
    huge += QByteArray(qsizetype{5} * 1024 * 1024, '#');
    WriteCurrent(QStringLiteral("language0c.lng"), huge);
    CLanguageManager manager;
    EXPECT_FALSE(manager.SetLanguage(12));
    EXPECT_EQ(manager.LoadString(kHome), QStringLiteral("Home"));
}

TEST_F(LanguageManagerTest, ALongTextIsCutTo511Characters) {
    const QString smiley = QStringLiteral("\U0001F600");
    // The smiley takes two UTF-16 units, the 511th and 512th, so a cut at 511 would fall between
    // its halves.
    const QString pairAtTheCut = QString(510, QLatin1Char('x')) + smiley + QString(50, QLatin1Char('y'));
    const QByteArray file = "2000\t" + QByteArray(600, 'a') + "\n2001\t" + pairAtTheCut.toUtf8() + "\n2002\t" +
                            QByteArray(511, 'b') + "\n";
    WriteCurrent(QStringLiteral("language0c.lng"), file);
    CLanguageManager manager;
    ASSERT_TRUE(manager.SetLanguage(12));

    EXPECT_EQ(manager.LoadString(2000), QString(511, QLatin1Char('a')));
    // A text of exactly 511 characters is still whole.
    EXPECT_EQ(manager.LoadString(2002), QString(511, QLatin1Char('b')));
    // Half a character is never shown: the pair that straddles the limit goes as a whole.
    EXPECT_EQ(manager.LoadString(2001), QString(510, QLatin1Char('x')));
}

}  // namespace
