#pragma once
#include <QString>
#include <initializer_list>

// Puts values into a text taken as a format, such as "Pravello %d". The text comes from a
// language file and may hold anything, so only a placeholder that matches the next expected
// value is replaced: %d takes a number, %s a text, %% gives one %. Every other % stays as it
// stands, a placeholder of the wrong kind is left unreplaced, and a text without placeholders
// comes back unchanged.
class CTextFormat {
public:
    // One value to put in: a number for %d or a text for %s.
    struct Arg {
        static Arg Number(qint64 number) { return {'d', QString::number(number)}; }
        static Arg Text(const QString& text) { return {'s', text}; }

        char conversion;
        QString value;
    };

    // The values are taken in order, each by the first matching placeholder after the last one used.
    static QString Format(const QString& format, std::initializer_list<Arg> args);
    static QString Format(const QString& format, qint64 number);
    static QString Format(const QString& format, const QString& text);
};
