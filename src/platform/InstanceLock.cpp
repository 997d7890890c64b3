#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/SystemFolder.h"

namespace platform {

namespace {

// Kept open until the process ends; close-on-exec so that a program we start (the text editor
// opened for the exported cart) does not inherit the lock and outlive us holding it.
int g_lockFd = -1;

InstanceLock::Result Failure(QString* reason, int error) {
    if (reason) *reason = QString::fromLocal8Bit(std::strerror(error));
    return InstanceLock::Result::Failed;
}

}  // namespace

InstanceLock::Result InstanceLock::Acquire(QString* reason) {
    if (g_lockFd >= 0) return Result::Acquired;
    switch (SystemFolder::Check(reason)) {
    case SystemFolder::State::Usable:
        break;
    case SystemFolder::State::NotPrivate:
        return Result::NotPrivate;
    case SystemFolder::State::NotMade:
        return Result::Failed;
    }
    const QByteArray path = QFile::encodeName(SystemFolder::Path() + QStringLiteral("4Y207KVQ70"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Failure(reason, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure(reason, EINVAL);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        g_lockFd = fd;
        return Result::Acquired;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Result::HeldElsewhere : Failure(reason, error);
}

}  // namespace platform
