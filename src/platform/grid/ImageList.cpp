/*
 * Cuts the strip once, when a list is built, so that a later look-up only indexes a vector. The
 * key colour is cleared on the whole strip before the cutting. The double-size images run parallel
 * to the normal ones: one index serves both.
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
            // Alpha is forced to opaque on both sides, so only the RGB part counts: with key
            // 0xFF00FF, a pixel 0x80FF00FF matches too.
            if ((line[x] | 0xFF000000u) == opaqueKey) line[x] = 0;
        }
    }
    return result;
}

std::vector<QPixmap> Cut(const QImage& strip, int imageWidth, std::optional<GridRgb> transparent) {
    std::vector<QPixmap> images;
    if (strip.isNull() || imageWidth <= 0) return images;
    const QImage source = transparent ? WithColourKey(strip, *transparent) : strip;
    // A strip 50 wide cut at 16 gives images at x = 0, 16 and 32.
    for (int x = 0; x + imageWidth <= source.width(); x += imageWidth)
        images.push_back(QPixmap::fromImage(source.copy(x, 0, imageWidth, source.height())));
    return images;
}

}  // namespace

ImageList ImageList::FromStrip(const QImage& strip, int imageWidth, std::optional<GridRgb> transparent,
                               const QImage& doubleSize) {
    ImageList list;
    if (strip.isNull() || imageWidth <= 0) return list;
    list.m_imageSize = QSize(imageWidth, strip.height());
    list.m_images = Cut(strip, imageWidth, transparent);
    // A null image, the default, measures 0 x 0 and so never matches a strip that got this far.
    if (doubleSize.size() == strip.size() * 2) {
        list.m_doubleSize = Cut(doubleSize, 2 * imageWidth, transparent);
        if (list.m_doubleSize.size() != list.m_images.size()) list.m_doubleSize.clear();
    }
    return list;
}

ImageList ImageList::FromFile(const QString& path, int imageWidth, std::optional<GridRgb> transparent) {
    return FromStrip(QImage(path), imageWidth, transparent);
}

QPixmap ImageList::Image(int index) const {
    if (index < 0 || index >= Count()) return QPixmap();
    return m_images[static_cast<size_t>(index)];
}

QPixmap ImageList::ImageFor(int index, double devicePixelRatio) const {
    // With no double-size images, every index fails the range test and falls back to Image.
    if (devicePixelRatio <= 1 || index < 0 || static_cast<size_t>(index) >= m_doubleSize.size()) return Image(index);
    return m_doubleSize[static_cast<size_t>(index)];
}

}  // namespace platform
