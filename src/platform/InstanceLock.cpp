#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

#include "platform/SystemFolder.h"

namespace platform {

namespace {

// Kept open until the process ends; close-on-exec so that a program we start (the text editor
// opened for the exported cart) does not inherit the lock and outlive us holding it.
int g_lockFd = -1;

}  // namespace

bool InstanceLock::TryAcquire() {
    if (g_lockFd >= 0) return true;
    const QByteArray path = QFile::encodeName(SystemFolder::Path() + QStringLiteral("4Y207KVQ70"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        g_lockFd = fd;
        return true;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return !heldElsewhere;
}

}  // namespace platform
