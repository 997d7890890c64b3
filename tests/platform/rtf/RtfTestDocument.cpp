/*
 * Reads RTF into a QTextDocument once, in the constructor, and answers the tests' questions from
 * it. The format look-ups share Find(), which places a cursor just inside the first match; the
 * text look-ups turn Qt's paragraph separators into '\n' so that expectations can be plain
 * strings.
 */
#include "RtfTestDocument.h"

#include <gtest/gtest.h>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include "platform/rtf/RtfReader.h"

RtfTestDocument::RtfTestDocument(const QByteArray& rtf) { platform::RtfReader::Read(rtf, m_document); }

QString RtfTestDocument::Text() const {
    QString text = m_document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QTextCursor RtfTestDocument::Find(const QString& text) const {
    QTextCursor found = m_document.find(text, 0, QTextDocument::FindCaseSensitively);
    EXPECT_FALSE(found.isNull()) << "missing: " << text.toStdString();
    // The expectation above records the failure but does not stop the test, so a usable cursor at
    // the document start is still returned.
    if (found.isNull()) return QTextCursor(const_cast<QTextDocument*>(&m_document));
    QTextCursor at(const_cast<QTextDocument*>(&m_document));
    at.setPosition(found.selectionStart() + 1);  // the format of the character before it
    return at;
}

QTextCharFormat RtfTestDocument::CharFormatAt(const QString& text) const { return Find(text).charFormat(); }

QTextBlockFormat RtfTestDocument::BlockFormatAt(const QString& text) const { return Find(text).blockFormat(); }

QList<QTextTable*> RtfTestDocument::Tables() const {
    QList<QTextTable*> tables;
    // Looks at direct children of the root frame, so a table nested in another table's cell is not
    // listed.
    for (QTextFrame* frame : m_document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.append(table);
    return tables;
}

QString RtfTestDocument::CellText(QTextTable* table, int row, int column) {
    QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
    cell.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cell.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}
