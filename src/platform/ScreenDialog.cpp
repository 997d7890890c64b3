#include "platform/ScreenDialog.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWindow>

#include "platform/Dispatch.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenMetrics.h"

namespace platform {

namespace {

ScreenDialog::ScrollCode CodeOf(int action) {
    using Code = ScreenDialog::ScrollCode;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return Code::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return Code::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return Code::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return Code::PageDown;
    case QAbstractSlider::SliderMove:
        return Code::ThumbPosition;  // the bars do not track: a move arrives once the thumb is let go
    // Jumps to either end of the bar land here too.
    default:
        return Code::Other;
    }
}

// Showing or hiding the bars settles within two rounds; the bound only guards against a handler
// that keeps changing them.
const int kMaxReportRounds = 4;

}  // namespace

ScreenDialog::ScreenDialog(QWidget* parent) : Dialog(parent) {
    // A screen is what the taskbar shows of the program; everything else goes over a screen.
    MakeOwnWindow();
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto* bar = new QScrollBar(orientation, this);
        bar->setTracking(false);
        bar->setRange(0, 0);
        bar->hide();
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, orientation](int action) { OnBarAction(orientation, action); });
        (orientation == Qt::Horizontal ? m_hBar : m_vBar) = bar;
    }
}

ScreenDialog::~ScreenDialog() = default;

QScrollBar* ScreenDialog::ScrollBar(Qt::Orientation bar) const { return bar == Qt::Horizontal ? m_hBar : m_vBar; }

// isHidden reads the bar's own flag, so the answer is right even before the dialog is shown, when
// isVisible would be false for both bars.
bool ScreenDialog::IsScrollBarShown(Qt::Orientation bar) const { return !ScrollBar(bar)->isHidden(); }

QSize ScreenDialog::ClientSize() const {
    const int extent = ScrollBarExtent();
    // With an extent of 17, an 800 x 600 dialog showing only the vertical bar has a client area of
    // 783 x 600.
    return QSize(width() - (IsScrollBarShown(Qt::Vertical) ? extent : 0),
                 height() - (IsScrollBarShown(Qt::Horizontal) ? extent : 0));
}

void ScreenDialog::SetScrollRange(Qt::Orientation orientation, int range, int page) {
    QScrollBar* bar = ScrollBar(orientation);
    const bool wasShown = IsScrollBarShown(orientation);
    bar->setRange(0, qMax(0, range));
    bar->setPageStep(qMax(1, page));
    bar->setHidden(range <= 0);
    // Only a bar that appears or goes changes the client area. A new range on a bar already shown
    // reports nothing, so OnSize can call this each time without setting off another round.
    if (wasShown != IsScrollBarShown(orientation)) {
        LayoutScrollBars();
        ReportSize();
    }
}

void ScreenDialog::SetScrollPos(Qt::Orientation orientation, int position) {
    QScrollBar* bar = ScrollBar(orientation);
    // Position and value are kept equal: ScrollPos reads the first, and OnBarAction restores it
    // from the second.
    bar->setSliderPosition(position);
    bar->setValue(position);
}

int ScreenDialog::ScrollPos(Qt::Orientation orientation) const { return ScrollBar(orientation)->sliderPosition(); }

void ScreenDialog::ScrollContents(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Child windows are skipped because their positions are in screen coordinates; the bars
        // stay at the edges.
        if (!widget || widget->isWindow() || widget == m_hBar || widget == m_vBar) continue;
        widget->move(widget->pos() + QPoint(dx, dy));
    }
    // The offset runs against the movement: dy = -30 moves the controls up and raises the offset
    // by 30, so a control designed at y = 200 now sits at 200 - 30 = 170.
    m_offset -= QPoint(dx, dy);
    m_hBar->raise();
    m_vBar->raise();
    update();
}

QPoint ScreenDialog::ContentOffset(const QWidget* window) {
    const auto* screen = qobject_cast<const ScreenDialog*>(window);
    return screen ? screen->ContentOffset() : QPoint();
}

QSize ScreenDialog::FrameExtent() {
    create();  // the window system's frame is known only once the window exists
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

void ScreenDialog::PlaceWindow(const QRect& outer) {
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // Qt's size and geometry leave the frame out. With margins of 4 at the left, right and bottom
    // and 30 at the top, an outer 1024 x 768 at 0, 0 becomes a client of 1016 x 734 at 4, 30.
    const QRect client = outer.marginsRemoved(frame);
    // The fixed size comes first, since limits left from an earlier placement would clamp
    // setGeometry.
    setFixedSize(client.size());
    setGeometry(client);
}

void ScreenDialog::PlaceAtOrigin(const QSize& clientSize) {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // move() counts the frame in and setFixedSize() does not, so no margins are needed here.
    move(0, 0);
    setFixedSize(clientSize);
}

std::optional<QRect> ScreenDialog::ControlScreenRect(int id) const {
    const QWidget* control = Control(id);
    if (!control) return std::nullopt;
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}

void ScreenDialog::MoveControl(int id, const QRect& rect) {
    if (QWidget* control = Control(id)) {
        control->setGeometry(rect);
        control->update();
    }
}

QRect ScreenDialog::WorkArea() { return ScreenMetrics::Current().WorkArea(); }

int ScreenDialog::LogicalDpi() { return ScreenMetrics::Current().LogicalDpi(); }

int ScreenDialog::ScrollBarExtent() { return ScreenMetrics::Current().ScrollBarExtent(); }

void ScreenDialog::ShowBackdrop(bool visible) {
    QWidget* backdrop = MessageBoxes::Owner();
    if (!backdrop || backdrop->isVisible() == visible) return;
    backdrop->setVisible(visible);
    // Shown again, the backdrop goes back behind the screen; a window manager stacks a window it
    // maps on top.
    if (visible) backdrop->lower();
}

void ScreenDialog::OnSize(SizeType /*type*/, int /*cx*/, int /*cy*/) {}

void ScreenDialog::OnScroll(Qt::Orientation /*bar*/, ScrollCode /*code*/, int /*thumb*/) {}

void ScreenDialog::resizeEvent(QResizeEvent* event) {
    Dialog::resizeEvent(event);
    LayoutScrollBars();
    ReportSize();
}

void ScreenDialog::changeEvent(QEvent* event) {
    Dialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // The screen keeps the size it was placed at; a window manager that maximises anyway is undone.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Clearing the flags raises another state change, and that one reports the size.
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        return;
    }
    if (isMinimized())
        Dispatch([this] { OnSize(SizeType::Minimized, 0, 0); });
    else
        ReportSize();
}

void ScreenDialog::OnBarAction(Qt::Orientation orientation, int action) {
    QScrollBar* bar = ScrollBar(orientation);
    // During the signal the slider position is already the new one while the value is still the
    // old. From value 100 a line down of 1 gives thumb 101; the bar returns to 100 and stays there
    // unless the handler calls SetScrollPos.
    const int thumb = bar->sliderPosition();
    // The bar has already stepped by itself; undo that and let the handler decide.
    bar->setSliderPosition(bar->value());
    Dispatch([&] { OnScroll(orientation, CodeOf(action), thumb); });
}

void ScreenDialog::LayoutScrollBars() {
    const int extent = ScrollBarExtent();
    // Each bar is as long as the client area, which leaves the corner free when both are shown.
    const QSize client = ClientSize();
    m_hBar->setGeometry(0, height() - extent, client.width(), extent);
    m_vBar->setGeometry(width() - extent, 0, extent, client.height());
    m_hBar->raise();
    m_vBar->raise();
}

void ScreenDialog::ReportSize() {
    if (isMinimized()) return;
    // A bar that appears or goes while the size is being handled changes the client area; the
    // new size is reported once the handler has returned, so that it never works on a stale one.
    if (m_reporting) {
        m_reportPending = true;
        return;
    }
    m_reporting = true;
    // Every round measures afresh. If OnSize gets 800 x 600 and shows a vertical bar of 17, the
    // second round reports 783 x 600 and, with no further change, is the last.
    for (int round = 0; round < kMaxReportRounds; ++round) {
        m_reportPending = false;
        const QSize client = ClientSize();
        const SizeType type = isMaximized() ? SizeType::Maximized : SizeType::Restored;
        Dispatch([&] { OnSize(type, client.width(), client.height()); });
        if (!m_reportPending) break;
    }
    m_reporting = false;
}

}  // namespace platform
