#include "platform/PictureView.h"

#include <QEvent>
#include <QPainter>

#include "platform/DeviceRatio.h"

namespace platform {

PictureView::PictureView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents, true); }

PictureView::~PictureView() = default;

void PictureView::SetFill(ColorRef colour) {
    m_fill = colour;
    update();
}

void PictureView::ShowPicture(const Picture& picture, const QRect& target) {
    m_picture = picture;
    m_target = target;
    update();
}

void PictureView::ShowPicture(const Picture& picture, const QPoint& origin) {
    // The target takes the picture's own size, so paintEvent finds both sizes equal and leaves
    // smoothing off.
    ShowPicture(picture, QRect(origin, picture.Size()));
}

void PictureView::ClearPicture() {
    m_picture.Clear();
    m_target = QRect();
    update();
}

void PictureView::FollowParentSize() {
    QWidget* parent = parentWidget();
    if (!parent) return;
    // The filter reports later resizes only, so the present size is applied right after it.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

bool PictureView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    // Passing the event on, not returning true, lets the parent still handle its own resize.
    return QWidget::eventFilter(watched, event);
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_fill) painter.fillRect(rect(), ToColor(*m_fill));
    if (!HasPicture()) return;
    // On a denser screen the double-size pixels where the picture has them; smooth scaling only
    // where its pixels do not land one for one on the device's, else they are copied as they are.
    const double ratio = DeviceRatio::Of(painter);
    const QImage pixels = m_picture.ImageFor(ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          !DeviceRatio::LandsOneToOne(ratio, m_target.size(), pixels.size()));
    painter.drawImage(m_target, pixels);
}

}  // namespace platform
