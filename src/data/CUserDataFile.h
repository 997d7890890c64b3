#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "data/CUserData.h"

// The user-data file "utente.dat": one line without a line end, the business name and " #", the
// address and " $", the postcode and " #", the VAT number and " $". Reading splits it into four
// tokens, up to the next "#", "$", "#" and "$" in turn, each split first passing over the separator
// characters at the token's start; a token is its value followed by the one blank the writer put
// before the separator. Written as UTF-8; a file that is not valid UTF-8 is read as Windows-1252.
class CUserDataFile {
public:
    enum class Status {
        Ok,
        Missing,     // no file: no user data, silently
        Malformed,   // fewer than four tokens
        Unreadable,  // the file is there but cannot be read
    };
    struct LoadResult {
        CUserData data;
        Status status = Status::Ok;
    };

    static const char kFileName[];          // "utente.dat"
    static const char kMalformedMessage[];  // shown with the caption "Warning" for Malformed and Unreadable

    // The whole file.
    static LoadResult Load(const QString& path);
    // Replaces the file; the error text, empty on success (the old file stays). Data holding a
    // refused character are not written (CUserData::FindRefusedField).
    static QString Save(const QString& path, const CUserData& data);

    // The codec itself; nothing when the text has fewer than four tokens.
    static std::optional<CUserData> Decode(const QByteArray& bytes);
    static QByteArray Encode(const CUserData& data);

private:
    static std::optional<QString> NextToken(const QString& text, qsizetype& from, QChar separator);
    static QString ValueOf(QString token);
};
