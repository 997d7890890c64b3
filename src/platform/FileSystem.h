#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The program's files. Names are relative to the current folder unless absolute, and may be
// written with '\' as separator; a name whose exact spelling is missing is found ignoring
// letter case, one path component at a time.
class FileSystem {
public:
    // '\' becomes '/'.
    static QString MapName(const QString& name);
    // The path a name stands for: the exact name when it exists, else the entry of each component
    // that matches ignoring case (the first in name order); the mapped name when none matches.
    static QString Resolve(const QString& name);
    // Whether the file or folder exists (letter case ignored as in Resolve).
    static bool Exists(const QString& name);
    // The whole file, or its first maxBytes when maxBytes >= 0; nullopt when it cannot be read.
    static std::optional<QByteArray> ReadAll(const QString& name, qint64 maxBytes = -1);
    // Replaces the whole file through a temporary file, flush and rename. Returns the error text,
    // empty on success; the old file stays as it was on failure. An owner-only file is readable
    // by nobody else from its first byte on.
    static QString SaveFile(const QString& name, const QByteArray& data, bool ownerOnly = false);
    // Removes what an interrupted save of one of `names` left in `folder` (the name, a dot and
    // six letters or digits); the number removed. Only for files no other process is writing.
    static int RemoveStaleTemporaries(const QString& folder, const QStringList& names);
    // The paths of those temporaries, for a caller that removes them itself.
    static QStringList StaleTemporaries(const QString& folder, const QStringList& names);
    // Deletes a file; false when it is there and cannot be removed.
    static bool Remove(const QString& name);
    // True when a name taken from outside (a picture name from the database) stays inside the
    // folder it is put in: it holds no '/', '\', ".." or NUL.
    static bool IsSafeName(const QString& name);
    // The text of a user's file: UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
    static QString DecodeText(const QByteArray& bytes);
};

}  // namespace platform
