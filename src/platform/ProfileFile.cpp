/*
 * Reads and edits "key=value" lines grouped under "[section]" lines, working on a fresh list of
 * lines in each call. Both getters go through FindValue and then strip quotes; WriteString scans
 * the lines itself, changes or adds what is needed and saves the whole text. A missing file reads
 * as no lines, so a write can create it, while an unreadable or oversized one makes the write fail
 * before anything is saved.
 */
#include "platform/ProfileFile.h"

#include <limits>
#include <optional>

#include "platform/FileSystem.h"

namespace platform {

namespace {

// A profile file is a few lines; anything larger is not one of ours and is left alone.
const qint64 kMaxFileBytes = 1 << 20;

// The section named by a "[name]" line, or a null string for any other line.
QString SectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('['))) return QString();
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // An unclosed bracket still names a section: "[Main" and "[ Main ] x" both give "Main".
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

// Tests the bracket itself, because "[]" is a section line too, though its name is empty.
bool IsSection(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

// The key of a "key=value" line, or a null string when the line has no '='.
QString KeyName(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Unquoted(const QString& value) {
    // The size test keeps a lone quote character from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

int LeadingInteger(const QString& text) {
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' gives no digit
    // value; hence the ASCII limit.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Stopping at the first value past the int range keeps the 64-bit sum from overflowing.
        // "-2147483648" stops here at 2147483648 and is negated to exactly the smallest int.
        if (value > std::numeric_limits<int>::max()) break;  // saturates below
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

bool ProfileFile::ReadLines(QStringList* lines, bool* crlf) const {
    lines->clear();
    *crlf = false;
    if (!FileSystem::Exists(m_path)) return true;
    // One byte more than the limit is asked for, so that the check below can tell a file of
    // exactly the limit from a larger one.
    const std::optional<QByteArray> bytes = FileSystem::ReadAll(m_path, kMaxFileBytes + 1);
    if (!bytes || bytes->size() > kMaxFileBytes) return false;
    QString text = FileSystem::DecodeText(*bytes);
    *crlf = text.contains(QLatin1String("\r\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    *lines = text.split(QLatin1Char('\n'));
    // A final line break leaves an empty last item; kept, it would add a blank line to the file at
    // each write.
    if (!lines->isEmpty() && lines->back().isEmpty()) lines->removeLast();
    return true;
}

std::optional<QString> ProfileFile::FindValue(const QString& section, const QString& key) const {
    QStringList lines;
    bool crlf = false;
    if (!ReadLines(&lines, &crlf)) return std::nullopt;
    bool inSection = false;
    for (const QString& line : lines) {
        if (IsSection(line)) {
            // Only the first section of that name counts, as with the classic reader.
            if (inSection) return std::nullopt;
            inSection = SameName(SectionName(line), section);
        } else if (inSection && SameName(KeyName(line), key)) {
            // Only the first '=' splits the line, so "a=b=c" gives "b=c" for the key "a".
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
        }
    }
    return std::nullopt;
}

QString ProfileFile::GetString(const QString& section, const QString& key, const QString& defaultValue,
                               int maxChars) const {
    const std::optional<QString> value = FindValue(section, key);
    const QString result = value ? Unquoted(*value) : defaultValue;
    // A maxChars of 5 keeps 4 characters; the default is cut in the same way.
    return result.left(maxChars < 2 ? 0 : maxChars - 1);
}

int ProfileFile::GetInt(const QString& section, const QString& key, int defaultValue) const {
    const std::optional<QString> value = FindValue(section, key);
    return value ? LeadingInteger(Unquoted(*value)) : defaultValue;
}

bool ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) {
    QStringList lines;
    bool crlf = false;
    if (!ReadLines(&lines, &crlf)) return false;

    // A line break inside the value would turn its rest into a line of its own.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString keyLine = key + QLatin1Char('=') + flat;

    int sectionLine = -1;
    int lastLineOfSection = -1;  // its last non-empty line, where a new key goes
    bool replaced = false;
    for (int i = 0; i < lines.size() && !replaced; ++i) {
        if (IsSection(lines[i])) {
            if (sectionLine >= 0) break;
            // Starting at the header puts the first key of an empty section directly below it.
            if (SameName(SectionName(lines[i]), section)) lastLineOfSection = sectionLine = i;
        } else if (sectionLine >= 0) {
            replaced = SameName(KeyName(lines[i]), key);
            if (replaced)
                lines[i] = keyLine;
            else if (!lines[i].trimmed().isEmpty())
                lastLineOfSection = i;
        }
    }
    if (sectionLine < 0) {
        // A blank line sets the new section off from the text before it, unless the file already
        // ends with one.
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']') << keyLine;
    } else if (!replaced) {
        // Blank lines that end the section stay below the new key: with the header at 0, a key at
        // 1 and a blank at 2, it goes in at 2.
        lines.insert(lastLineOfSection + 1, keyLine);
    }

    // One "\r\n" anywhere in the file that was read makes the whole file go out with "\r\n".
    const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return FileSystem::SaveFile(m_path, (lines.join(eol) + eol).toUtf8()).isEmpty();
}

}  // namespace platform
