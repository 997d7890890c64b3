#pragma once
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace platform {

// The program's artwork, compiled in as Qt resources: ":/bitmaps/<id>.png" (opaque images whose
// background is the colour key, each also as "<id>@2x.png" at twice the size), ":/cursors/<id>.png"
// (hot spot in the PNG texts "HotspotX" and "HotspotY", else 0, 0) and ":/icons/app*.png". A
// missing id never fails: the caller gets a null image or the fallback.
class Resources {
public:
    // The bitmap with that id, in 32-bit RGB (ARGB when the file has alpha); null when missing.
    // Decoded on first use and shared from then on (all on the interface thread).
    static QImage Bitmap(int id);
    // Where the same bitmap, rendered at twice its size for screens of twice the pixel density,
    // is found ("<id>@2x.png"), for DoubleSize.
    static QString DoubleSizePath(int id);
    // The double-size picture at a resource path, decoded as Bitmap decodes; null when missing.
    // Callers ask only when they paint on a device of a higher pixel density.
    static QImage DoubleSize(const QString& path);
    // The bitmap with that id at twice its size; null when missing.
    static QImage DoubleSizeBitmap(int id) { return DoubleSize(DoubleSizePath(id)); }
    // The cursor with that id; `fallback` when missing.
    static QCursor Cursor(int id, Qt::CursorShape fallback = Qt::ArrowCursor);
    // The application icon; null when missing.
    static QIcon AppIcon();
};

}  // namespace platform
