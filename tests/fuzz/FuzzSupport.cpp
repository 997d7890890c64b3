#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

QString Folder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/pravello-fuzz-XXXXXX"));
    static const bool entered = QDir::setCurrent(folder.path());
    static_cast<void>(entered);
    return folder.path();
}

QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = Folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("the fuzz input could not be written to a file", __FILE__, __LINE__);
    return path;
}

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "property broken at %s:%d: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz

// Every target reads with Qt running (pictures and rich text need the GUI part) and works in
// its own folder.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Qt gets arguments of its own: the fuzzer's flags are none of its business.
    static int argc = 1;
    static char name[] = "pravello-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    fuzz::Folder();
    return 0;
}
