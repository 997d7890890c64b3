/*
 * Builds rows whose names and values stay equal in number, whether given whole or field by field.
 */
#include "data/CRecordRow.h"

#include <utility>

CRecordRow::CRecordRow(const QStringList& names, QStringList values) : m_names(names), m_values(std::move(values)) {
    // With three names, five values are cut to three, and two are padded with one empty string.
    if (m_values.size() > m_names.size()) m_values.resize(m_names.size());
    while (m_values.size() < m_names.size()) m_values.append(QString());
}

void CRecordRow::AddField(const QString& name, const QString& value) {
    m_names.append(name);
    m_values.append(value);
}
