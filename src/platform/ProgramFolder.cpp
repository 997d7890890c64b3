#include "platform/ProgramFolder.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>

namespace platform {

namespace {

// readlink gives no length up front: grow the buffer until the whole target fits.
QByteArray ReadProgramLink() {
    QByteArray buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (length < buffer.size()) return buffer.left(length);
        if (buffer.size() >= (1 << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

QString ProgramFolder::Path() {
    const QByteArray program = ReadProgramLink();
    const qsizetype slash = program.lastIndexOf('/');
    if (slash < 0) return {};
    return QFile::decodeName(program.left(slash + 1));
}

}  // namespace platform
