/*
 * Checks the pieces the catalogue generator is assembled from: EAN-13 arithmetic, command-line
 * parsing and the steps that copy resource files. The first two are tested through tables of
 * inputs and expected results. The copy tests write small files into one temporary folder, run a
 * step against a context that points at another, and compare the bytes that arrive; an empty
 * string from write() means success.
 */
#include "CatalogueContext.h"
#include "CatalogueOptions.h"
#include "Ean13.h"
#include "ResourceCopyStep.h"
#include "SampleCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Weights alternate 1, 3 from the left and the check digit brings the sum up to a multiple of ten.
// For 290000000005 that is 2 + 27 + 15 = 44, so the digit is 6.
TEST(Ean13, TheCheckDigitWeighsDigitsOneAndThree) {
    const struct {
        const char* digits;
        int check;
    } cases[] = {
        {"000000000000", 0}, {"123456789012", 8}, {"290000000005", 6},
        {"999999999999", 4}, {"100000000000", 9}, {"010000000000", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(Ean13::checkDigit(c.digits), c.check);
        EXPECT_TRUE(Ean13::isValid(std::string(c.digits) + static_cast<char>('0' + c.check)));
        // The modulo keeps the wrong digit a single character: a check digit of 9 becomes 0.
        EXPECT_FALSE(Ean13::isValid(std::string(c.digits) + static_cast<char>('0' + (c.check + 1) % 10)));
    }
}

// The serial is filled with zeros to nine digits, so prefix, serial and check digit make 13: 290,
// 000000005 and 6.
TEST(Ean13, MakePadsTheSerialAfterThePrefix) {
    EXPECT_EQ(Ean13::make("290", 5), "2900000000056");
    EXPECT_EQ(Ean13::make("291", 123456789), "2911234567895");
    // The last entry has the right length of 13, so only its letter can get it rejected.
    for (const char* bad : {"", "123", "12345678901234", "290000000005x"}) EXPECT_FALSE(Ean13::isValid(bad)) << bad;
}

TEST(CatalogueOptions, TheCommandLineNamesAFolderAndASize) {
    const struct {
        QStringList arguments;
        const char* outDir;
        CatalogueSize size;
        bool ok;
    } cases[] = {
        {{"out"}, "out", CatalogueSize::Small, true},
        {{"out", "--size", "small"}, "out", CatalogueSize::Small, true},
        {{"out", "--size", "full"}, "out", CatalogueSize::Full, true},
        {{"out", "--size", "double"}, "out", CatalogueSize::Double, true},
        {{"--size", "full", "out"}, "out", CatalogueSize::Full, true},
        {{"out", "--size=full"}, "out", CatalogueSize::Full, true},
        {{}, "", CatalogueSize::Small, false},
        {{"--size", "full"}, "", CatalogueSize::Full, false},
        {{"out", "--size"}, "out", CatalogueSize::Small, false},
        {{"out", "--size", "huge"}, "out", CatalogueSize::Small, false},
        {{"out", "other"}, "out", CatalogueSize::Small, false},
        {{"out", "--verbose"}, "out", CatalogueSize::Small, false},
    };
    // The trace shows the arguments joined by spaces, which tells the rows apart when one fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CatalogueOptions options = CatalogueOptions::parse(c.arguments);
        EXPECT_EQ(options.error.isEmpty(), c.ok) << options.error.toStdString();
        // Rows that must fail are judged by their error text alone; the folder and size they list
        // are not compared.
        if (c.ok) {
            EXPECT_EQ(options.outDir, QString::fromUtf8(c.outDir));
            EXPECT_EQ(options.size, c.size);
        }
    }
}

namespace {

// ASSERT_TRUE needs a function returning void. The file is closed, and so flushed, on return,
// before a copy step reads it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // The marker keeps a missing file distinct from one that was copied but is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(ResourceCopyStep, HelpDocumentsGoIntoTheHelpFolder) {
    QTemporaryDir source;
    QTemporaryDir target;
    writeFile(QDir(source.path()).filePath("GuidaENG.rtf"), "{\\rtf1 English}");
    // The doubled backslash puts the RTF escape itself in the file, so the later comparison shows
    // that it is copied without being interpreted.
    writeFile(QDir(source.path()).filePath("GuidaRUS.rtf"), "{\\rtf1 \\u1056?}");
    writeFile(QDir(source.path()).filePath("notes.txt"), "not a help document");
    const SampleCatalogue catalogue;
    const CatalogueContext context{QDir(target.path()), CatalogueSize::Small, catalogue};

    EXPECT_EQ(ResourceCopyStep::helpDocuments(source.path())->write(context), QString());
    const QDir help(QDir(target.path()).filePath("Help"));
    EXPECT_EQ(readFile(help.filePath("GuidaENG.rtf")), QByteArray("{\\rtf1 English}"));
    EXPECT_EQ(readFile(help.filePath("GuidaRUS.rtf")), QByteArray("{\\rtf1 \\u1056?}"));
    EXPECT_FALSE(QFile::exists(help.filePath("notes.txt")));
}

TEST(ResourceCopyStep, LanguageFilesTakeTheCatalogueExtension) {
    QTemporaryDir source;
    QTemporaryDir target;
    writeFile(QDir(source.path()).filePath("language09.txt"), "2004=Model\n");
    writeFile(QDir(source.path()).filePath("language19.txt"), "2004=Марка\n");
    // The name fits the pattern except for its number, so it must be left behind.
    writeFile(QDir(source.path()).filePath("languageXY.txt"), "not a language");
    const SampleCatalogue catalogue;
    const CatalogueContext context{QDir(target.path()), CatalogueSize::Small, catalogue};

    EXPECT_EQ(ResourceCopyStep::languageFiles(source.path())->write(context), QString());
    const QDir out(target.path());
    EXPECT_EQ(readFile(out.filePath("language09.lng")), QByteArray("2004=Model\n"));
    EXPECT_EQ(readFile(out.filePath("language19.lng")), QByteArray("2004=Марка\n"));
    // Counting the files also catches the third source file being copied under some other name.
    EXPECT_EQ(out.entryList(QDir::Files).size(), 2);
}

// An absent source is no error: write() reports success and does not even leave an empty folder in
// the target.
TEST(ResourceCopyStep, AMissingSourceFolderCopiesNothing) {
    QTemporaryDir target;
    const SampleCatalogue catalogue;
    const CatalogueContext context{QDir(target.path()), CatalogueSize::Small, catalogue};
    EXPECT_EQ(ResourceCopyStep::helpDocuments(QStringLiteral(":/no/such/folder"))->write(context), QString());
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
