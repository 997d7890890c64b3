#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// A private-profile (.ini) file read and written the classic way: "[section]" lines and "key=value"
// lines, section and key names compared ignoring case, the first match taken. Every call reads the
// file anew. A missing, unreadable or damaged file gives the defaults.
class ProfileFile {
public:
    explicit ProfileFile(const QString& path) : m_path(path) {}

    const QString& Path() const { return m_path; }

    // The value (blanks around it and one pair of enclosing quotes removed), or the default when
    // the key is missing; at most maxChars - 1 characters, as a buffer of maxChars with its
    // terminator holds (nothing when maxChars < 2).
    QString GetString(const QString& section, const QString& key, const QString& defaultValue, int maxChars) const;
    // The value's leading decimal digits after optional blanks and a sign (0 when it has none),
    // or the default when the key is missing.
    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    // Sets a key, creating the file, the section or the key as needed and keeping every other
    // line. The file is replaced through a temporary file and a rename; false when it cannot be.
    bool WriteString(const QString& section, const QString& key, const QString& value);

private:
    // The file's lines; false when it exists but cannot be read.
    bool ReadLines(QStringList* lines, bool* crlf) const;
    // The raw value of the key; nullopt when it is missing.
    std::optional<QString> FindValue(const QString& section, const QString& key) const;

    QString m_path;
};

}  // namespace platform
