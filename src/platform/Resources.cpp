#include "platform/Resources.h"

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

QImage Resources::Bitmap(int id) { return LoadImage(QStringLiteral(":/bitmaps/%1.png").arg(id)); }

QCursor Resources::Cursor(int id, Qt::CursorShape fallback) {
    const QImage image(QStringLiteral(":/cursors/%1.png").arg(id));
    if (image.isNull()) return QCursor(fallback);
    return QCursor(QPixmap::fromImage(image), HotSpot(image, "HotspotX"), HotSpot(image, "HotspotY"));
}

QIcon Resources::AppIcon() {
    const QImage image(QStringLiteral(":/icons/app.png"));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace platform
