/*
 * Checks the generated catalogue as files and bytes on disk. Some tests look at the shared folder
 * of GeneratedCatalogue, while others generate into a temporary folder of their own and compare
 * the outcome with the shared one. GeneratedCatalogue::generate reports through its return value:
 * an empty string is success, other text is an error.
 */
#include "CatalogueDatabase.h"
#include "DatabaseStep.h"
#include "GeneratedCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <map>

namespace {

// A file that can't be opened gives the same empty array as an empty file, so callers that compare
// two results need a separate check that there was content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder, by relative path.
std::map<QString, QByteArray> filesOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    // Hidden files are included so that leftovers whose names start with a dot are seen too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative paths as keys let two folders in different places be compared entry by entry.
        files[QDir(folder).relativeFilePath(path)] = readAll(path);
    }
    return files;
}

}  // namespace

TEST(CatalogueFile, GeneratingTwiceGivesTheSameBytes) {
    ASSERT_FALSE(GeneratedCatalogue::folder().isEmpty());
    QTemporaryDir second;
    ASSERT_EQ(GeneratedCatalogue::generate(second.path()), QString());

    const auto first = filesOf(GeneratedCatalogue::folder());
    const auto again = filesOf(second.path());
    // Equal counts, together with each first name being found in the second run, prove that both
    // runs wrote the same set of names.
    ASSERT_EQ(first.size(), again.size());
    for (const auto& entry : first) {
        SCOPED_TRACE(entry.first.toStdString());
        ASSERT_EQ(again.count(entry.first), 1u);
        // A plain truth check keeps a mismatch from printing whole binary files.
        EXPECT_TRUE(entry.second == again.at(entry.first));
    }
    EXPECT_GT(first.at(QStringLiteral("dati.prv")).size(), 100000);
}

TEST(CatalogueFile, DatiStartsWithTenOwnBytesThenAnSqliteDatabase) {
    const QByteArray dati = readAll(GeneratedCatalogue::datiPath());
    // An SQLite header takes 100 bytes, after the 10 of the signature.
    ASSERT_GT(dati.size(), 10 + 100);
    EXPECT_EQ(DatabaseStep::signature().size(), 10);
    EXPECT_EQ(dati.left(10), DatabaseStep::signature());
    EXPECT_FALSE(dati.startsWith("SQLite format 3"));
    // The length 16 is given explicitly because the SQLite magic includes its closing zero byte,
    // which a plain C string would drop.
    EXPECT_EQ(dati.mid(10, 16), QByteArray("SQLite format 3\0", 16));

    const CatalogueDatabase& db = GeneratedCatalogue::database();
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(db.value("PRAGMA encoding"), "UTF-8");
}

TEST(CatalogueFile, TheFolderHoldsNoScratchFiles) {
    for (const auto& entry : filesOf(GeneratedCatalogue::folder())) {
        SCOPED_TRACE(entry.first.toStdString());
        EXPECT_FALSE(entry.first.startsWith(QLatin1Char('.')));
        EXPECT_FALSE(entry.first.contains(QStringLiteral("sqlite")));
    }
}

TEST(CatalogueFile, AnOldLongerDatiIsReplacedWhole) {
    QTemporaryDir dir;
    {
        QFile stale(QDir(dir.path()).filePath(QStringLiteral("dati.prv")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // 4 << 20 is 4 MiB of filler. Overwriting without truncating would leave a tail of x bytes
        // behind a shorter new file. The enclosing block closes the file before generation starts.
        stale.write(QByteArray(4 << 20, 'x'));
    }
    ASSERT_EQ(GeneratedCatalogue::generate(dir.path()), QString());
    EXPECT_TRUE(readAll(QDir(dir.path()).filePath(QStringLiteral("dati.prv"))) ==
                readAll(GeneratedCatalogue::datiPath()));
}

TEST(CatalogueFile, TheTestRunsCatalogueIsTheGeneratorsSmallCatalogue) {
    const QString fixture = qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE");
    if (fixture.isEmpty()) GTEST_SKIP() << "run outside CTest: no catalogue fixture";
    const QByteArray fromProgram = readAll(QDir(fixture).filePath(QStringLiteral("dati.prv")));
    // Without this, two unreadable files would compare as equal.
    ASSERT_FALSE(fromProgram.isEmpty());
    EXPECT_TRUE(fromProgram == readAll(GeneratedCatalogue::datiPath()));
}

TEST(CatalogueFile, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir dir;
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The parent of the requested folder is an ordinary file, so creating the folder has to fail.
    EXPECT_FALSE(GeneratedCatalogue::generate(blocker + QStringLiteral("/catalogue")).isEmpty());
}
