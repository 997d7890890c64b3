#include "platform/TaskbarEntry.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// The replies of xcb are the caller's to free.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window's _NET_WM_STATE with the skip-taskbar and skip-pager states set or cleared. Written
// while the window is unmapped, where the window manager reads it at the mapping and Qt keeps
// what it finds there; the window manager drops the property whenever the window is hidden, so
// it is written at every show.
void WriteSkipStates(xcb_connection_t* connection, xcb_window_t window, bool skip) {
    struct Atoms {
        xcb_atom_t state, skipTaskbar, skipPager;
    };
    static const Atoms atoms = {Atom(connection, "_NET_WM_STATE"), Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (atoms.state == XCB_ATOM_NONE) return;
    QVector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, atoms.state, XCB_ATOM_ATOM, 0, 64);
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
            if (values[i] != atoms.skipTaskbar && values[i] != atoms.skipPager) states.append(values[i]);
    }
    if (skip) states << atoms.skipTaskbar << atoms.skipPager;
    if (states.isEmpty())
        xcb_delete_property(connection, window, atoms.state);
    else
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.constData());
    xcb_flush(connection);
}

// A window's show event comes after its window-system window is made and before it is mapped.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) TaskbarEntry::Apply(widget);
        }
        return false;
    }
};

bool IsFramedWindow(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

}  // namespace

void TaskbarEntry::EnsureInstalled() {
    static QPointer<ShowWatch> watch;
    QCoreApplication* app = QCoreApplication::instance();
    if (watch || !app) return;
    watch = new ShowWatch(app);  // the application owns it
    app->installEventFilter(watch);
}

bool TaskbarEntry::Has(const QWidget* window) {
    if (!window || !window->isWindow() || !IsFramedWindow(window) || window->windowType() == Qt::Tool) return false;
    const QWindow* handle = window->windowHandle();
    return !handle || !handle->transientParent();
}

void TaskbarEntry::Apply(QWidget* window) {
    if (!window || !IsFramedWindow(window) || !window->windowHandle()) return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window->internalWinId()) return;
    WriteSkipStates(x11->connection(), static_cast<xcb_window_t>(window->internalWinId()), !Has(window));
}

}  // namespace platform
