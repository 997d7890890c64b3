#include "platform/rtf/RtfDocumentBuilder.h"

#include <QTextDocument>
#include <QTextLength>
#include <QTextTable>
#include <QTextTableFormat>
#include <algorithm>

namespace platform {

namespace {

QTextTableFormat TableFormat(const QVector<double>& columnWidths, int columns) {
    QTextTableFormat format;
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setBorder(1);
    format.setBorderBrush(QColor(0xC0, 0xC0, 0xC0));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    QVector<QTextLength> constraints;
    for (int column = 0; column < columns; ++column) {
        const double width = column < columnWidths.size() ? columnWidths[column] : 0;
        constraints.append(width > 0 ? QTextLength(QTextLength::FixedLength, width)
                                     : QTextLength(QTextLength::VariableLength, 0));
    }
    format.setColumnWidthConstraints(constraints);
    return format;
}

}  // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : m_cursor(&document) {
    m_cursor.movePosition(QTextCursor::End);
}

void RtfDocumentBuilder::InsertText(const QString& text, const QTextCharFormat& format) {
    EnterPendingCell();
    m_cursor.insertText(text, format);
    m_paragraphEnded = false;
}

void RtfDocumentBuilder::EndParagraph(const QTextBlockFormat& block, const QTextCharFormat& mark) {
    EnterPendingCell();
    SpaceBelowTable(block);
    m_cursor.setBlockFormat(block);
    m_cursor.setBlockCharFormat(mark);
    m_cursor.insertBlock(block, mark);
    m_paragraphEnded = !InTable();
}

void RtfDocumentBuilder::Finish(const QTextBlockFormat& block, const QTextCharFormat& mark) {
    EndTable();
    if (m_paragraphEnded) {
        m_cursor.deletePreviousChar();
        return;
    }
    SpaceBelowTable(block);
    m_cursor.setBlockFormat(block);
    m_cursor.setBlockCharFormat(mark);
}

void RtfDocumentBuilder::StartTable(const QVector<double>& columnWidths) {
    EndTable();
    // Qt starts a table after the paragraph it is inserted into; the empty one that the last
    // \par began would stand as a blank line above the table.
    if (m_paragraphEnded) m_cursor.deletePreviousChar();
    const int columns = std::clamp(static_cast<int>(columnWidths.size()), 1, kMaxColumns);
    m_table = m_cursor.insertTable(1, columns, TableFormat(columnWidths, columns));
    m_row = 0;
    m_column = 0;
    m_reservedRows = 1;
    m_cellPending = false;
    m_paragraphEnded = false;
}

void RtfDocumentBuilder::EndCell(const QTextBlockFormat& block, const QTextCharFormat& mark) {
    EnterPendingCell();
    m_cursor.setBlockFormat(block);
    m_cursor.setBlockCharFormat(mark);
    ++m_column;
    m_cellPending = true;
}

void RtfDocumentBuilder::EndRow() {
    ++m_row;
    m_column = 0;
    m_cellPending = true;
}

void RtfDocumentBuilder::EndTable() {
    if (!m_table) return;
    // Rows are entered only when something is written into them.
    const int usedRows = m_cellPending && m_column == 0 ? m_row : m_row + 1;
    if (usedRows < m_reservedRows) m_table->removeRows(usedRows, m_reservedRows - usedRows);
    m_tableAbove = m_table;
    m_table = nullptr;
    m_cellPending = false;
    // Qt keeps a paragraph after every table; writing goes on there, at the document's end.
    m_cursor.movePosition(QTextCursor::End);
}

// Qt's layout drops the top margin of the paragraph that follows a table; the table's own
// bottom margin keeps the space the paragraph asks for.
void RtfDocumentBuilder::SpaceBelowTable(const QTextBlockFormat& block) {
    if (!m_tableAbove || InTable()) return;
    QTextTableFormat format = m_tableAbove->format();
    format.setBottomMargin(std::max(format.bottomMargin(), block.topMargin()));
    m_tableAbove->setFormat(format);
    m_tableAbove = nullptr;
}

void RtfDocumentBuilder::EnterPendingCell() {
    if (!m_cellPending) return;
    m_cellPending = false;
    if (m_column >= m_table->columns() && m_table->columns() < kMaxColumns)
        m_table->appendColumns(std::min(m_column + 1, kMaxColumns) - m_table->columns());
    // Cells beyond the widest row we keep write on into the row's last cell.
    m_column = std::min(m_column, m_table->columns() - 1);
    if (m_row >= m_reservedRows) {
        const int added = std::max(m_reservedRows, m_row + 1 - m_reservedRows);
        m_table->appendRows(added);
        m_reservedRows += added;
    }
    MoveToCell(m_row, m_column);
}

void RtfDocumentBuilder::MoveToCell(int row, int column) {
    m_cursor = m_table->cellAt(row, column).lastCursorPosition();
}

}  // namespace platform
