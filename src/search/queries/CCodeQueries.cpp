/*
 * Builds the SELECT texts that find a part by its own code, by a maker's reference or by a
 * barcode, and that read the values of a code. The list queries return distinct values in no
 * promised order. The look-ups turn one chosen value into a single code through FirstCode, and
 * that code can then go to ValueOfCode and OeFlag. A CodeTable supplies table and column names,
 * while the reference queries always read [Corrispondenza Tutta]. Names and suffixes go in as they
 * are; values pass through Quoted.
 */
#include "search/queries/CCodeQueries.h"

#include "data/CSqlLiteral.h"

namespace {

constexpr auto Quoted = &CSqlLiteral::Quoted;

const QString kReferenceType = QStringLiteral("[Tipo Componente]");
const QString kReferenceCode = QStringLiteral("[Codice Zelvo]");
// The screens show the first row of a look-up; SQLite stops there instead of reading every row of
// a part with thousands of applications.
const QString kFirstRowOnly = QStringLiteral(" LIMIT 1");

}  // namespace

// The outer parentheses matter because AND binds tighter than OR: without them, a maker's
// condition followed by two types would let in the second type from every maker. The list needs at
// least one type, since an empty one leaves "()", which is not a valid condition.
QString CCodeQueries::TypeCondition(const QString& column, const QStringList& types) {
    QStringList terms;
    for (const QString& type : types) terms << column + QStringLiteral(" = ") + Quoted(type);
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// A reference without Tipo is a competitor's.
QString CCodeQueries::ReferenceCondition(References references) {
    switch (references) {
    case References::Competitor:
        // The NULL test is needed because NULL <> 'OE' is not true, which would drop the
        // references without Tipo. The text ends in AND, so another condition has to follow it,
        // and its own parentheses keep the OR from spreading into that one.
        return QStringLiteral("(Tipo Is Null OR Tipo <> 'OE') AND ");
    case References::OriginalEquipment:
        return QStringLiteral("Tipo = 'OE' AND ");
    case References::Every:
        // Adds no condition: the empty text leaves the caller's next condition to stand alone.
        break;
    }
    return QString();
}

// Sorting by the selected column before the limit makes the answer repeatable: when several codes
// match, the lowest in the database's order is returned.
QString CCodeQueries::FirstCode(const QString& column, const QString& from, const QString& condition) {
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + from + QStringLiteral(" WHERE ") +
           condition + QStringLiteral(" ORDER BY ") + column + kFirstRowOnly;
}

QString CCodeQueries::Codes(const CodeTable& table, const QStringList& types) {
    return QStringLiteral("SELECT DISTINCT ") + table.strCode + QStringLiteral(" FROM ") + table.strTable +
           QStringLiteral(" WHERE ") + TypeCondition(table.strType, types);
}

QString CCodeQueries::Makers(References references, const QStringList& types) {
    return QStringLiteral("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE ") + ReferenceCondition(references) +
           TypeCondition(kReferenceType, types);
}

QString CCodeQueries::MakerReferences(const QString& maker, References references, const QStringList& types) {
    // Takes the same reference and type filters as Makers. Passing different ones here could leave
    // a maker from that list without any references.
    return QStringLiteral("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = ") + Quoted(maker) +
           QStringLiteral(" AND ") + ReferenceCondition(references) + TypeCondition(kReferenceType, types);
}

QString CCodeQueries::Barcodes(const CodeTable& table, const QString& suffix, const QStringList& types) {
    // The suffix is appended directly to the name, so "Barcode" with "IS" reads BarcodeIS; a name
    // already closed by a bracket would not work here.
    const QString column = table.strBarcode + suffix;
    return QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") + table.strTable +
           QStringLiteral(" WHERE ") + TypeCondition(table.strType, types) + QStringLiteral(" AND ") + column +
           QStringLiteral(" <> '' AND ") + column + QStringLiteral(" is not null");
}

QString CCodeQueries::CodeOfCode(const CodeTable& table, const QString& code, const QStringList& types) {
    // Selects the very code it is given, so the result serves as a check: no row means the table
    // has no such code among these types.
    return FirstCode(table.strCode, table.strTable,
                     table.strCode + QStringLiteral(" = ") + Quoted(code) + QStringLiteral(" AND ") +
                         TypeCondition(table.strType, types));
}

QString CCodeQueries::CodeOfReference(const QString& maker, const QString& reference, References references,
                                      const QStringList& types) {
    // Maker and reference are matched together, so an equal reference number from another maker
    // does not answer.
    return FirstCode(kReferenceCode, QStringLiteral("[Corrispondenza Tutta]"),
                     QStringLiteral("Codice = ") + Quoted(reference) + QStringLiteral(" AND Casa = ") + Quoted(maker) +
                         QStringLiteral(" AND ") + ReferenceCondition(references) +
                         TypeCondition(kReferenceType, types));
}

QString CCodeQueries::CodeOfBarcode(const CodeTable& table, const QString& suffix, const QString& barcode,
                                    const QStringList& types) {
    // The types narrow the match as well: a barcode found only on a part of another type gives no
    // row.
    return FirstCode(table.strCode, table.strTable,
                     table.strBarcode + suffix + QStringLiteral(" = ") + Quoted(barcode) + QStringLiteral(" AND ") +
                         TypeCondition(table.strType, types));
}

QString CCodeQueries::ValueOfCode(Value value, const CodeTable& table, const QString& suffix, const QString& code) {
    switch (value) {
    case Value::Barcode:
        return QStringLiteral("SELECT ") + table.strBarcode + suffix + QStringLiteral(" FROM ") + table.strTable +
               QStringLiteral(" WHERE ") + table.strCode + QStringLiteral(" = ") + Quoted(code) + kFirstRowOnly;
    case Value::Profile:
        // Profile and size are read from Componente whatever table is passed; only the barcode
        // follows the CodeTable.
        return QStringLiteral("SELECT Profilo") + suffix + QStringLiteral(" FROM Componente WHERE [Codice Zelvo] = ") +
               Quoted(code) + kFirstRowOnly;
    case Value::Size:
        // Size leaves the switch for the return below it, which uses neither the table nor the
        // suffix.
        break;
    }
    return QStringLiteral("SELECT [Dimensioni Zelvo] FROM Componente WHERE [Codice Zelvo] = ") + Quoted(code) +
           kFirstRowOnly;
}

QString CCodeQueries::OeFlag(const QString& oeColumn, const QString& codeColumn, const QString& code) {
    // The highest flag comes first, so for rows holding 0, 0 and 1 the single row returned is 1.
    return QStringLiteral("SELECT ") + oeColumn + QStringLiteral(" FROM Componente WHERE ") + codeColumn +
           QStringLiteral(" = ") + Quoted(code) + QStringLiteral(" ORDER BY ") + oeColumn + QStringLiteral(" DESC") +
           kFirstRowOnly;
}
