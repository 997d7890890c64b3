/*
 * Breaks text into lines no wider than a pixel limit, measured with font metrics. Wrap keeps the
 * line breaks already there and sends each line through WrapLine, which fills it word by word and
 * calls BreakWord for a word that does not fit.
 */
#include "platform/ToolTipText.h"

#include <QFontMetrics>
#include <QStringList>
#include <QToolTip>

namespace platform {

namespace {

// Breaks one word that is wider than the limit into pieces that fit (at least one letter each).
QStringList BreakWord(const QString& word, const QFontMetrics& metrics, int maxWidth) {
    QStringList pieces;
    QString piece;
    for (const QChar letter : word) {
        // A letter wider than the limit still gets a piece of its own, so the loop always
        // advances.
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + letter) > maxWidth) {
            pieces << piece;
            piece.clear();
        }
        piece += letter;
    }
    if (!piece.isEmpty()) pieces << piece;
    return pieces;
}

QString WrapLine(const QString& line, const QFontMetrics& metrics, int maxWidth) {
    QStringList lines;
    QString current;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(candidate) <= maxWidth) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty()) lines << current;
        current.clear();
        QStringList pieces = BreakWord(word, metrics, maxWidth);
        // The last piece stays open for the next words. With letters 1 wide and a limit of 4, "ab
        // cdefgh" gives "ab", "cdef" and an open "gh".
        current = pieces.takeLast();
        lines << pieces;
    }
    // A blank line yields one empty line, so paragraph gaps survive.
    if (!current.isEmpty() || lines.isEmpty()) lines << current;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString ToolTipText::Wrap(const QString& text) { return Wrap(text, QFontMetrics(QToolTip::font()), kMaxWidth); }

QString ToolTipText::Wrap(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    if (metrics.horizontalAdvance(text) <= maxWidth && !text.contains(QLatin1Char('\n'))) return text;
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines << WrapLine(line, metrics, maxWidth);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace platform
