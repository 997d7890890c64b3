#pragma once
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVector>

class QString;
class QTextDocument;
class QTextTable;

namespace platform {

// Writes paragraphs, runs and simple tables into a QTextDocument, always at its end.
// Tables grow their rows by doubling: Qt rebuilds a table's cell grid after every change
// of shape, so adding rows one at a time would take quadratic time.
class RtfDocumentBuilder {
public:
    explicit RtfDocumentBuilder(QTextDocument& document);

    void InsertText(const QString& text, const QTextCharFormat& format);
    // Gives the current paragraph its format and starts the next one.
    void EndParagraph(const QTextBlockFormat& block, const QTextCharFormat& mark);
    // Completes the last paragraph; a trailing empty one left by a final \par is dropped.
    void Finish(const QTextBlockFormat& block, const QTextCharFormat& mark);

    bool InTable() const { return m_table != nullptr; }
    // widths in pixels, one per column; the table starts at the current paragraph.
    void StartTable(const QVector<double>& columnWidths);
    void EndCell(const QTextBlockFormat& block, const QTextCharFormat& mark);
    void EndRow();
    void EndTable();

    static constexpr int kMaxColumns = 32;

private:
    void SpaceBelowTable(const QTextBlockFormat& block);
    void EnterPendingCell();
    void MoveToCell(int row, int column);

    QTextCursor m_cursor;
    QTextTable* m_table = nullptr;       // owned by the document, as is the next
    QTextTable* m_tableAbove = nullptr;  // the table right above the current paragraph
    int m_row = 0;
    int m_column = 0;
    int m_reservedRows = 0;
    bool m_cellPending = false;     // a \cell or \row moved on; the cell is entered on use
    bool m_paragraphEnded = false;  // the last thing written was a paragraph break
};

}  // namespace platform
