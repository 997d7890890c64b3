/*
 * Turns a request from outside to end the process into work for the event loop. The handler notes
 * the first signal and writes a byte into a non-blocking pipe; a socket notifier on the read end
 * drains it, runs the callback once and starts a timer that cancels the active modal window at
 * each tick. Watch must come first, since it opens the pipe the handler writes to, and Finish
 * belongs after the clean-up.
 */
#include "platform/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

namespace platform {

namespace {

const std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};
// A pass of the event loop between two cancelled windows lets each window's end run in full.
const int kCancelIntervalMs = 10;

volatile std::sig_atomic_t g_received = 0;
int g_pipe[2] = {-1, -1};

// Only what is safe inside a signal handler: a flag and a write.
void OnSignal(int signal) {
    // The write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    // The first signal wins: SIGINT followed by SIGTERM leaves SIGINT noted.
    if (g_received == 0) g_received = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

// The event loop's side of the pipe.
class StopWatch {
public:
    explicit StopWatch(std::function<void()> onStop)
        : m_onStop(std::move(onStop)), m_notifier(g_pipe[0], QSocketNotifier::Read) {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { OnPipe(); });
        m_canceller.setInterval(kCancelIntervalMs);
        QObject::connect(&m_canceller, &QTimer::timeout, [this] { CancelTopWindow(); });
    }

private:
    void OnPipe() {
        char bytes[16];
        // Empties the pipe, since a byte left in it would wake the notifier again; the
        // non-blocking read fails once nothing is left.
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (m_bTold) return;
        m_bTold = true;
        if (m_onStop) m_onStop();
        CancelTopWindow();
        m_canceller.start();
    }

    void CancelTopWindow() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) {
            m_canceller.stop();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->reject();
        else
            top->close();
    }

    std::function<void()> m_onStop;
    QSocketNotifier m_notifier;
    QTimer m_canceller;
    bool m_bTold = false;
};

std::unique_ptr<StopWatch> g_watch;

bool OpenPipe() {
    // The pipe stays open after Unwatch, so a second Watch uses the same one.
    if (g_pipe[0] >= 0) return true;
    return ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

void SetAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::Watch(std::function<void()> onStop) {
    if (!OpenPipe()) return;
    g_received = 0;
    g_watch = std::make_unique<StopWatch>(std::move(onStop));
    SetAction(OnSignal);
}

void StopSignals::Unwatch() {
    SetAction(SIG_DFL);
    g_watch.reset();
}

int StopSignals::Received() { return g_received; }

int StopSignals::Finish(int exitCode) {
    const int signal = g_received;
    if (signal == 0) return exitCode;
    // The default action must be back before the raise, or OnSignal would catch it again.
    Unwatch();
    ::raise(signal);
    return exitCode;
}

}  // namespace platform
