#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// A user at the screens of a run: each step waits until the modal window is a screen of its
// type, acts on it as the user would, and the next step waits for the next screen. A screen that
// never comes is a failure, not a hang: after a while every modal window left is closed in turn.
class ModalRun {
public:
    static constexpr qint64 kPatienceMs = 10000;

    template <class T>
    void When(std::function<void(T&)> action) {
        m_steps.push_back([action](QWidget* modal) {
            auto* screen = dynamic_cast<T*>(modal);
            if (screen) action(*screen);
            return screen != nullptr;
        });
    }

    // Runs the screens (start returns when the run's screens have ended) while the user acts;
    // returns how many of the steps were taken.
    std::size_t Run(const std::function<void()>& start) {
        QTimer user;
        std::size_t next = 0;
        QElapsedTimer patience;
        patience.start();
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (patience.hasExpired(kPatienceMs)) {
                modal->close();
                return;
            }
            if (next < m_steps.size() && m_steps[next](modal)) ++next;
        });
        user.start(20);
        start();
        return next;
    }

    std::size_t StepCount() const { return m_steps.size(); }

private:
    std::vector<std::function<bool(QWidget*)>> m_steps;
};
