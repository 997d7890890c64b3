/*
 * Keeps at most one search-by-dimensions screen open for a test and queries the working copy
 * beside it. Opening first closes the earlier screen, and the destructor closes the last one.
 */
#include "DimensionScreenTest.h"

#include "support/SqliteRows.h"

DimensionScreenTest::~DimensionScreenTest() { CloseDimensionScreen(); }

CRicercaCinghiePerDimensione* DimensionScreenTest::OpenDimensionScreen() {
    CloseDimensionScreen();
    m_pDimensions = std::make_unique<CRicercaCinghiePerDimensione>();
    m_pDimensions->CreateModeless(nullptr);
    Show(m_pDimensions.get());
    return m_pDimensions.get();
}

void DimensionScreenTest::CloseDimensionScreen() {
    m_pDimensions.reset();
    DeleteDeferred();
}

QStringList DimensionScreenTest::Catalogue(const QString& sql) const {
    QStringList values;
    for (const QStringList& row : SqliteRows::Query(WorkingCopy(), sql)) values << row.value(0);
    return values;
}

// No row gives an empty string, since value(0) on an empty list yields a default one.
QString DimensionScreenTest::CatalogueValue(const QString& sql) const { return Catalogue(sql).value(0); }

void DimensionScreenTest::EmptyCatalogue() const {
    const QStringList tables = Catalogue(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    ASSERT_FALSE(tables.isEmpty());
    QString sql;
    for (const QString& table : tables) sql += QStringLiteral("DELETE FROM [%1];").arg(table);
    ChangeCatalogue(sql.toUtf8().constData());
    // Expects the text 0, which a query without rows could not give.
    EXPECT_EQ(CatalogueValue(QStringLiteral("SELECT COUNT(*) FROM Componente")), QStringLiteral("0"));
}
