/*
 * Runs the dimension cascade over a connection opened by a screen helper, and reads or edits the
 * catalogue copy separately through SQLite. MakeCascade gives the cascade two callbacks that add
 * to one counter and pass the query to the helper. Column, Value and the two change methods go
 * straight to the copy by its path, so their queries stay out of that count.
 */
#include "DimensionRun.h"

#include <QFile>
#include <sqlite3.h>

#include "common/SqliteRows.h"
#include "framework/CScreenHelper.h"

DimensionRun::DimensionRun() = default;

DimensionRun::~DimensionRun() = default;

CBeltDimensionCascade& DimensionRun::MakeCascade(const QString& suffix) {
    // The old cascade goes before the helper its callbacks query through is replaced. The counter
    // is not set back, so it runs on across cascades.
    m_pCascade.reset();
    m_pHelper = std::make_unique<CScreenHelper>(nullptr, /*bNoBar=*/true, /*bOpenDb=*/true,
                                                /*bArrowOnPrintHome=*/false);
    CBeltDimensionCascade::Source source{
        [this](const QString& sql) {
            ++m_nQueries;
            return m_pHelper->QueryList(sql);
        },
        [this](const QString& sql) {
            ++m_nQueries;
            return m_pHelper->QueryValue(sql, true);
        }};
    m_pCascade = std::make_unique<CBeltDimensionCascade>(std::move(source), suffix);
    return *m_pCascade;
}

QStringList DimensionRun::Column(const QString& sql) const {
    QStringList values;
    for (const QStringList& row : SqliteRows::Query(m_app.GetDatabaseCopyPath(), sql)) values << row.value(0);
    return values;
}

// A query without rows gives an empty string, the same as a row whose first column is empty.
QString DimensionRun::Value(const QString& sql) const { return Column(sql).value(0); }

void DimensionRun::EmptyCatalogue() const {
    const QStringList tables = Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    ASSERT_FALSE(tables.isEmpty());
    QString sql;
    for (const QString& table : tables) sql += QStringLiteral("DELETE FROM [%1];").arg(table);
    ChangeCatalogue(sql);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Componente")), QStringLiteral("0"));
}

void DimensionRun::ChangeCatalogue(const QString& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(m_app.GetDatabaseCopyPath()).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.toStdString();
    sqlite3_close(db);
}
