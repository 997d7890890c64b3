/*
 * Gives each query test a working SQLite copy of the sample catalogue and the means to read and
 * change it. SetUp drops the signature and writes the remaining bytes to the path that
 * DatabasePath names. Each helper opens that path anew, so a change is seen by the next read.
 * Value and Column go through Rows, which reports a refused statement for them too.
 */
#include "CatalogueQueriesTest.h"

#include <QDir>
#include <QFile>

#include "support/SqliteRows.h"
#include "support/TestFiles.h"

namespace {

// "dati.prv": a 10-byte signature, then the SQLite database.
const qint64 kDataFileHeader = 10;

}  // namespace

void CatalogueQueriesTest::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    const QString sample = QDir(qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE")).filePath(QStringLiteral("dati.prv"));
    const QByteArray data = TestFiles::Read(sample);
    // A sample of 10 bytes or fewer stops here: nothing would be left after the signature, and
    // SQLite opens an empty file as a database without tables.
    ASSERT_GT(data.size(), kDataFileHeader) << "no sample catalogue at " << sample.toStdString();
    TestFiles::Write(DatabasePath(), data.mid(kDataFileHeader));
}

QString CatalogueQueriesTest::DatabasePath() const { return m_folder.filePath(QStringLiteral("catalogue.db")); }

std::vector<QStringList> CatalogueQueriesTest::Rows(const QString& sql) const {
    SqliteRows database(DatabasePath());
    std::vector<QStringList> rows = database.Rows(sql);
    EXPECT_EQ(database.Error(), QString()) << sql.toStdString();
    return rows;
}

QString CatalogueQueriesTest::Value(const QString& sql) const {
    const std::vector<QStringList> rows = Rows(sql);
    // A missing row and an empty first value give the same result; Rows or Column tells them
    // apart.
    return rows.empty() ? QString() : rows.front().value(0);
}

QStringList CatalogueQueriesTest::Column(const QString& sql) const {
    QStringList values;
    for (const QStringList& row : Rows(sql)) values << row.value(0);
    return values;
}

void CatalogueQueriesTest::ChangeCatalogue(const char* sql) const {
    EXPECT_EQ(SqliteRows::Execute(DatabasePath(), QString::fromUtf8(sql)), QString()) << sql;
}

void CatalogueQueriesTest::EmptyCatalogue() const {
    const QStringList tables = Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    ASSERT_FALSE(tables.isEmpty());
    QString sql;
    // The brackets are needed for names with a space, such as Componente Kit.
    for (const QString& table : tables) sql += QStringLiteral("DELETE FROM [%1];").arg(table);
    ChangeCatalogue(sql.toUtf8().constData());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Componente")), QStringLiteral("0"));
}
