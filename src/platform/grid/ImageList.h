#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "platform/grid/GridTypes.h"

namespace platform {

// Equal-size images cut from one horizontal strip, with one colour made transparent. Copies
// share their pixmaps, so a grid keeps its own copy and the owner may drop its one at any time.
class ImageList {
public:
    ImageList() = default;

    // Cuts the strip into images `imageSize` wide and as tall as the strip (a partial image at the
    // right end is left out); pixels of the colour `transparent`, when given, become transparent.
    // `doubleSize`, the same strip at twice the size, is cut alike for devices of a higher pixel
    // density; one of another size is left out.
    static ImageList FromStrip(const QImage& strip, int imageWidth, std::optional<GridRgb> transparent,
                               const QImage& doubleSize = QImage());
    // The same from an image file; a file that does not load gives an empty list.
    static ImageList FromFile(const QString& path, int imageWidth, std::optional<GridRgb> transparent);

    int Count() const { return static_cast<int>(m_images.size()); }
    bool IsEmpty() const { return m_images.empty(); }
    QSize ImageSize() const { return m_imageSize; }
    // The image at `index`, or a null pixmap when there is none.
    QPixmap Image(int index) const;
    // What to draw into the image's rectangle on a device of that pixel ratio: the double-size
    // image above 1 where there is one, else Image(index).
    QPixmap ImageFor(int index, double devicePixelRatio) const;

private:
    std::vector<QPixmap> m_images;
    QSize m_imageSize;
    std::vector<QPixmap> m_doubleSize;  // empty, or one for each image
};

}  // namespace platform
