#include "data/CRecordTable.h"

#include <utility>

CRecordTable::CRecordTable(const QStringList& names, std::vector<QString> values)
    : m_names(names), m_values(std::move(values)) {
    const size_t columns = static_cast<size_t>(m_names.size());
    if (columns == 0) m_values.clear();
    if (columns != 0 && m_values.size() % columns != 0) m_values.resize((m_values.size() / columns + 1) * columns);
    m_columnCount = static_cast<int>(columns);
    m_rowCount = columns == 0 ? 0 : static_cast<int>(m_values.size() / columns);
}

CRecordTable::CRecordTable(CRecordTable&& other) noexcept
    : m_names(std::move(other.m_names)),
      m_values(std::move(other.m_values)),
      m_columnCount(std::exchange(other.m_columnCount, 0)),
      m_rowCount(std::exchange(other.m_rowCount, 0)) {
    other.m_values.clear();
}

CRecordTable& CRecordTable::operator=(CRecordTable&& other) noexcept {
    m_names = std::move(other.m_names);
    m_values = std::move(other.m_values);
    m_columnCount = std::exchange(other.m_columnCount, 0);
    m_rowCount = std::exchange(other.m_rowCount, 0);
    other.m_values.clear();
    return *this;
}

bool CRecordTable::IsInside(int row, int column) const {
    return row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
}

size_t CRecordTable::Index(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(GetColumnCount()) + static_cast<size_t>(column);
}

QStringList CRecordTable::GetRowValues(int row) const {
    if (!IsInside(row, 0)) return {};
    const auto first = m_values.begin() + static_cast<ptrdiff_t>(Index(row, 0));
    return QStringList(first, first + GetColumnCount());
}

const QString& CRecordTable::GetValue(int row, int column) const {
    static const QString outside;
    return IsInside(row, column) ? m_values[Index(row, column)] : outside;
}

QString CRecordTable::TakeValue(int row, int column) {
    if (!IsInside(row, column)) return {};
    return std::exchange(m_values[Index(row, column)], QString());
}

std::vector<CRecordRow> CRecordTable::MakeRows() const {
    std::vector<CRecordRow> rows;
    rows.reserve(static_cast<size_t>(GetRowCount()));
    for (int row = 0; row < GetRowCount(); ++row) rows.emplace_back(m_names, GetRowValues(row));
    return rows;
}
