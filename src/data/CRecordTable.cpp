/*
 * Stores a result as one flat run of values plus a row and a column count, and finds a value by
 * arithmetic. The constructor pads or empties the values so that they always fill whole rows.
 * Copies share the immutable buffer, and the reading methods check the position before they turn
 * it into an index.
 */
#include "data/CRecordTable.h"

#include <utility>

namespace {

// One shared empty buffer stands in for "no values", so the pointer is never null and readers need
// no test for it.
std::shared_ptr<const platform::Utf8Values> NoValues() {
    static const auto empty = std::make_shared<const platform::Utf8Values>();
    return empty;
}

}  // namespace

CRecordTable::CRecordTable() : m_values(NoValues()) {}

CRecordTable::CRecordTable(const QStringList& names, platform::Utf8Values values) : m_names(names) {
    const size_t columns = static_cast<size_t>(m_names.size());
    // Without names there is no row length, so the values are dropped and the divisions below
    // skipped. With 3 names, 7 values get two empty ones appended and make 3 rows.
    if (columns == 0) values.Clear();
    while (columns != 0 && values.Count() % columns != 0) values.Append(std::string_view());
    m_columnCount = static_cast<int>(columns);
    m_rowCount = columns == 0 ? 0 : static_cast<int>(values.Count() / columns);
    m_values = std::make_shared<const platform::Utf8Values>(std::move(values));
}

// The counts go to zero together with the buffer; left as they were, IsInside would admit
// positions that the empty buffer does not have.
CRecordTable::CRecordTable(CRecordTable&& other) noexcept
    : m_names(std::move(other.m_names)),
      m_values(std::exchange(other.m_values, NoValues())),
      m_columnCount(std::exchange(other.m_columnCount, 0)),
      m_rowCount(std::exchange(other.m_rowCount, 0)) {}

CRecordTable& CRecordTable::operator=(CRecordTable&& other) noexcept {
    m_names = std::move(other.m_names);
    m_values = std::exchange(other.m_values, NoValues());
    m_columnCount = std::exchange(other.m_columnCount, 0);
    m_rowCount = std::exchange(other.m_rowCount, 0);
    return *this;
}

bool CRecordTable::IsInside(int row, int column) const {
    return row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
}

// Does not check the range, so callers test the position first. With 4 columns, row 2, column 1 is
// 2 * 4 + 1 = 9.
size_t CRecordTable::IndexOf(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(GetColumnCount()) + static_cast<size_t>(column);
}

QStringList CRecordTable::GetValues() const {
    QStringList values;
    values.reserve(static_cast<qsizetype>(m_values->Count()));
    for (size_t index = 0; index < m_values->Count(); ++index) values.append(m_values->Text(index));
    return values;
}

QStringList CRecordTable::GetRowValues(int row) const {
    // Testing column 0 also turns away a table without columns.
    if (!IsInside(row, 0)) return {};
    QStringList values;
    values.reserve(GetColumnCount());
    for (int column = 0; column < GetColumnCount(); ++column) values.append(GetValue(row, column));
    return values;
}

QString CRecordTable::GetValue(int row, int column) const {
    return IsInside(row, column) ? m_values->Text(IndexOf(row, column)) : QString();
}

// The view owns nothing: the buffer must be kept alive, by a table or a shared pointer to it,
// while the view is used.
std::string_view CRecordTable::GetBytes(int row, int column) const {
    return IsInside(row, column) ? m_values->Bytes(IndexOf(row, column)) : std::string_view();
}

std::vector<CRecordRow> CRecordTable::MakeRows() const {
    std::vector<CRecordRow> rows;
    rows.reserve(static_cast<size_t>(GetRowCount()));
    for (int row = 0; row < GetRowCount(); ++row) rows.emplace_back(m_names, GetRowValues(row));
    return rows;
}
