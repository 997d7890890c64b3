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

QCursor Resources::Cursor(int id, Qt::CursorShape fallback) {
    const QImage image = Decoded(QStringLiteral(":/cursors/%1.png").arg(id), false);
    if (image.isNull()) return QCursor(fallback);
    return QCursor(QPixmap::fromImage(image), HotSpot(image, "HotspotX"), HotSpot(image, "HotspotY"));
}

QIcon Resources::AppIcon() {
    const QImage image = Decoded(QStringLiteral(":/icons/app.png"), false);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace platform
