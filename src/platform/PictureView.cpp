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
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

bool PictureView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_fill) painter.fillRect(rect(), ToColor(*m_fill));
    if (!HasPicture()) return;
    // Smooth scaling only when the picture is stretched; at its own size it is copied as it is, on
    // a denser screen from its double-size pixels where it has them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_target.size() != m_picture.Size());
    painter.drawImage(m_target, m_picture.ImageFor(DeviceRatio::Of(painter)));
}

}  // namespace platform
