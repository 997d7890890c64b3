#include "platform/SystemFolder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

QString FromEnvironment(const char* name) { return qEnvironmentVariable(name).trimmed(); }

QString ChooseFolder() {
    const QString overridden = FromEnvironment("PRAVELLO_SYSTEM_DIR");
    if (!overridden.isEmpty()) return overridden;
    // On disk, not under XDG_RUNTIME_DIR: that is a RAM file system on most desktops, and the
    // working copy is the size of the whole catalogue. A relative cache folder is ignored, as
    // the base-directory convention asks.
    const QString cache = FromEnvironment("XDG_CACHE_HOME");
    if (!cache.isEmpty() && QDir::isAbsolutePath(cache)) return cache + QStringLiteral("/pravello");
    return QDir::homePath() + QStringLiteral("/.cache/pravello");
}

// Makes the folder private to this user; a folder owned by someone else is left alone.
void MakePrivateFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (::mkdir(path.constData(), 0700) != 0 || ::stat(path.constData(), &info) != 0) return;
    }
    if (S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0700)
        ::chmod(path.constData(), 0700);
}

}  // namespace

QString SystemFolder::Path() {
    QString folder = ChooseFolder();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    MakePrivateFolder(folder);
    return folder + QLatin1Char('/');
}

}  // namespace platform
