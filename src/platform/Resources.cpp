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

}  // namespace

// Decoded once per run: every window of a kind shows the same artwork, and decoding its PNGs
// cost more than building the window around them. The images are shared, never copied, until a
// caller changes its own.
QImage Resources::Bitmap(int id) {
    static QHash<int, QImage> decoded;
    const auto found = decoded.constFind(id);
    if (found != decoded.constEnd()) return *found;
    return *decoded.insert(id, LoadImage(QStringLiteral(":/bitmaps/%1.png").arg(id)));
}

QCursor Resources::Cursor(int id, Qt::CursorShape fallback) {
    static QHash<int, QCursor> made;
    const auto found = made.constFind(id);
    if (found != made.constEnd()) return *found;
    const QImage image(QStringLiteral(":/cursors/%1.png").arg(id));
    if (image.isNull()) return QCursor(fallback);
    return *made.insert(
        id, QCursor(QPixmap::fromImage(image), HotSpot(image, "HotspotX"), HotSpot(image, "HotspotY")));
}

QIcon Resources::AppIcon() {
    const QImage image(QStringLiteral(":/icons/app.png"));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace platform
