/*
 * Makes a text fit for SQL by doubling its single quotes: dell'olio becomes 'dell''olio' once
 * quoted.
 */
#include "data/CSqlLiteral.h"

QString CSqlLiteral::Escape(const QString& value) {
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return escaped;
}

QString CSqlLiteral::Quoted(const QString& value) { return QLatin1Char('\'') + Escape(value) + QLatin1Char('\''); }
