/*
 * Keeps the raw bytes of the layout text and searches them anew at each request, with no index of
 * keys. Load or SetText must come first; Find then looks for the key as a whole word, takes the
 * two words after it and converts them to a point. A failed Load also drops the text held before,
 * so Find gives nothing until the next success.
 */
#include "framework/CLayoutFile.h"

#include <QFile>
#include <limits>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\r' || c == '\n'; }

}  // namespace

const char CLayoutFile::kFileName[] = "config.ini";

bool CLayoutFile::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_text.clear();
        m_loaded = false;
        return false;
    }
    SetText(file.readAll());
    return true;
}

void CLayoutFile::SetText(const QByteArray& text) {
    const qsizetype end = text.indexOf('\0');
    m_text = end < 0 ? text : text.left(end);
    m_loaded = true;
}

std::optional<QPoint> CLayoutFile::Find(const QString& key) const {
    if (!m_loaded || key.isEmpty()) return std::nullopt;
    const QByteArray keyBytes = key.toLatin1();
    const qsizetype start = FindWholeWord(keyBytes);
    if (start < 0) return std::nullopt;
    qsizetype from = start + keyBytes.size();
    // NextWord moves `from` past the word it returns, so the order of these two calls decides
    // which word is x and which is y.
    const QByteArray x = NextWord(from);
    const QByteArray y = NextWord(from);
    if (x.isEmpty() || y.isEmpty()) return std::nullopt;
    return QPoint(WordValue(x), WordValue(y));
}

qsizetype CLayoutFile::FindWholeWord(const QByteArray& key) const {
    // A rejected match does not end the search: for key "AB" in "XAB AB 10 20" the match at 1
    // fails because of the X, and the one at 4 is returned.
    for (qsizetype at = m_text.indexOf(key); at >= 0; at = m_text.indexOf(key, at + 1)) {
        const qsizetype after = at + key.size();
        const bool startsWord = at == 0 || IsSeparator(m_text.at(at - 1));
        // A key that ends the text is refused, as no position could follow it.
        const bool endsWord = after < m_text.size() && IsSeparator(m_text.at(after));
        if (startsWord && endsWord) return at;
    }
    return -1;
}

QByteArray CLayoutFile::NextWord(qsizetype& from) const {
    while (from < m_text.size() && IsSeparator(m_text.at(from))) ++from;
    const qsizetype start = from;
    while (from < m_text.size() && !IsSeparator(m_text.at(from))) ++from;
    return m_text.mid(start, from - start);
}

int CLayoutFile::WordValue(const QByteArray& word) {
    int at = 0;
    while (at < word.size() && (word.at(at) == ' ' || word.at(at) == '\t')) ++at;
    bool negative = false;
    if (at < word.size() && (word.at(at) == '+' || word.at(at) == '-')) negative = word.at(at++) == '-';
    long long value = 0;
    // One above the largest int, so that a negative value can still reach the lowest int. Capping
    // at every digit keeps a word of any length from overflowing: "99999999999" ends as
    // 2147483647, and with a minus sign as -2147483648.
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; at < word.size() && word.at(at) >= '0' && word.at(at) <= '9'; ++at)
        value = qMin(limit, value * 10 + (word.at(at) - '0'));
    if (negative) value = -value;
    const long long lowest = std::numeric_limits<int>::min();
    const long long highest = std::numeric_limits<int>::max();
    return static_cast<int>(qBound(lowest, value, highest));
}

// The far edges are excluded: x = 849, y = 604 passes, while x = 850 or y = 605 does not.
bool CLayoutFile::IsInDesignArea(const QPoint& position) {
    return position.x() >= 0 && position.x() < kDesignWidth && position.y() >= 0 && position.y() < kDesignHeight;
}
