/*
 * Builds the SELECT texts for belts searched by dimension, and runs none of them. A belt type
 * picks a row of column names, OfType opens the FROM and WHERE, and the other fragments append
 * their conditions to it. Each fragment brings its own leading space, so they join as they are,
 * but OfType has to come before any of them. Once a code is known, the queries go by that code
 * alone and drop the belt type.
 */
#include "search/queries/CBeltDimensionQueries.h"

#include "data/CSqlLiteral.h"

namespace {

constexpr auto Quoted = &CSqlLiteral::Quoted;

// Indexed by belt type, so the order has to match CBeltDimensionCascade::BeltType. The names carry
// their brackets because they contain spaces. A column can change sides: [Size Zelvo] is the
// second dimension for TB and the first for RE.
const CBeltDimensionQueries::Columns kColumns[CBeltDimensionQueries::kBeltTypes] = {
    {"TB", "[Tooth or Rib]", "[Size Zelvo]"},
    {"PV", "[Tooth or Rib]", "[Length Zelvo]"},
    {"RE", "[Size Zelvo]", "[Length Zelvo]"},
};

}  // namespace

const CBeltDimensionQueries::Columns& CBeltDimensionQueries::ColumnsOf(int nBeltType) {
    // An index outside 0 to 2, such as -1 or 3, gives the TB row instead of reading past the
    // table.
    return kColumns[nBeltType >= 0 && nBeltType < kBeltTypes ? nBeltType : 0];
}

QString CBeltDimensionQueries::Present(const char* szColumn) {
    // One arg() call fills every %1, so both tests name the same column.
    return QStringLiteral(" AND (%1 is not null) AND (%1 <> '')").arg(QLatin1String(szColumn));
}

QString CBeltDimensionQueries::OfType(int nBeltType) {
    return QStringLiteral(" FROM Componente WHERE [Tipo Componente] = ") +
           Quoted(QLatin1String(ColumnsOf(nBeltType).szType));
}

QString CBeltDimensionQueries::AllFirst(int nBeltType) {
    const char* column = ColumnsOf(nBeltType).szFirst;
    // No ORDER BY is needed: CBeltDimensionCascade::Fill sorts what comes back.
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(column) + OfType(nBeltType) + Present(column);
}

QString CBeltDimensionQueries::AllSecond(int nBeltType) {
    const char* column = ColumnsOf(nBeltType).szSecond;
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(column) + OfType(nBeltType) + Present(column);
}

QString CBeltDimensionQueries::SecondOfFirst(int nBeltType, const QString& first) {
    const Columns& columns = ColumnsOf(nBeltType);
    // Present guards the column being listed, not the one being matched. Type 1 with first "6"
    // lists [Length Zelvo] where [Tooth or Rib] = '6'.
    return QStringLiteral("Select DISTINCT ") + QLatin1String(columns.szSecond) + OfType(nBeltType) +
           QStringLiteral(" AND ") + QLatin1String(columns.szFirst) + QStringLiteral(" = ") + Quoted(first) +
           Present(columns.szSecond);
}

QString CBeltDimensionQueries::FirstOfSecond(int nBeltType, const QString& second) {
    const Columns& columns = ColumnsOf(nBeltType);
    return QStringLiteral("Select DISTINCT ") + QLatin1String(columns.szFirst) + OfType(nBeltType) +
           QStringLiteral(" AND ") + QLatin1String(columns.szSecond) + QStringLiteral(" = ") + Quoted(second) +
           Present(columns.szFirst);
}

// Codes, Profiles and CodeOfProfile share this condition, so the code found for a profile comes
// from the same rows that filled the code list.
QString CBeltDimensionQueries::Pair(int nBeltType, const QString& first, const QString& second) {
    const Columns& columns = ColumnsOf(nBeltType);
    return OfType(nBeltType) + QStringLiteral(" AND ") + QLatin1String(columns.szFirst) + QStringLiteral(" = ") +
           Quoted(first) + QStringLiteral(" AND ") + QLatin1String(columns.szSecond) + QStringLiteral(" = ") +
           Quoted(second);
}

QString CBeltDimensionQueries::Codes(int nBeltType, const QString& first, const QString& second) {
    return QStringLiteral("Select DISTINCT [Codice Zelvo]") + Pair(nBeltType, first, second);
}

QString CBeltDimensionQueries::Profiles(int nBeltType, const QString& first, const QString& second,
                                        const QString& suffix) {
    return QStringLiteral("Select DISTINCT Profilo") + suffix + Pair(nBeltType, first, second);
}

QString CBeltDimensionQueries::CodeOfProfile(int nBeltType, const QString& first, const QString& second,
                                             const QString& profile, const QString& suffix) {
    // The cascade reads a single value, so the ORDER BY decides which code wins when several share
    // the profile: of A10 and A20, A10.
    return QStringLiteral("Select DISTINCT [Codice Zelvo]") + Pair(nBeltType, first, second) +
           QStringLiteral(" AND Profilo") + suffix + QStringLiteral(" = ") + Quoted(profile) +
           QStringLiteral(" ORDER BY [Codice Zelvo]");
}

QString CBeltDimensionQueries::OfCode(const QString& code) {
    return QStringLiteral(" From Componente WHERE [Codice Zelvo] = ") + Quoted(code);
}

// Only the first row is read, and a belt fitted to thousands of vehicles has as many rows: the
// database stops at the first one.
QString CBeltDimensionQueries::FirstOf(const QString& sql) { return sql + QStringLiteral(" LIMIT 1"); }

QString CBeltDimensionQueries::Barcode(const QString& code, const QString& suffix) {
    return FirstOf(QStringLiteral("Select Barcode") + suffix + OfCode(code));
}

QString CBeltDimensionQueries::Dimensions(const QString& code) {
    return FirstOf(QStringLiteral("Select DISTINCT [Dimensioni Zelvo]") + OfCode(code));
}

QString CBeltDimensionQueries::Profile(const QString& code, const QString& suffix) {
    return FirstOf(QStringLiteral("Select DISTINCT Profilo") + suffix + OfCode(code));
}

QString CBeltDimensionQueries::OeFlag(const QString& code) {
    // Descending order puts a row with 1 ahead of rows with 0, so one such row is enough. The
    // LIMIT has to follow the ORDER BY, which is why FirstOf wraps the finished text.
    return FirstOf(QStringLiteral("Select [Esiste OE Componente]") + OfCode(code) +
                   QStringLiteral(" ORDER BY [Esiste OE Componente] DESC"));
}
