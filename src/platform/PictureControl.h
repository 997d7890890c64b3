#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace platform {

// A picture control: draws one picture from its top-left corner, at the picture's own size or
// stretched to a size given with it, clipped to the control. Without a picture it draws nothing,
// so its parent's background shows.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    explicit PictureControl(QWidget* parent = nullptr);
    ~PictureControl() override;

    // Replaces the picture with the image file (path as given, no name mapping); `stretch`, when
    // not empty, is the size it is drawn at. A file that does not load leaves no picture: false.
    bool LoadFile(const QString& path, const QSize& stretch = QSize());
    void Clear();
    bool HasPicture() const { return !m_picture.isNull(); }
    // The size the picture is drawn at; empty without one.
    QSize PictureSize() const { return m_picture.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

}  // namespace platform
