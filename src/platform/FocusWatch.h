#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace platform {

// A control's set-focus and kill-focus notifications for its window's handler: true when the
// control gains the keyboard focus, false when it loses it. Opening the control's own drop-down
// list is no loss of focus, and the control has the focus once the list has closed, whether it
// had it before or not. The handler runs through Dispatch. The watch ends when either the
// watch or the control goes.
class FocusWatch : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(bool focused)>;

    FocusWatch(QWidget* control, Handler handler);
    ~FocusWatch() override;
    FocusWatch(const FocusWatch&) = delete;
    FocusWatch& operator=(const FocusWatch&) = delete;

    // Whether the control has the keyboard focus now.
    bool HasFocus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_control;
    Handler m_handler;
};

}  // namespace platform
