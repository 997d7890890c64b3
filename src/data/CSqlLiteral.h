#pragma once
#include <QString>

// Values placed between single quotes in SQL text.
class CSqlLiteral {
public:
    // The value with every single quote doubled; nothing else changes. The caller adds the
    // enclosing quotes.
    static QString Escape(const QString& value);
    // The escaped value between single quotes, ready to stand in SQL text.
    static QString Quoted(const QString& value);
};
