/*
 * Checks reading and writing of INI-style settings files through ProfileFile. A test puts raw
 * bytes into a temporary folder, builds a ProfileFile on that path and compares what the getters
 * return, falling back to the caller's default when a key cannot be found. The writing tests then
 * compare the file byte for byte, because comments, line endings and foreign keys must survive a
 * change. Damaged input has to end in defaults, and a write that cannot be done has to report
 * false.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "platform/ProfileFile.h"

using platform::ProfileFile;

namespace {

// The test framework makes a new fixture object for each test, so each gets an empty folder and
// tests cannot see each other's files.
class ProfileFileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Returns the full path, ready for the ProfileFile constructor. The QFile is closed when the
    // function returns, so the bytes are on file before a reader opens it. EXPECT is used because
    // ASSERT needs a function that returns void.
    QString Write(const QByteArray& content, const QString& name = QStringLiteral("Pravello.ini")) {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // The marker text keeps a file that cannot be opened apart from an empty one.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_dir;
};

TEST_F(ProfileFileTest, MissingFileGivesTheDefaults) {
    const ProfileFile profile(PathOf(QStringLiteral("Pravello.ini")));
    EXPECT_EQ(profile.GetString(QStringLiteral("Font0"), QStringLiteral("Name"), QStringLiteral("Arial"), 256),
              QStringLiteral("Arial"));
    EXPECT_EQ(profile.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 14), 14);
}

TEST_F(ProfileFileTest, PartialFileGivesItsValuesAndDefaultsForTheRest) {
    // Font1 has a name and a size but no Weight, so one section yields both stored values and a
    // default; Font0 is absent altogether.
    const ProfileFile profile(Write("[Font1]\nName=Liberation Sans\nSize=16\n"));
    EXPECT_EQ(profile.GetString(QStringLiteral("Font0"), QStringLiteral("Name"), QStringLiteral("Arial"), 256),
              QStringLiteral("Arial"));
    EXPECT_EQ(profile.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 14), 14);
    EXPECT_EQ(profile.GetString(QStringLiteral("Font1"), QStringLiteral("Name"), QStringLiteral("Arial"), 256),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(profile.GetInt(QStringLiteral("Font1"), QStringLiteral("Size"), 14), 16);
    EXPECT_EQ(profile.GetInt(QStringLiteral("Font1"), QStringLiteral("Weight"), 700), 700);
}

TEST_F(ProfileFileTest, ReadsTheClassicWay) {
    struct Case {
        const char* name;
        QByteArray content;
        const char* section;
        const char* key;
        QString expected;
    };
    // The expected text "<default>" means that the key was not found, while an empty expected
    // string means that it was found without a value. In the repeated-section case Name stands
    // only in the second [Font0], and the search does not go on to it. The single-byte case holds
    // bytes that are not valid UTF-8, so they have to be read in a legacy code page instead.
    const Case cases[] = {
        {"names ignore case", "[font0]\nNAME=Verdana\n", "Font0", "name", QStringLiteral("Verdana")},
        {"blanks around names and value", "  [ Font0 ]  \r\n  Name  =   Tahoma Bold  \r\n", "Font0", "Name",
         QStringLiteral("Tahoma Bold")},
        {"enclosing quotes removed", "[Font0]\nName=\"Times New Roman\"\n", "Font0", "Name",
         QStringLiteral("Times New Roman")},
        {"empty value is a value", "[Font0]\nName=\n", "Font0", "Name", QString()},
        {"first key wins", "[Font0]\nName=One\nName=Two\n", "Font0", "Name", QStringLiteral("One")},
        {"only the first section of a name", "[Font0]\nSize=1\n[Font0]\nName=Late\n", "Font0", "Name",
         QStringLiteral("<default>")},
        {"key of another section", "[Font1]\nName=Other\n[Font0]\nSize=3\n", "Font0", "Name",
         QStringLiteral("<default>")},
        {"keys before any section", "Name=Loose\n[Font0]\n", "Font0", "Name", QStringLiteral("<default>")},
        {"value holds '='", "[Font0]\nName=a=b\n", "Font0", "Name", QStringLiteral("a=b")},
        {"UTF-8 letters", "[Font1]\nName=Łódź Шрифт\n", "Font1", "Name", QString::fromUtf8("Łódź Шрифт")},
        {"legacy single-byte text", "[Font1]\nName=Caf\xe9\x80\n", "Font1", "Name", QString::fromUtf8("Café€")},
        {"no final line break", "[Font0]\nName=Last", "Font0", "Name", QStringLiteral("Last")},
    };
    // The cases share one file name. Opening for writing truncates, so nothing of the previous
    // case remains, and a new ProfileFile is built after each write.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileFile profile(Write(c.content));
        EXPECT_EQ(profile.GetString(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                    QStringLiteral("<default>"), 256),
                  c.expected);
    }
}

TEST_F(ProfileFileTest, NumbersAreTheLeadingDigitsWithTheirSign) {
    struct Case {
        const char* value;
        int expected;
    };
    // Reading stops at the first character that is no digit, so "12.5" gives 12, and a blank after
    // the sign leaves no digits, so "- 4" gives 0. Values beyond the range of int are held at
    // INT_MAX or INT_MIN instead of wrapping. The last case is a digit outside ASCII, which does
    // not count as one.
    const Case cases[] = {{"14", 14},
                          {"  -3px", -3},
                          {"+7", 7},
                          {"abc", 0},
                          {"", 0},
                          {"12.5", 12},
                          {"\"18\"", 18},
                          {"- 4", 0},
                          {"99999999999", INT_MAX},
                          {"-99999999999", INT_MIN},
                          {"٣", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ProfileFile profile(Write(QByteArray("[Font0]\nSize=") + c.value + "\n"));
        // The default 99 is no case's expected value: a key that is present gives 0 for text
        // without digits, not the default.
        EXPECT_EQ(profile.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 99), c.expected);
    }
}

TEST_F(ProfileFileTest, StringsAreCutToTheBuffer) {
    const QString longName(300, QLatin1Char('x'));
    const ProfileFile profile(Write("[Font0]\nName=" + longName.toLatin1() + "\n"));
    // The size counts a terminating character as a C buffer would, so 256 leaves room for 255
    // characters and 1 leaves room for none. The default is cut by the same rule: size 3 turns
    // "Arial" into "Ar".
    EXPECT_EQ(profile.GetString(QStringLiteral("Font0"), QStringLiteral("Name"), QString(), 256).size(), 255);
    EXPECT_EQ(profile.GetString(QStringLiteral("Font0"), QStringLiteral("Name"), QString(), 1), QString());
    EXPECT_EQ(profile.GetString(QStringLiteral("Font0"), QStringLiteral("Missing"), QStringLiteral("Arial"), 3),
              QStringLiteral("Ar"));
}

TEST_F(ProfileFileTest, DamagedOrUnreadableFilesGiveTheDefaults) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    // Content with NUL bytes is given with its length, because the conversion from a plain literal
    // would stop at the first NUL. The last case starts with a valid Size=3, yet its 2 MiB of
    // trailing blanks make the whole file count as unreadable.
    const Case cases[] = {
        {"binary noise", QByteArray("\x00\xff\xfe[\x01=\x02\n\x89PNG\r\n", 14)},
        {"NUL in the section line", QByteArray("[Fo\0nt0]\nSize=3\n", 17)},
        {"lines without '='", "[Font0]\nSize 3\nName\n"},
        {"unclosed section of another name", "[Font0 Size=3\n"},
        {"far too large", "[Font0]\nSize=3\n" + QByteArray(2 << 20, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileFile profile(Write(c.content));
        EXPECT_EQ(profile.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 14), 14);
        EXPECT_EQ(profile.GetString(QStringLiteral("Font0"), QStringLiteral("Name"), QStringLiteral("Arial"), 256),
                  QStringLiteral("Arial"));
    }

    // A directory can stand where the file is expected. Reading then gives the default, and
    // writing must fail without replacing the directory.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Folder.ini")));
    ProfileFile folder(PathOf(QStringLiteral("Folder.ini")));
    EXPECT_EQ(folder.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 14), 14);
    EXPECT_FALSE(folder.WriteString(QStringLiteral("Font0"), QStringLiteral("Size"), QStringLiteral("3")));
}

TEST_F(ProfileFileTest, WritingCreatesFileAndSectionsAndReadsBack) {
    ProfileFile profile(PathOf(QStringLiteral("Pravello.ini")));
    for (int i = 0; i < 2; ++i) {
        const QString section = QStringLiteral("Font%1").arg(i);
        ASSERT_TRUE(profile.WriteString(section, QStringLiteral("Name"), QStringLiteral("Arial")));
        ASSERT_TRUE(profile.WriteString(section, QStringLiteral("Size"), QString::number(14)));
    }
    // Keys stand in the order they were written, and a blank line separates a new section from the
    // one before it.
    EXPECT_EQ(Read(profile.Path()), QByteArray("[Font0]\nName=Arial\nSize=14\n\n[Font1]\nName=Arial\nSize=14\n"));
    EXPECT_EQ(profile.GetInt(QStringLiteral("Font1"), QStringLiteral("Size"), 0), 14);
    EXPECT_EQ(profile.GetString(QStringLiteral("Font1"), QStringLiteral("Name"), QString(), 256),
              QStringLiteral("Arial"));
}

TEST_F(ProfileFileTest, WritingChangesOnlyItsKeyAndKeepsEverythingElse) {
    // The file uses CRLF and other letter case than the calls below, to show what a write takes
    // over and what it leaves. The matched key line gets the caller's spelling, so name=Arial
    // becomes Name=Verdana, while the header [FONT0] stays as it was. New keys go after the last
    // key of their section, before the blank line, and end in CRLF like the rest.
    ProfileFile profile(
        Write("; fonts of the screens\r\n[FONT0]\r\nname=Arial\r\nSize=14\r\n\r\n[Font1]\r\nSize=14\r\n"));
    ASSERT_TRUE(profile.WriteString(QStringLiteral("Font0"), QStringLiteral("Name"), QStringLiteral("Verdana")));
    // The line break inside the value is written as a blank. Otherwise "Size=99" would become a
    // line of its own in the section.
    ASSERT_TRUE(profile.WriteString(QStringLiteral("font0"), QStringLiteral("Style"), QStringLiteral("bold\nSize=99")));
    ASSERT_TRUE(profile.WriteString(QStringLiteral("Font1"), QStringLiteral("Name"), QStringLiteral("Łódź")));
    EXPECT_EQ(Read(profile.Path()),
              QString::fromUtf8("; fonts of the screens\r\n[FONT0]\r\nName=Verdana\r\nSize=14\r\nStyle=bold Size=99\r\n"
                                "\r\n[Font1]\r\nSize=14\r\nName=Łódź\r\n")
                  .toUtf8());
    // Still 14: the text "Size=99" is part of the Style value and is not read as a key.
    EXPECT_EQ(profile.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 0), 14);
}

TEST_F(ProfileFileTest, WritingReplacesTheFileInsteadOfOverwritingIt) {
    const QString path = Write("[Font0]\nSize=14\n");
    const QString link = PathOf(QStringLiteral("old.ini"));
    // A hard link is a second name for the same file data. Writing in place would show through
    // both names; putting a new file under the path leaves the link on the old data.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);

    ProfileFile profile(path);
    ASSERT_TRUE(profile.WriteString(QStringLiteral("Font0"), QStringLiteral("Size"), QStringLiteral("20")));
    EXPECT_EQ(Read(path), QByteArray("[Font0]\nSize=20\n"));
    EXPECT_EQ(Read(link), QByteArray("[Font0]\nSize=14\n")) << "the old file was written in place";
}

TEST_F(ProfileFileTest, WritingWhereNoFileCanBeMadeFails) {
    // A regular file cannot have children, so a path below "plain" fails whatever rights the user
    // running the test has, just as one below a missing folder does.
    Write("not a folder", QStringLiteral("plain"));
    const QString places[] = {PathOf(QStringLiteral("missing/Pravello.ini")),
                              PathOf(QStringLiteral("plain/Pravello.ini"))};
    for (const QString& place : places) {
        SCOPED_TRACE(place.toStdString());
        ProfileFile profile(place);
        EXPECT_FALSE(profile.WriteString(QStringLiteral("Font0"), QStringLiteral("Size"), QStringLiteral("14")));
        EXPECT_EQ(profile.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 9), 9);
    }
}

}  // namespace
