/*
 * Keeps one temporary folder for the whole process and points the environment and the ODBC
 * registration into it. Enter() has to run first, since the program's odbc.ini, the user's one and
 * the test folders are all located from what it sets up.
 */
#include "TestHome.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/SystemFolder.h"
#include "platform/odbc/UserDataSource.h"

namespace {

// A child forked by a death test ends through exit(); it must not remove the home its parent
// goes on using.
struct Home {
    std::unique_ptr<QTemporaryDir> dir;
    pid_t owner = 0;
    ~Home() {
        // Runs before the member is destroyed, so the folder's own destructor already finds
        // removal switched off in a forked child.
        if (dir && getpid() != owner) dir->setAutoRemove(false);
    }
};

Home g_home;
int g_folders = 0;

}  // namespace

void TestHome::Enter() {
    g_home.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pravello-test-XXXXXX"));
    g_home.owner = getpid();
    setenv("HOME", QFile::encodeName(g_home.dir->path()).constData(), 1);
    // A developer's own ODBCINI would otherwise take precedence over HOME.
    unsetenv("ODBCINI");
    // The program's own odbc.ini sits in its system folder; direct registrations use it too.
    setenv("PRAVELLO_SYSTEM_DIR", QFile::encodeName(Path() + QStringLiteral("/system")).constData(), 1);
    // Comes after the variables are set, because OdbcIni() asks the system folder for its path.
    platform::UserDataSource::UseIniFile(OdbcIni());
}

// Path() dereferences the pointer cleared here, so it must not be called after this.
void TestHome::Leave() { g_home.dir.reset(); }

QString TestHome::Path() { return g_home.dir->path(); }

// Joined without a slash: the system folder's path has to end in one.
QString TestHome::OdbcIni() { return platform::SystemFolder::Path() + QStringLiteral("odbc.ini"); }

QString TestHome::UserOdbcIni() { return Path() + QStringLiteral("/.odbc.ini"); }

QString TestHome::AccountOdbcIni() {
    // The password database does not depend on HOME, so this still finds the real account's folder
    // after Enter().
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? QFile::decodeName(account->pw_dir) + QStringLiteral("/.odbc.ini") : QString();
}

QMap<QString, QString> TestHome::OdbcIniSection(const QString& section) {
    QMap<QString, QString> keys;
    QString current;
    for (const QByteArray& raw : OdbcIniText().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2);
        } else if (current == section && line.contains(QLatin1Char('='))) {
            // Only the first equals sign splits: "A=b=c" gives key "A" and value "b=c". A repeated
            // key keeps its last value.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

QByteArray TestHome::OdbcIniText() {
    QFile file(OdbcIni());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestHome::NewFolder(const QString& name) {
    // The counter keeps folders apart when tests use the same name: "1-cart", then "2-cart".
    const QString path = Path() + QStringLiteral("/%1-%2").arg(++g_folders).arg(name);
    QDir().mkpath(path);
    return path;
}
