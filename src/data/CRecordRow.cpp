#include "data/CRecordRow.h"

#include <utility>

CRecordRow::CRecordRow(const QStringList& names, QStringList values) : m_names(names), m_values(std::move(values)) {
    if (m_values.size() > m_names.size()) m_values.resize(m_names.size());
    while (m_values.size() < m_names.size()) m_values.append(QString());
}

QString CRecordRow::TakeValue(int column) {
    if (column < 0 || column >= m_values.size()) return {};
    return std::exchange(m_values[column], QString());
}

void CRecordRow::AddField(const QString& name, const QString& value) {
    m_names.append(name);
    m_values.append(value);
}
