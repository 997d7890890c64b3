/*
 * Turns encoded bytes or an artwork id into a picture that copies as a value and owns its image
 * through a pointer that is never null. Decode and Bitmap both start from an empty picture, so a
 * failure leaves it empty. The double-size pixels are not held here: only their path is, and
 * ImageFor looks them up when painting.
 */
#include "platform/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/Resources.h"

namespace platform {

namespace {

bool IsAcceptedFormat(const QByteArray& format) {
    return format == "jpeg" || format == "jpg" || format == "bmp" || format == "png";
}

}  // namespace

Picture::Picture() : m_image(std::make_unique<QImage>()) {}

Picture::~Picture() = default;

Picture::Picture(const Picture& other)
    : m_image(std::make_unique<QImage>(*other.m_image)), m_doubleSize(other.m_doubleSize) {}

// Assigns into the existing image, so the pointer stays valid and self-assignment changes nothing.
Picture& Picture::operator=(const Picture& other) {
    *m_image = *other.m_image;
    m_doubleSize = other.m_doubleSize;
    return *this;
}

bool Picture::Decode(const QByteArray& data) {
    // Clearing first makes each early return below leave an empty picture, and drops the
    // double-size path of an earlier bitmap.
    Clear();
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    // A header may claim any size; the limit stops the reader before it allocates for it.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !IsAcceptedFormat(reader.format().toLower())) return false;
    QImage image;
    if (!reader.read(&image) || image.isNull()) return false;
    *m_image = std::move(image);
    return true;
}

Picture Picture::Bitmap(int id) {
    Picture picture;
    *picture.m_image = Resources::Bitmap(id);
    // The path is stored without checking that it leads anywhere; ImageFor falls back when it
    // yields a null image.
    if (!picture.IsEmpty()) picture.m_doubleSize = Resources::DoubleSizePath(id);
    return picture;
}

void Picture::Clear() {
    *m_image = QImage();
    m_doubleSize.clear();
}

QImage Picture::ImageFor(qreal devicePixelRatio) const {
    // A ratio of 1.25 already asks for the double-size pixels; 1.0 does not.
    if (devicePixelRatio <= 1 || m_doubleSize.isEmpty()) return *m_image;
    const QImage doubled = Resources::DoubleSize(m_doubleSize);
    return doubled.isNull() ? *m_image : doubled;
}

bool Picture::IsEmpty() const { return m_image->isNull(); }

QSize Picture::Size() const { return IsEmpty() ? QSize(0, 0) : m_image->size(); }

}  // namespace platform
