#pragma once
#include <QString>
#include <QStringList>

// One row of a result: the column names and the values as text, in the statement's column
// order and always of equal length. A NULL value is an empty string.
class CRecordRow {
public:
    CRecordRow() = default;
    // A whole row at once; the names are usually one list shared by every row of a result.
    // Values missing at the end read as ""; surplus values are dropped.
    CRecordRow(const QStringList& names, QStringList values);

    void AddField(const QString& name, const QString& value);

    const QStringList& GetNames() const { return m_names; }
    const QStringList& GetValues() const { return m_values; }
    int GetFieldCount() const { return static_cast<int>(m_values.size()); }
    // Value k (column k of the SELECT list); "" when there is no such column.
    QString GetValue(int column) const { return m_values.value(column); }

private:
    QStringList m_names;
    QStringList m_values;
};
