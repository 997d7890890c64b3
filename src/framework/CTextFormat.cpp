/*
 * Builds the text in one pass from left to right, with an index that advances only when a
 * placeholder takes its value. Inserted values are not scanned again, so a % inside one stays as
 * it is.
 */
#include "framework/CTextFormat.h"

#include <vector>

QString CTextFormat::Format(const QString& format, std::initializer_list<Arg> args) {
    const std::vector<Arg> values(args);
    std::size_t next = 0;
    QString result;
    result.reserve(format.size());
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // After the last character this is a null character, so a % at the end matches no
        // placeholder and is copied.
        const QChar following = i + 1 < format.size() ? format.at(i + 1) : QChar();
        const bool percent = c == QLatin1Char('%');
        if (percent && following == QLatin1Char('%')) {
            result += c;
            ++i;
        } else if (percent && next < values.size() && following == QLatin1Char(values[next].conversion)) {
            result += values[next++].value;
            ++i;
        } else {
            result += c;  // also a stray or unexpected %: shown as written
        }
    }
    return result;
}

QString CTextFormat::Format(const QString& format, qint64 number) { return Format(format, {Arg::Number(number)}); }

QString CTextFormat::Format(const QString& format, const QString& text) { return Format(format, {Arg::Text(text)}); }
