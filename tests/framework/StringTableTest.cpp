// The compiled-in texts of the eight languages, read the way the program reads them: each
// resource is copied to "languageXX.lng" (as the catalogue generator does) and loaded.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include <map>
#include <vector>

#include "LanguageFolderTest.h"
#include "framework/CLanguageManager.h"

namespace {

// The two fields are the same number written twice: `id` in decimal, as SetLanguage takes it, and
// `hex` as the two lower-case digits used in the resource and file names. They must agree, and are
// easily confused: 22 goes with "16", while 16 goes with "10".
struct Language {
    int id;
    const char* hex;
};

// The order matters at index 1, which must stay English: the test without a language file takes
// its expected texts from there.
const Language kLanguages[] = {
    {7, "07"}, {9, "09"}, {10, "0a"}, {12, "0c"}, {16, "10"}, {21, "15"}, {22, "16"}, {25, "19"},
};

// The ids every language must hold, 96 in all. Both ends of a range count, so {2051, 2051} is one
// id, and the gaps, such as 2022 or 2028 to 2030, must be absent from the resources too.
std::vector<unsigned> TableIds() {
    const std::pair<unsigned, unsigned> ranges[] = {
        {2000, 2021}, {2023, 2027}, {2031, 2048}, {2051, 2051}, {2055, 2055}, {2059, 2068}, {2070, 2075}, {2077, 2109},
    };
    std::vector<unsigned> ids;
    for (const auto& [first, last] : ranges)
        for (unsigned id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// A resource that cannot be opened gives an empty array, which Texts reports as a failure and
// IdsInResource turns into an empty set.
QByteArray ResourceBytes(const Language& language) {
    QFile file(QStringLiteral(":/strings/language%1.txt").arg(QLatin1String(language.hex)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The ids a resource file names, read without the manager's parser.
QSet<unsigned> IdsInResource(const Language& language) {
    QSet<unsigned> ids;
    for (const QByteArray& line : ResourceBytes(language).split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        // An id that is not a number becomes 0, which is outside the table, so the comparison with
        // TableIds fails on it.
        ids.insert(line.left(line.indexOf('\t')).toUInt());
    }
    return ids;
}

// One letter from the block U+0400 to U+04FF is enough, so a Russian text may still contain Latin
// codes.
bool HasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

class StringTableTest : public LanguageFolderTest {
protected:
    // Every text of the table in one language, loaded through its language file.
    static std::map<unsigned, QString> Texts(const Language& language) {
        const QByteArray bytes = ResourceBytes(language);
        EXPECT_FALSE(bytes.isEmpty()) << language.hex;
        // The file must exist before SetLanguage runs, and it stays in the folder after this call.
        WriteCurrent(QStringLiteral("language%1.lng").arg(QLatin1String(language.hex)), bytes);
        CLanguageManager manager;
        // EXPECT rather than ASSERT, since an ASSERT can only return from a void function and this
        // one returns the map.
        EXPECT_TRUE(manager.SetLanguage(language.id)) << language.hex;
        EXPECT_EQ(manager.m_nLanguage, language.id);
        std::map<unsigned, QString> texts;
        for (unsigned id : TableIds()) texts[id] = manager.LoadString(id);
        return texts;
    }
};

TEST_F(StringTableTest, EveryLanguageHoldsExactlyTheIdsOfTheTableWithATextEach) {
    const std::vector<unsigned> ids = TableIds();
    const QSet<unsigned> expected(ids.begin(), ids.end());
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.hex);
        // Comparing sets catches both a missing id and an extra one; Texts asks only for the ids
        // of the table and would never notice an extra.
        EXPECT_EQ(IdsInResource(language), expected);
        for (const auto& [id, text] : Texts(language)) EXPECT_FALSE(text.trimmed().isEmpty()) << id;
    }
}

TEST_F(StringTableTest, WithoutAFileTheProgramAnswersEveryIdWithItsEnglishText) {
    const std::map<unsigned, QString> english = Texts(kLanguages[1]);
    // Texts left this file behind. With it gone, and no SetLanguage call on the new manager, the
    // answers cannot come from a file.
    QFile::remove(QStringLiteral("language09.lng"));
    const CLanguageManager manager;
    ASSERT_EQ(manager.m_nLanguage, 0);
    for (const auto& [id, text] : english) EXPECT_EQ(manager.LoadString(id), text) << id;
}

TEST_F(StringTableTest, PolishAndRussianAreWrittenInTheirOwnLetters) {
    const std::map<unsigned, QString> polish = Texts({21, "15"});
    // The texts are joined because each letter need only occur somewhere in the language, in
    // either case.
    QString allPolish;
    for (const auto& [id, text] : polish) allPolish += text;
    for (QChar letter : QStringLiteral("ąćęłńóśźż")) {
        const bool present = allPolish.contains(letter) || allPolish.contains(letter.toUpper());
        EXPECT_TRUE(present) << QString(letter).toStdString();
    }

    // Only codes and the Italian-only texts may stay in Latin letters.
    const QSet<unsigned> latinInRussian = {2006, 2007, 2023, 2026, 2037, 2065, 2066, 2072, 2074, 2075};
    for (const auto& [id, text] : Texts({25, "19"})) {
        if (!latinInRussian.contains(id)) {
            EXPECT_TRUE(HasCyrillic(text)) << id << " " << text.toStdString();
        }
    }
}

TEST_F(StringTableTest, AQuestionMarkOnlyEndsAQuestionAndNoLetterIsLost) {
    const QSet<unsigned> questions = {2061, 2062};
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.hex);
        for (const auto& [id, text] : Texts(language)) {
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << id;
            // The first mark is compared with the last position, so one check proves that the mark
            // ends the text and is the only one: in a text of 30 characters it must be at 29.
            // Without a mark, indexOf gives -1.
            const qsizetype mark = text.indexOf(QLatin1Char('?'));
            if (questions.contains(id))
                EXPECT_EQ(mark, text.size() - 1) << id;
            else
                EXPECT_EQ(mark, -1) << id << " " << text.toStdString();
        }
    }
}

TEST_F(StringTableTest, FormatsHoldExactlyTheirOnePlaceholder) {
    struct Case {
        unsigned id;
        const char* placeholder;
    };
    const Case cases[] = {{2023, "%d"}, {2100, "%1"}, {2102, "%s"}, {2104, "%s"}};
    for (const Language& language : kLanguages) {
        for (const Case& c : cases) {
            const QString text = Texts(language).at(c.id);
            SCOPED_TRACE(std::string(language.hex) + " " + std::to_string(c.id));
            EXPECT_EQ(text.count(QLatin1String(c.placeholder)), 1);
            // Counting the bare percent sign as well rules out a second placeholder of another
            // kind: "%d %s" would pass the count above and fail here.
            EXPECT_EQ(text.count(QLatin1Char('%')), 1);
        }
        EXPECT_TRUE(Texts(language).at(2023).contains(QStringLiteral("Pravello")));
    }
}

TEST_F(StringTableTest, TheQuantityMessageEndsWithOneBlankForTheCode) {
    for (const Language& language : kLanguages) {
        const QString message = Texts(language).at(2077);
        SCOPED_TRACE(language.hex);
        // Guards the index size() - 2 below, which would be negative for a message of one
        // character.
        ASSERT_GE(message.size(), 2);
        EXPECT_EQ(message.back(), QLatin1Char(' '));
        EXPECT_NE(message.at(message.size() - 2), QLatin1Char(' '));
    }
}

TEST_F(StringTableTest, TheMakerCaptionNamesTheMakeNotTheModel) {
    const std::map<unsigned, QString> english = Texts({9, "09"});
    EXPECT_EQ(english.at(2004), QStringLiteral("Make"));
    EXPECT_EQ(Texts({16, "10"}).at(2004), QStringLiteral("Marca"));
    for (const Language& language : kLanguages) {
        const std::map<unsigned, QString> texts = Texts(language);
        // The exact words are checked in two languages only; in the others it is enough that the
        // captions 2004 and 2010 differ.
        EXPECT_NE(texts.at(2004), texts.at(2010)) << language.hex;
    }
}

TEST_F(StringTableTest, TheMainMenuTooltipsNameMiniKitsKitsWithPumpAndScooters) {
    const std::map<unsigned, QString> english = Texts({9, "09"});
    EXPECT_EQ(english.at(2097), QStringLiteral("Water Pump Distribution Mini Kit TZWP"));
    EXPECT_EQ(english.at(2098), QStringLiteral("Water Pump Distribution Kit KZTWP"));
    EXPECT_EQ(english.at(2099), QStringLiteral("Scooters"));
    for (const Language& language : kLanguages) {
        const std::map<unsigned, QString> texts = Texts(language);
        SCOPED_TRACE(language.hex);
        // The leading blank makes sure the code stands as a word of its own at the end.
        EXPECT_TRUE(texts.at(2097).endsWith(QStringLiteral(" TZWP")));
        EXPECT_TRUE(texts.at(2098).endsWith(QStringLiteral(" KZTWP")));
        EXPECT_FALSE(texts.at(2099).contains(QStringLiteral("KZ")) || texts.at(2099).contains(QStringLiteral("TZ")));
    }
}

TEST_F(StringTableTest, TheDriverMessageNamesTheDebianPackagesAndNoWebAddress) {
    for (const Language& language : kLanguages) {
        const QString message = Texts(language).at(2013);
        SCOPED_TRACE(language.hex);
        // This search respects case, so "unixODBC" and the package name " unixodbc " are two
        // separate demands, and the blanks keep the latter a whole word. The banned words below
        // are found in any case.
        for (const char* needed : {"unixODBC", "SQLite3", " unixodbc ", "libsqliteodbc"})
            EXPECT_TRUE(message.contains(QLatin1String(needed))) << needed;
        for (const char* banned : {"http", "www.", "MDAC", "Microsoft"})
            EXPECT_FALSE(message.contains(QLatin1String(banned), Qt::CaseInsensitive)) << banned;
    }
}

TEST_F(StringTableTest, TheYearRangeCaptionsAreItalianInEveryLanguage) {
    for (const Language& language : kLanguages) {
        const std::map<unsigned, QString> texts = Texts(language);
        // These two ids are also in the Russian test's list of Latin texts; translating them means
        // changing both places.
        EXPECT_EQ(texts.at(2006), QStringLiteral("Anno (Inizio)")) << language.hex;
        EXPECT_EQ(texts.at(2007), QStringLiteral("Anno (Fine)")) << language.hex;
    }
}

}  // namespace
