#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "data/CRecordRow.h"

// The whole result of one statement: the column names and every value as text, row after row in
// one array, so that a result of tens of thousands of rows is one allocation rather than one a
// row. A NULL value is an empty string; a position outside the result reads "".
class CRecordTable {
public:
    CRecordTable() = default;
    // Values row after row, names.size() a row; a last row left short reads "" to its end.
    CRecordTable(const QStringList& names, std::vector<QString> values);
    CRecordTable(const CRecordTable&) = default;
    CRecordTable& operator=(const CRecordTable&) = default;
    // A table moved from reads as empty.
    CRecordTable(CRecordTable&& other) noexcept;
    CRecordTable& operator=(CRecordTable&& other) noexcept;
    ~CRecordTable() = default;

    const QStringList& GetNames() const { return m_names; }
    int GetColumnCount() const { return m_columnCount; }
    int GetRowCount() const { return m_rowCount; }
    bool IsEmpty() const { return m_values.empty(); }
    // Every value, row after row.
    const std::vector<QString>& GetValues() const { return m_values; }
    QStringList GetRowValues(int row) const;
    const QString& GetValue(int row, int column) const;
    // The value moved out of the table, which then reads "" there.
    QString TakeValue(int row, int column);
    // The result as separate rows, each with the names.
    std::vector<CRecordRow> MakeRows() const;

private:
    bool IsInside(int row, int column) const;
    size_t Index(int row, int column) const;

    QStringList m_names;
    std::vector<QString> m_values;
    int m_columnCount = 0;
    int m_rowCount = 0;
};
