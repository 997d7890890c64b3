#include "platform/SystemFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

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
    return SystemFolder::Home() + QStringLiteral("/.cache/pravello");
}

QString Chosen() {
    QString folder = ChooseFolder();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

bool IsPrivate(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes the folder private to this user; a folder that others may write to is left as it is,
// for Check to refuse: narrowing it would not take out what they may have put in it.
SystemFolder::State MakePrivateFolder(const QString& folder, QString* reason) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (::mkdir(path.constData(), 0700) != 0 || ::stat(path.constData(), &info) != 0) {
            if (reason) *reason = QString::fromLocal8Bit(std::strerror(errno));
            return SystemFolder::State::NotMade;
        }
    }
    if (!IsPrivate(info)) return SystemFolder::State::NotPrivate;
    if ((info.st_mode & 07777) != 0700) ::chmod(path.constData(), 0700);
    return SystemFolder::State::Usable;
}

}  // namespace

QString SystemFolder::Path() {
    const QString folder = Chosen();
    MakePrivateFolder(folder, nullptr);
    return folder + QLatin1Char('/');
}

SystemFolder::State SystemFolder::Check(QString* reason) { return MakePrivateFolder(Chosen(), reason); }

QString SystemFolder::Home() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home)) return home;
    // A session started without HOME (a service, a cron job, su without -) still has a home.
    const struct passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QDir::rootPath();
}

}  // namespace platform
