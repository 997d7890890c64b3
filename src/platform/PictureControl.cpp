/*
 * Loads an image file and scales it once, at load time, so painting only copies finished pixels
 * and the size reported is the size drawn.
 */
#include "platform/PictureControl.h"

#include <QPainter>

namespace platform {

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

PictureControl::~PictureControl() = default;

bool PictureControl::LoadFile(const QString& path, const QSize& stretch) {
    QImage image;
    if (!path.isEmpty()) image.load(path);
    // QSize::isEmpty is true when either side is zero or less, so a 100 x 0 stretch keeps the
    // file's size.
    if (!image.isNull() && !stretch.isEmpty())
        image = image.scaled(stretch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picture = image;
    update();
    return !m_picture.isNull();
}

void PictureControl::Clear() {
    m_picture = QImage();
    update();
}

void PictureControl::paintEvent(QPaintEvent* /*event*/) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

}  // namespace platform
