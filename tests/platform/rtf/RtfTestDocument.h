#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

class QTextTable;

// A document read from RTF, with the look-ups the reader's tests ask for.
class RtfTestDocument {
public:
    explicit RtfTestDocument(const QByteArray& rtf);

    // The characters as stored; paragraphs end with '\n', line breaks stay U+2028.
    QString Text() const;
    // Formats at the first occurrence of text; the test fails when it is missing.
    QTextCharFormat CharFormatAt(const QString& text) const;
    QTextBlockFormat BlockFormatAt(const QString& text) const;
    QList<QTextTable*> Tables() const;
    static QString CellText(QTextTable* table, int row, int column);

    QTextDocument& Document() { return m_document; }

private:
    QTextCursor Find(const QString& text) const;

    QTextDocument m_document;
};
