#include "platform/BackgroundRemoval.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Never destroyed, so that a thread still running when the process exits ends with it.
std::vector<std::thread>& Threads() {
    static auto* threads = new std::vector<std::thread>();
    return *threads;
}

void RemoveOnThread(const QByteArray& path) {
    Threads().emplace_back([path] { ::unlink(path.constData()); });
}

}  // namespace

bool BackgroundRemoval::SetAside(const QString& path, const QString& asidePrefix) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    // The aside name is made unique by creating it; the rename then replaces that empty file.
    QByteArray aside = QFile::encodeName(asidePrefix) + "XXXXXX";
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) return false;
    ::close(fd);
    if (::rename(name.constData(), aside.constData()) != 0) {
        ::unlink(aside.constData());
        return false;
    }
    RemoveOnThread(aside);
    return true;
}

void BackgroundRemoval::RemoveSetAside(const QString& folder, const QString& asidePrefix) {
    const QDir dir(folder);
    for (const QString& entry :
         dir.entryList({asidePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System))
        RemoveOnThread(QFile::encodeName(dir.filePath(entry)));
}

void BackgroundRemoval::Finish() {
    for (std::thread& thread : Threads()) thread.join();
    Threads().clear();
}

}  // namespace platform
