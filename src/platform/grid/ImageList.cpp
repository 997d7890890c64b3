/*
 * Cuts a horizontal strip into equal pixmaps, after clearing the key colour on the whole strip. A
 * file that does not load arrives as a null image and so ends as an empty list.
 */
#include "platform/grid/ImageList.h"

#include <QImage>

namespace platform {

namespace {

// Colour-key transparency done on the pixels, so that only the exact key colour disappears.
QImage WithColourKey(const QImage& image, GridRgb key) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb opaqueKey = 0xFF000000u | (key & 0xFFFFFFu);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Both sides are compared as opaque, so a half-transparent pixel with the key's RGB is
            // cleared too.
            if ((line[x] | 0xFF000000u) == opaqueKey) line[x] = 0;
        }
    }
    return result;
}

}  // namespace

ImageList ImageList::FromStrip(const QImage& strip, int imageWidth, std::optional<GridRgb> transparent) {
    ImageList list;
    if (strip.isNull() || imageWidth <= 0) return list;
    const QImage source = transparent ? WithColourKey(strip, *transparent) : strip;
    list.m_imageSize = QSize(imageWidth, source.height());
    // A strip 50 pixels wide cut at 16 gives images at 0, 16 and 32; the last 2 pixels are
    // dropped.
    for (int x = 0; x + imageWidth <= source.width(); x += imageWidth)
        list.m_images.push_back(QPixmap::fromImage(source.copy(x, 0, imageWidth, source.height())));
    return list;
}

ImageList ImageList::FromFile(const QString& path, int imageWidth, std::optional<GridRgb> transparent) {
    return FromStrip(QImage(path), imageWidth, transparent);
}

QPixmap ImageList::Image(int index) const {
    if (index < 0 || index >= Count()) return QPixmap();
    return m_images[static_cast<size_t>(index)];
}

}  // namespace platform
