#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

namespace platform {
class Picture;
class PictureView;
}  // namespace platform

// A picture loaded from a file, from one of the program's own resources or from memory (JPEG,
// BMP or PNG), measured and drawn at its size in pixels. Every load first lets go of the
// picture held so far; a missing, oversized or damaged picture leaves it empty and the load
// reports false, never more.
class CPicture {
public:
    // A file larger than this is not read at all.
    static constexpr qint64 kMaxFileBytes = qint64{64} * 1024 * 1024;

    CPicture();
    virtual ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // A name relative to the current folder ('\' or '/'), found ignoring letter case.
    bool LoadFromFile(const QString& path);
    // A custom resource of the program by type and id, such as the backdrop ("JPG", 346).
    bool LoadFromResource(const QString& type, int id);
    bool LoadFromMemory(const QByteArray& data);
    void Release();

    bool IsEmpty() const { return !m_pPicture; }
    // 0 x 0 when empty.
    QSize GetSizeInPixels() const;
    // Shows the whole picture in the rectangle of the view; false when empty.
    bool Draw(platform::PictureView& view, int x, int y, int width, int height) const;

    // Where a custom resource is kept among the program's resources; empty for an unknown one.
    static QString ResourcePath(const QString& type, int id);
    // The resource of the same picture at twice the size ("x.jpg": "x@2x.jpg").
    static QString DoubleSizePath(const QString& path);

private:
    std::unique_ptr<platform::Picture> m_pPicture;  // null when empty
};
