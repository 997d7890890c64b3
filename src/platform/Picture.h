#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

class QImage;

namespace platform {

// A decoded picture, held for a PictureView to draw. Only JPEG, BMP and PNG are decoded, and
// nothing in the data is trusted: a picture whose pixels would need more than
// kAllocationLimitMb megabytes, another format or damaged bytes give an empty picture.
class Picture {
public:
    static constexpr int kAllocationLimitMb = 128;

    Picture();
    ~Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    // Replaces the picture by the one the bytes hold; false, and the picture empty, when they
    // hold none of the three formats or do not decode.
    bool Decode(const QByteArray& data);
    // A bitmap of the program's artwork; empty when there is none with that id.
    static Picture Bitmap(int id);
    void Clear();

    bool IsEmpty() const;
    // Width and height in pixels; 0 x 0 when empty.
    QSize Size() const;
    // The pixels, for the platform's own painting.
    const QImage& Image() const { return *m_image; }
    // The same picture at twice the size, for painting at a higher pixel density: a resource
    // path (Resources::DoubleSize), empty for none. Size() stays the picture's own.
    void SetDoubleSizeSource(const QString& path) { m_doubleSize = path; }
    // What to draw into the picture's rectangle on a device of that pixel ratio: the double-size
    // pixels above 1 where there are some, else the picture's own.
    QImage ImageFor(qreal devicePixelRatio) const;

private:
    std::unique_ptr<QImage> m_image;  // never null; a null image when empty
    QString m_doubleSize;
};

}  // namespace platform
