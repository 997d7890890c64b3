/*
 * Checks file access by Windows-style names on a disk that tells letter cases apart, and the
 * reading, saving, removing, name checking and decoding around it. The fixture moves the process
 * into a fresh temporary folder, so relative names resolve there, and moves it back afterwards.
 * Test files are written and mostly read back by helpers outside FileSystem, so its functions are
 * not checked only against each other. The tests without the fixture work on plain strings and
 * bytes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileSystem.h"
#include "support/TestFiles.h"

using platform::FileSystem;

namespace {

// Runs each test inside a fresh catalogue folder, as the program runs in its own.
class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    // The current folder belongs to the whole process. It has to be left before m_dir is
    // destroyed, which removes the folder.
    void TearDown() override { QDir::setCurrent(m_previous); }

    static void Make(const QString& path, const QByteArray& content = "x") { TestFiles::Write(path, content); }

    // The marker keeps a file that cannot be opened apart from an empty one.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(FileSystemTest, WindowsNamesAreFoundIgnoringLetterCase) {
    Make(QStringLiteral("IMMAGINI KIT/thumbs/Immagine Kit X.BMP"), "thumb");
    Make(QStringLiteral("help/guidaita.rtf"), "lower");
    Make(QStringLiteral("Help/GuidaITA.rtf"), "exact");
    Make(QStringLiteral("Immagini Tenditori/T100.jpg"), "drawing");

    // A null content marks a file that must not be found; isNull() tells it from an empty but
    // existing file.
    struct Case {
        const char* name;
        const char* resolved;
        QByteArray content;
    };
    // Backslashes are mapped first, then each part of the path is matched by itself: in the first
    // row Immagini Kit finds IMMAGINI KIT, Thumbs finds thumbs, and the file name its own variant.
    const Case cases[] = {
        {"Immagini Kit\\Thumbs\\immagine kit x.bmp", "IMMAGINI KIT/thumbs/Immagine Kit X.BMP", "thumb"},
        {"Help\\GuidaITA.rtf", "Help/GuidaITA.rtf", "exact"},  // the exact name wins over a case variant
        {"HELP\\guidaITA.RTF", "Help/GuidaITA.rtf", "exact"},  // first variant in name order: "Help" < "help"
        {"Immagini Tenditori\\t100.JPG", "Immagini Tenditori/T100.jpg", "drawing"},
        {"Help\\GuidaRUS.rtf", "Help/GuidaRUS.rtf", QByteArray()},  // missing: the mapped name
        {"Nowhere\\x.jpg", "Nowhere/x.jpg", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(FileSystem::Resolve(name), QString::fromUtf8(c.resolved));
        EXPECT_EQ(FileSystem::Exists(name), !c.content.isNull());
        const std::optional<QByteArray> data = FileSystem::ReadAll(name);
        EXPECT_EQ(data.has_value(), !c.content.isNull());
        if (data) {
            EXPECT_EQ(*data, c.content);
        }
    }

    // The folder above is already spelled exactly and stays as it is; only the parts below it
    // change their case.
    const QString absolute = m_dir.path() + QStringLiteral("/immagini kit/THUMBS/immagine kit x.bmp");
    EXPECT_EQ(FileSystem::Resolve(absolute), m_dir.path() + QStringLiteral("/IMMAGINI KIT/thumbs/Immagine Kit X.BMP"));
}

TEST_F(FileSystemTest, ReadingTakesTheWholeFileOrItsStart) {
    Make(QStringLiteral("carrello.dat"), "1$A1$8001$3$");
    // The limit counts bytes from the start: five of the twelve give 1$A1$.
    EXPECT_EQ(FileSystem::ReadAll(QStringLiteral("carrello.dat"), 5).value(), QByteArray("1$A1$"));
    EXPECT_EQ(FileSystem::ReadAll(QStringLiteral("Carrello.DAT")).value(), QByteArray("1$A1$8001$3$"));
    Make(QStringLiteral("empty.dat"), QByteArray());
    // An empty file is a success with no bytes, unlike the folder and the missing file below,
    // which give no value at all.
    EXPECT_EQ(FileSystem::ReadAll(QStringLiteral("empty.dat")).value(), QByteArray());
    QDir().mkdir(QStringLiteral("folder.dat"));
    EXPECT_FALSE(FileSystem::ReadAll(QStringLiteral("folder.dat")).has_value());
    EXPECT_FALSE(FileSystem::ReadAll(QStringLiteral("missing.dat")).has_value());
}

TEST_F(FileSystemTest, SavingReplacesTheWholeFile) {
    Make(QStringLiteral("Carrello.txt"), "an older and much longer export");
    // Saves under a name that differs in case from the file on disk, and must replace that file.
    // The result is an error text, so an empty string means success.
    EXPECT_EQ(FileSystem::SaveFile(QStringLiteral("carrello.txt"), "TOT: 0"), QString());
    EXPECT_EQ(Read(QStringLiteral("Carrello.txt")), QByteArray("TOT: 0"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("carrello.txt"))) << "a second file beside the user's";

    EXPECT_EQ(FileSystem::SaveFile(QStringLiteral("new.dat"), QByteArray()), QString());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("new.dat")));
    // Expects Carrello.txt and new.dat only. Hidden files are listed too, as a leftover temporary
    // file may begin with a dot.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).size(), 2) << "a temporary file was left behind";
}

TEST_F(FileSystemTest, SavingWhereNoFileCanBeMadeReportsTheError) {
    Make(QStringLiteral("plain"), "a file, not a folder");
    Make(QStringLiteral("kept/utente.dat"), "old data");
    QDir().mkdir(QStringLiteral("folder.txt"));
    struct Case {
        const char* name;
    };
    // Three ways to fail: the folder does not exist, a plain file stands where the folder should
    // be, and the target itself is a folder.
    const Case cases[] = {{"missing folder/carrello.txt"}, {"plain/carrello.txt"}, {"folder.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(FileSystem::SaveFile(QString::fromUtf8(c.name), "data").isEmpty());
    }
    EXPECT_EQ(Read(QStringLiteral("plain")), QByteArray("a file, not a folder"));
}

TEST_F(FileSystemTest, RemovingAFile) {
    Make(QStringLiteral("vbnxccop.dll"));
    EXPECT_TRUE(FileSystem::Remove(QStringLiteral("vbnxccop.dll")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("vbnxccop.dll")));
    EXPECT_TRUE(FileSystem::Remove(QStringLiteral("vbnxccop.dll"))) << "nothing to remove is no failure";
}

TEST(FileNames, BackslashesBecomeSlashes) {
    // Only the separators change; letter case stays as given, and no such file has to exist.
    EXPECT_EQ(FileSystem::MapName(QStringLiteral("Immagini Kit\\Thumbs\\immagine kit x.bmp")),
              QStringLiteral("Immagini Kit/Thumbs/immagine kit x.bmp"));
    EXPECT_EQ(FileSystem::MapName(QStringLiteral("carrello.dat")), QStringLiteral("carrello.dat"));
}

TEST(FileNames, NamesFromOutsideMustStayInTheirFolder) {
    struct Case {
        QString name;
        bool safe;
    };
    // A single dot is accepted, as in 12.5, but two in a row are refused anywhere, even in a..b.
    // Backslashes are refused like slashes, since MapName would turn them into separators, and so
    // is an embedded null character. The empty name passes.
    const Case cases[] = {
        {QStringLiteral("KZT1234"), true},
        {QStringLiteral("kit a 12.5"), true},
        {QString(), true},
        {QStringLiteral("0"), true},
        {QStringLiteral("../dati"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a..b"), false},
        {QStringLiteral("sub/x"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("..\\..\\x"), false},
        {QStringLiteral("sub\\x"), false},
        {QStringLiteral("x") + QChar(0) + QStringLiteral("y"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(FileSystem::IsSafeName(c.name), c.safe);
    }
}

TEST(FileText, UserFilesAreUtf8ElseWindows1252) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // The d of the second row is written \x64 because a plain d after \xb3 would be read as part
    // of that hex escape. In the third row \xe9 before a space is not valid UTF-8, so the whole
    // text is read as Windows-1252, where \x80 is the euro sign; Latin-1 would make it a control
    // character.
    const Case cases[] = {
        {"Rossi Srl", QStringLiteral("Rossi Srl")},
        {"\xc5\x81\xc3\xb3\x64\xc5\xba", QString::fromUtf8("Łódź")},
        {"Caf\xe9 \x80 \x9c", QString::fromUtf8("Café € œ")},
        {"\xc3", QString::fromUtf8("Ã")},  // a cut UTF-8 sequence is not UTF-8
        {QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        // Traced as hex, since not all of these bytes are printable text.
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(FileSystem::DecodeText(c.bytes), c.text);
    }
}

}  // namespace
