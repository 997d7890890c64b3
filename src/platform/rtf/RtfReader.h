#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace platform {

// Our reader of the RTF that the help documents are written in: paragraphs with alignment,
// indents and tab stops, bold, italic, underline, sizes, fonts and colours, \'hh escapes in
// code pages 1250, 1251 and 1252, \uN, bullet lines and simple tables. Anything else is
// left out. Any bytes at all are accepted: damaged or hostile input gives what could be
// read, in time linear in its length, and never throws.
class RtfReader {
public:
    // Replaces the document's content.
    static void Read(const QByteArray& rtf, QTextDocument& document);
    // The whole file; false, the document untouched, when it cannot be opened.
    static bool ReadFile(const QString& path, QTextDocument& document);

    // Bytes beyond this are not read: a help document is a few dozen kilobytes.
    static constexpr qsizetype kMaxInputBytes = qsizetype{32} * 1024 * 1024;
};

}  // namespace platform
