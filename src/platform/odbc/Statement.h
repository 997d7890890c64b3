#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/odbc/Handle.h"

namespace platform {

class Connection;

// One statement on an open connection, read forward as rows of text. It must not outlive its
// connection.
class Statement {
public:
    // Throws OdbcError when the connection cannot give a statement handle.
    explicit Statement(Connection& connection);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Runs the SQL text (UTF-8); false with ErrorText() when the driver rejects it.
    bool Execute(const QString& sql);
    const QString& ErrorText() const { return m_error; }

    // The names of the result's columns, read once when the statement ran; empty when the
    // statement gave no result set.
    const QStringList& ColumnNames() const { return m_names; }

    // The next row's values as text in column order, NULL as ""; false past the last row.
    // A driver error while reading throws OdbcError.
    bool FetchRow(QStringList& values);

private:
    void ReadColumnNames();
    QString ReadName(unsigned short column);
    QString ReadValue(unsigned short column);
    [[noreturn]] void Fail(const QString& fallback) const;

    Handle m_handle;
    QStringList m_names;
    QString m_error;
    bool m_hasRows = false;
    // Reused for every value: most values fit, a longer one is read on in pieces.
    std::vector<char> m_buffer;
    QByteArray m_longValue;
};

}  // namespace platform
