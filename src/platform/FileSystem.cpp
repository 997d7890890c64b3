#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform {

namespace {

// The entry of `folder` whose name equals `component` ignoring case, or an empty string.
QString FindIgnoringCase(const QString& folder, const QString& component) {
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(component, Qt::CaseInsensitive) == 0) return entry;
    return QString();
}

// Windows-1252 characters 0x80 to 0x9F; the five undefined ones keep their code.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // miss the table range. Byte 0x80 gives U+20AC, while 0xE9 lies outside the table and
        // keeps its code.
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(kCp1252High[byte - 0x80]) : QChar(byte));
    }
    return text;
}

}  // namespace

QString FileSystem::MapName(const QString& name) {
    QString mapped = name;
    return mapped.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString FileSystem::Resolve(const QString& name) {
    const QString mapped = MapName(name);
    // An exact match wins before any folder is listed, even if other spellings exist beside it.
    if (mapped.isEmpty() || QFileInfo::exists(mapped)) return mapped;

    // Splitting drops empty parts and with them the leading slash, so an absolute path gets it
    // back here.
    QString resolved = mapped.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    const QStringList components = mapped.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // If the disk holds data/Map.TXT, the name DATA\map.txt is mapped to DATA/map.txt, then grows
    // to data/ and finally data/Map.TXT.
    for (int i = 0; i < components.size(); ++i) {
        QString candidate = resolved + components[i];
        if (!QFileInfo::exists(candidate)) {
            const QString match = FindIgnoringCase(resolved, components[i]);
            // One component without a match discards the corrections made so far.
            if (match.isEmpty()) return mapped;
            candidate = resolved + match;
        }
        resolved = i + 1 < components.size() ? candidate + QLatin1Char('/') : candidate;
    }
    return resolved;
}

bool FileSystem::Exists(const QString& name) { return QFileInfo::exists(Resolve(name)); }

std::optional<QByteArray> FileSystem::ReadAll(const QString& name, qint64 maxBytes) {
    const QString path = Resolve(name);
    if (QFileInfo(path).isDir()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = maxBytes >= 0 ? file.read(maxBytes) : file.readAll();
    // A failed read can also return an empty array; the error state tells it from an empty file.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return data;
}

QString FileSystem::SaveFile(const QString& name, const QByteArray& data, bool ownerOnly) {
    // Resolving first lets a save under another letter case replace the existing file instead of
    // creating a second one beside it.
    QSaveFile file(Resolve(name));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // Permissions are narrowed while the temporary file is still empty, before any data is
    // written.
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (file.write(data) != data.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // Written bytes are buffered: a full disk shows only when they are flushed, and the partial
    // file must not replace the user's file.
    if (!file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // Only commit renames the temporary file over the target; the returns above leave the target
    // untouched.
    if (!file.commit()) return file.errorString();
    return QString();
}

bool FileSystem::Remove(const QString& name) {
    const QString path = Resolve(name);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

int FileSystem::RemoveStaleTemporaries(const QString& folder, const QStringList& names) {
    int removed = 0;
    for (const QString& path : StaleTemporaries(folder, names)) removed += QFile::remove(path) ? 1 : 0;
    return removed;
}

QStringList FileSystem::StaleTemporaries(const QString& folder, const QStringList& names) {
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList found;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        for (const QString& name : names) {
            if (entry.size() == name.size() + 7 && entry.startsWith(name) &&
                suffix.match(entry.mid(name.size())).hasMatch())
                found << dir.filePath(entry);
        }
    }
    return found;
}

bool FileSystem::IsSafeName(const QString& name) {
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

QString FileSystem::DecodeText(const QByteArray& bytes) {
    // The whole text arrives in one call, so no state is kept for a following piece.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // A single invalid sequence sends all bytes through Windows-1252, never a mixture: a lone 0xE9
    // is not valid UTF-8 and becomes U+00E9.
    return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

}  // namespace platform
