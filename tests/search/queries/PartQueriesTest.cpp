/*
 * Checks part queries for their results and, for a maker's references, for the way SQLite carries
 * them out. Plan asks SQLite for its query plan, and SortedColumnWithoutIndex runs the same
 * statement without indexes to get the rows to compare with. The maker and the part code are
 * picked from the sample by row count.
 */
#include <QStringList>
#include <algorithm>

#include "CatalogueQueriesTest.h"
#include "search/queries/CBeltDimensionQueries.h"
#include "search/queries/CCodeQueries.h"

namespace {

using References = CCodeQueries::References;

class PartQueriesTest : public CatalogueQueriesTest {
protected:
    // Each row of EXPLAIN QUERY PLAN has its readable text in the fourth column, hence value(3);
    // the steps are joined into one text to search.
    QString Plan(const QString& sql) const {
        QStringList plan;
        for (const QStringList& step : Rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) plan << step.value(3);
        return plan.join(QStringLiteral("; "));
    }

    // The same statement read straight from the table, whatever index the planner would take.
    QStringList SortedColumnWithoutIndex(const QString& sql, const QString& table) const {
        // SQLite accepts NOT INDEXED right after a table name in FROM. The table must be passed
        // exactly as the query writes it, brackets included, or nothing is replaced and the
        // indexed statement simply runs twice.
        QString plain = sql;
        plain.replace(table, table + QStringLiteral(" NOT INDEXED"));
        QStringList values = Column(plain);
        values.sort(Qt::CaseInsensitive);
        return values;
    }
};

TEST_F(PartQueriesTest, AMakersReferencesAreReadInIndexOrderWithoutASortAndStayTheSame) {
    // The maker with the most rows gives the queries the largest amount to read.
    const QString maker = Value(
        QStringLiteral("SELECT Casa FROM [Corrispondenza Tutta] GROUP BY Casa ORDER BY COUNT(*) DESC LIMIT 1"));
    ASSERT_FALSE(maker.isEmpty());
    const QString table = QStringLiteral("[Corrispondenza Tutta]");
    const QStringList typeSets[] = {{"TB", "PV", "RE"}, {"CO"}, {"KZT", "KZP"}};
    for (const References references : {References::Competitor, References::OriginalEquipment, References::Every}) {
        for (const QStringList& types : typeSets) {
            const QString sql = CCodeQueries::MakerReferences(maker, references, types);
            const QString plan = Plan(sql);
            SCOPED_TRACE((sql + QStringLiteral(" -> ") + plan).toStdString());
            // SQLite names a TEMP B-TREE in the plan when it has to sort or group rows itself;
            // COVERING INDEX means the index alone supplies the columns, without a visit to the
            // table.
            EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE")));
            EXPECT_TRUE(plan.contains(QLatin1String("COVERING INDEX")));
            // Both lists are sorted alike, so this compares content only; the order is covered by
            // the plan check above.
            QStringList shown = Column(sql);
            shown.sort(Qt::CaseInsensitive);
            EXPECT_EQ(shown, SortedColumnWithoutIndex(sql, table));
        }
    }
}

TEST_F(PartQueriesTest, TheBeltDimensionOeFlagReadsOneRowTheHighestFlag) {
    // The belt code with the most rows is the likeliest to carry differing flags, where picking
    // the highest matters.
    const QString code = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] IN ('TB', 'PV', 'RE') "
                       "GROUP BY [Codice Zelvo] ORDER BY COUNT(*) DESC LIMIT 1"));
    ASSERT_FALSE(code.isEmpty());
    const std::vector<QStringList> rows = Rows(CBeltDimensionQueries::OeFlag(code));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().value(0),
              Value(QStringLiteral("SELECT MAX([Esiste OE Componente]) FROM Componente WHERE [Codice Zelvo] = '%1'")
                        .arg(code)));
}

}  // namespace
