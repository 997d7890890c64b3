#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/FileSystem.h"

namespace platform {

namespace {

class DesktopShell : public Shell {
public:
    bool OpenFile(const QString& name) override {
        const QString path = QFileInfo(FileSystem::Resolve(name)).absoluteFilePath();
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    bool OpenAddress(const QString& address) override {
        // The address is a setting; only a web page or a mail may come of it, never a local
        // program or file.
        const QUrl url = QUrl::fromUserInput(address.trimmed());
        const QString scheme = url.scheme();
        if (!url.isValid() ||
            (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")))
            return false;
        return QDesktopServices::openUrl(url);
    }
};

Shell* g_replacement = nullptr;

}  // namespace

Shell& Shell::Current() {
    static DesktopShell real;
    return g_replacement ? *g_replacement : real;
}

void Shell::Install(Shell* replacement) { g_replacement = replacement; }

}  // namespace platform
