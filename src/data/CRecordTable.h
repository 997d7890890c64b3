#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>
#include <vector>

#include "data/CRecordRow.h"
#include "platform/Utf8Values.h"

// The whole result of one statement: the column names and every value as UTF-8 text, row after
// row in one buffer, so that a result of tens of thousands of rows is a few allocations rather
// than one a value. A value becomes a QString only when it is read as one; a grid shows the
// values without copying them (GetSharedValues). A NULL value is an empty text; a position
// outside the result reads "".
class CRecordTable {
public:
    CRecordTable();
    // Values row after row, names.size() a row; a last row left short reads "" to its end.
    CRecordTable(const QStringList& names, platform::Utf8Values values);
    CRecordTable(const CRecordTable&) = default;
    CRecordTable& operator=(const CRecordTable&) = default;
    // A table moved from reads as empty.
    CRecordTable(CRecordTable&& other) noexcept;
    CRecordTable& operator=(CRecordTable&& other) noexcept;
    ~CRecordTable() = default;

    const QStringList& GetNames() const { return m_names; }
    int GetColumnCount() const { return m_columnCount; }
    int GetRowCount() const { return m_rowCount; }
    bool IsEmpty() const { return m_rowCount == 0; }
    // Every value, row after row.
    QStringList GetValues() const;
    QStringList GetRowValues(int row) const;
    QString GetValue(int row, int column) const;
    std::string_view GetBytes(int row, int column) const;
    // The values for a grid to share, and where a value lies among them.
    const std::shared_ptr<const platform::Utf8Values>& GetSharedValues() const { return m_values; }
    size_t IndexOf(int row, int column) const;
    // The result as separate rows, each with the names.
    std::vector<CRecordRow> MakeRows() const;

private:
    bool IsInside(int row, int column) const;

    QStringList m_names;
    std::shared_ptr<const platform::Utf8Values> m_values;
    int m_columnCount = 0;
    int m_rowCount = 0;
};
