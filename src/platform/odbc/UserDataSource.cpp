#include "platform/odbc/UserDataSource.h"

#include <fcntl.h>
#include <odbcinst.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

// A function-local static is built on first use, so the order of static initialization does not
// matter. The reference is not const because UseIniFile assigns through it.
QString& ChosenIni() {
    static QString path;
    return path;
}

// Restores the installer's configuration mode on every path out of a registration.
class UserConfigMode {
public:
    UserConfigMode() {
        // If the mode cannot be read, the destructor has ODBC_BOTH_DSN to put back.
        if (!SQLGetConfigMode(&m_previous)) m_previous = ODBC_BOTH_DSN;
        SQLSetConfigMode(ODBC_USER_DSN);
    }
    ~UserConfigMode() { SQLSetConfigMode(m_previous); }
    // A copy would restore the mode a second time, possibly in the middle of another registration.
    UserConfigMode(const UserConfigMode&) = delete;
    UserConfigMode& operator=(const UserConfigMode&) = delete;

private:
    UWORD m_previous = ODBC_BOTH_DSN;
};

// A line break or NUL would end the "key=value" line early and let the rest of the text stand in
// the file as lines of its own.
bool BreaksLine(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar(0));
}

// The name becomes the section header "[name]", which a bracket inside it would garble.
bool IsValidName(const QString& name) {
    return !name.trimmed().isEmpty() && !BreaksLine(name) && !name.contains(QLatin1Char('[')) &&
           !name.contains(QLatin1Char(']'));
}

// The first '=' of a line splits key from value: key "a=b" with value "c" would read back as key
// "a" with value "b=c".
bool IsValidKey(const QString& key) {
    return !key.trimmed().isEmpty() && !BreaksLine(key) && !key.contains(QLatin1Char('='));
}

QString InstallerError(const QString& fallback) {
    QStringList lines;
    // Installer error records are numbered from 1 and at most eight are kept.
    for (WORD record = 1; record <= 8; ++record) {
        DWORD code = 0;
        char message[SQL_MAX_MESSAGE_LENGTH] = {};
        WORD length = 0;
        const RETCODE rc = SQLInstallerError(record, &code, message, sizeof message, &length);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) break;
        lines << QString::fromUtf8(message);
    }
    return lines.isEmpty() ? fallback : lines.join(QLatin1Char('\n'));
}

QStringList InstalledDrivers() {
    std::vector<char> buffer(16384);
    WORD used = 0;
    if (!SQLGetInstalledDrivers(buffer.data(), static_cast<WORD>(buffer.size()), &used)) return {};
    // Ends the last name inside the buffer even if the list filled it, so qstrlen cannot run past
    // the end.
    buffer.back() = '\0';
    QStringList drivers;
    // The names stand one after another, each ended by a NUL, with an empty one closing the list:
    // "A\0B\0\0" gives A and B.
    for (const char* name = buffer.data(); name < buffer.data() + buffer.size() && *name; name += qstrlen(name) + 1)
        drivers << QString::fromUtf8(name);
    return drivers;
}

// The value of one key of a data source in the chosen file; nullopt when it has none.
std::optional<QString> ReadValue(const QByteArray& dsn, const char* key) {
    std::vector<char> buffer(4096);
    // The default "\x01" comes back when the key is missing, which tells that case from a key
    // stored with an empty value.
    const int length = SQLGetPrivateProfileString(dsn.constData(), key, "\x01", buffer.data(),
                                                  static_cast<int>(buffer.size()), "odbc.ini");
    if (length < 0) return std::nullopt;
    buffer.back() = '\0';
    if (qstrcmp(buffer.data(), "\x01") == 0) return std::nullopt;
    return QString::fromUtf8(buffer.data());
}

// Every window registers the same data source: when the file holds it already, exactly, it is not
// written again, so that a failing disk cannot cut short a file that was fine.
bool HoldsExactly(const QByteArray& dsn, const QString& driver,
                  const std::vector<UserDataSource::Attribute>& attributes) {
    std::vector<char> keys(16384);
    // A null key asks for the names of all keys in the section instead of one value.
    const int length = SQLGetPrivateProfileString(dsn.constData(), nullptr, "", keys.data(),
                                                  static_cast<int>(keys.size()), "odbc.ini");
    // A list that fills the buffer may have been cut, so it counts as different and the data
    // source is written again.
    if (length <= 0 || length >= static_cast<int>(keys.size()) - 1) return false;
    QStringList present;
    for (const char* key = keys.data(); key < keys.data() + length && *key; key += qstrlen(key) + 1)
        present << QString::fromUtf8(key).toLower();
    // SQLWriteDSNToIni stores the driver under a key of its own, so it belongs to the expected
    // keys.
    QStringList wanted{QStringLiteral("driver")};
    for (const UserDataSource::Attribute& attribute : attributes) wanted << attribute.first.toLower();
    // Sorting makes the order in the file irrelevant, while an extra or repeated key still makes
    // the lists differ.
    present.sort();
    wanted.sort();
    if (present != wanted) return false;
    if (ReadValue(dsn, "Driver") != driver) return false;
    return std::ranges::all_of(attributes, [&dsn](const UserDataSource::Attribute& attribute) {
        return ReadValue(dsn, attribute.first.toUtf8().constData()) == attribute.second;
    });
}

}  // namespace

bool UserDataSource::Register(const QString& name, const QString& driver, const std::vector<Attribute>& attributes,
                              QString* error, Failure* failure) {
    auto fail = [error, failure](Failure kind, const QString& reason) {
        if (error) *error = reason;
        if (failure) *failure = kind;
        return false;
    };
    if (failure) *failure = Failure::None;
    if (IniPath().isEmpty())
        return fail(Failure::NoFile, QStringLiteral("No odbc.ini of the program's own was chosen."));
    if (!IsValidName(name))
        return fail(Failure::Text, QStringLiteral("The data source name \"%1\" is not valid.").arg(name));
    for (const Attribute& attribute : attributes) {
        if (!IsValidKey(attribute.first) || BreaksLine(attribute.second))
            return fail(Failure::Text,
                        QStringLiteral("The attribute \"%1\" cannot be stored in odbc.ini.").arg(attribute.first));
    }
    if (!IsDriverInstalled(driver))
        return fail(Failure::Driver, QStringLiteral("The ODBC driver \"%1\" is not installed.").arg(driver));

    // The driver manager writes the file through the C library, which would follow a link put in
    // its place and write wherever whoever put it there chose.
    struct stat info {};
    if (::lstat(QFile::encodeName(IniPath()).constData(), &info) == 0 && S_ISLNK(info.st_mode))
        return fail(Failure::Write,
                    QStringLiteral("%1: %2").arg(IniPath(), QString::fromLocal8Bit(std::strerror(ELOOP))));

    UserConfigMode userMode;
    const QByteArray dsn = name.toUtf8();
    if (HoldsExactly(dsn, driver, attributes)) {
        if (error) error->clear();
        return true;
    }
    if (!SQLWriteDSNToIni(dsn.constData(), driver.toUtf8().constData()))
        return fail(Failure::Write, InstallerError(QStringLiteral("The data source could not be written.")));
    for (const Attribute& attribute : attributes) {
        if (!SQLWritePrivateProfileString(dsn.constData(), attribute.first.toUtf8().constData(),
                                          attribute.second.toUtf8().constData(), "odbc.ini"))
            return fail(Failure::Write, InstallerError(QStringLiteral("The data source could not be written.")));
    }
    if (error) error->clear();
    return true;
}

bool UserDataSource::IsDriverInstalled(const QString& driver) {
    if (driver.trimmed().isEmpty() || BreaksLine(driver)) return false;
    const QStringList drivers = InstalledDrivers();
    // Case is ignored here, but HoldsExactly compares the stored driver text exactly, so a
    // different spelling leads to a new write.
    return drivers.contains(driver, Qt::CaseInsensitive);
}

void UserDataSource::UseIniFile(const QString& path) {
    ChosenIni() = path;
    const QByteArray encoded = QFile::encodeName(path);
    // The last argument makes the path replace an ODBCINI inherited from the environment.
    setenv("ODBCINI", encoded.constData(), 1);
    // Owner-only from the first byte: it names the working copy's path.
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes the open fail for an existing file, which keeps its content and permissions.
    // Creating the file was the only purpose, so the descriptor is closed at once.
    if (fd >= 0) ::close(fd);
}

QString UserDataSource::IniPath() { return ChosenIni(); }

// Opened as the driver manager opens it, without creating it (the file was made when it was chosen)
// and without following a link, which registration refuses.
QString UserDataSource::IniWriteError() {
    const int fd = ::open(QFile::encodeName(IniPath()).constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return qt_error_string(errno);
    struct statvfs space = {};
    const bool full = ::fstatvfs(fd, &space) == 0 && space.f_bavail == 0;
    ::close(fd);
    return full ? qt_error_string(ENOSPC) : QString();
}

}  // namespace platform
