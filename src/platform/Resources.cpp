#include "platform/Resources.h"

#include <QHash>
#include <QPixmap>

namespace platform {

namespace {

QImage LoadImage(const QString& path) {
    QImage image(path);
    if (image.isNull()) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

int HotSpot(const QImage& image, const char* key) {
    bool ok = false;
    const int value = image.text(QLatin1String(key)).toInt(&ok);
    return ok ? value : 0;
}

// Decoded once per run: every window of a kind shows the same artwork, and decoding its PNGs
// cost more than building the window around them. The images are shared, never copied, until a
// caller changes its own. Only images are kept: pixmaps belong to the running application and
// must not outlive it in a static.
QImage Decoded(const QString& path, bool convert) {
    static QHash<QString, QImage> decoded;
    const auto found = decoded.constFind(path);
    if (found != decoded.constEnd()) return *found;
    return *decoded.insert(path, convert ? LoadImage(path) : QImage(path));
}

}  // namespace

QImage Resources::Bitmap(int id) { return Decoded(QStringLiteral(":/bitmaps/%1.png").arg(id), true); }

QString Resources::DoubleSizePath(int id) { return QStringLiteral(":/bitmaps/%1@2x.png").arg(id); }

QImage Resources::DoubleSize(const QString& path) { return path.isEmpty() ? QImage() : Decoded(path, true); }

QCursor Resources::Cursor(int id, Qt::CursorShape fallback) {
    const QImage image = Decoded(QStringLiteral(":/cursors/%1.png").arg(id), false);
    if (image.isNull()) return QCursor(fallback);
    return QCursor(QPixmap::fromImage(image), HotSpot(image, "HotspotX"), HotSpot(image, "HotspotY"));
}

QIcon Resources::AppIcon() {
    // Each size drawn for itself, so the window manager takes a sharp one for its title bars and
    // taskbars at any pixel density.
    QIcon icon;
    for (const char* name : {"app-16", "app-32", "app-48", "app"}) {
        const QImage image = Decoded(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)), false);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace platform
