#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Utf8Values.h"
#include "platform/odbc/Handle.h"

namespace platform {

class Connection;

// One statement on an open connection, read forward as rows of text. It must not outlive its
// connection.
class Statement {
public:
    // A block of rows per driver call spares the driver manager's per-call work on every value;
    // the first slot size fits every value of the catalogue's usual queries. The driver pads each
    // slot it fills, so a wider slot costs time on every value.
    static constexpr unsigned long kBlockRows = 64;
    static constexpr long kFirstCellBytes = 128;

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

    // Every remaining value as UTF-8 text, row after row and in column order within a row (so
    // ColumnNames().size() values a row), NULL as "". Rows are fetched in blocks into
    // bound buffers; when a value does not fit, the statement runs again with wider buffers
    // and then value by value, so it must be a query without side effects. A driver error throws OdbcError, and
    // so does a result far larger than any the program reads (millions of rows, hundreds of MB
    // of text), with the recordset error as its text.
    Utf8Values FetchAll();

private:
    enum class Outcome { Complete, Truncated };

    void ReadColumnNames();
    QString ReadName(unsigned short column);
    bool BindBlock(long cellBytes);
    void UnbindBlock();
    Outcome FetchBlocks(Utf8Values& values);
    void FetchValues(Utf8Values& values);
    void ReadValue(unsigned short column, Utf8Values& values);
    void RunAgain();
    void CheckBounds(const Utf8Values& values) const;
    [[noreturn]] void Fail(const QString& fallback) const;

    QByteArray m_sql;
    QStringList m_names;
    QString m_error;
    // The bound block: column by column, each cell a fixed slot; the driver fills the lengths.
    std::vector<char> m_cells;
    long m_cellBytes = 0;
    std::vector<long> m_lengths;
    std::vector<unsigned short> m_rowStatus;
    unsigned long m_rowsFetched = 0;
    // Reused for every value read one at a time; a longer value is read on in pieces.
    std::vector<char> m_buffer;
    QByteArray m_longValue;
    // Last, so that it is freed before the buffers bound to it.
    Handle m_handle;
};

}  // namespace platform
