/*
 * Gives windows a numbered control registry, modal and modeless start-up, and a first look at key
 * presses. ApplyTemplate fixes the frame and size, then RunModal or CreateModeless runs OnInit
 * through Initialise. Key presses pass from the application-wide filter through RouteKeyPress to
 * OnKeyDown, whose true result stops the press. OnInit, OnKeyDown and OnCloseRequest all run
 * through Dispatch.
 */
#include "platform/Dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include "platform/DialogTemplate.h"
#include "platform/Dispatch.h"
#include "platform/TaskbarEntry.h"

namespace platform {

namespace {

// The id is stored on the control itself, so ControlId can be static and needs no dialog to
// search.
const char* const kControlIdProperty = "pravelloControlId";

Dialog::Key KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter; both count as Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Dialog::Key::Enter;
    case Qt::Key_Escape:
        return Dialog::Key::Escape;
    case Qt::Key_Backspace:
        return Dialog::Key::Backspace;
    default:
        return Dialog::Key::Other;
    }
}

}  // namespace

// One application-wide filter hands each key press to the Dialog whose window it is addressed to,
// before the addressed control sees it. A press that no control takes travels on to the parents;
// the hook has already seen it and is not asked again.
class DialogKeyRouter : public QObject {
public:
    explicit DialogKeyRouter(QObject* parent) : QObject(parent) {}

    static void EnsureInstalled() {
        // Becomes null when the application deletes the filter, so a later application object gets
        // a new one.
        static QPointer<DialogKeyRouter> router;
        QCoreApplication* app = QCoreApplication::instance();
        if (router || !app) return;
        router = new DialogKeyRouter(app);  // the application owns it
        app->installEventFilter(router);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            // A later press may be an event at the same address; forgetting the old one keeps the
            // two apart.
            m_lastPress = nullptr;
            return false;
        }
        // Qt hands a press to the native window object before the widget; only the widget's turn
        // counts.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (IsSamePressTravelling(event, widget)) return false;
        m_lastPress = event;
        m_lastReceiver = widget;
        auto* dialog = qobject_cast<Dialog*>(widget->window());
        return dialog && dialog->RouteKeyPress(*static_cast<QKeyEvent*>(event));
    }

private:
    bool IsSamePressTravelling(const QEvent* event, const QWidget* widget) const {
        return event == m_lastPress && m_lastReceiver && widget->isAncestorOf(m_lastReceiver);
    }

    const QEvent* m_lastPress = nullptr;
    QPointer<QWidget> m_lastReceiver;
};

Dialog::Dialog(QWidget* parent) : QDialog(parent) {
    DialogKeyRouter::EnsureInstalled();
    TaskbarEntry::EnsureInstalled();
}

Dialog::~Dialog() = default;

void Dialog::RegisterControl(int id, QWidget* control) {
    if (!control) return;
    // A control registered under two ids is found by both, while ControlId keeps giving the first.
    if (!control->property(kControlIdProperty).isValid()) control->setProperty(kControlIdProperty, id);
    m_controls.emplace_back(id, control);
}

QWidget* Dialog::Control(int id) const {
    // The earliest registration wins; entries whose control is gone are passed over, so an id can
    // be registered again.
    for (const auto& [controlId, control] : m_controls)
        if (controlId == id && control) return control.data();
    return nullptr;
}

int Dialog::ControlId(const QWidget* control) {
    if (!control) return -1;
    const QVariant id = control->property(kControlIdProperty);
    return id.isValid() ? id.toInt() : -1;
}

// To be called before the window is shown, since setWindowFlags hides a visible one.
void Dialog::ApplyTemplate(const DialogTemplate& dialogTemplate) {
    m_templateId = dialogTemplate.id;
    setWindowTitle(dialogTemplate.caption);
    // A modal frame with a minimise box: the design has one size, so there is nothing to maximise.
    if (dialogTemplate.hasCaption)
        setWindowFlags(m_windowType | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    else
        setWindowFlags(m_windowType | Qt::FramelessWindowHint);
    setFixedSize(dialogTemplate.PixelSize());
}

int Dialog::RunModal() {
    Initialise();
    if (!parentWidget() && windowType() == Qt::Dialog) GoOverWindowInUse();
    return exec();
}

void Dialog::CreateModeless(QWidget* owner) {
    // The type bits are passed anew because setParent with the owner alone would clear them and
    // embed the window in it.
    setParent(owner, (windowFlags() & ~Qt::WindowType_Mask) | m_windowType);
    setModal(false);
    Initialise();
}

// Unswallowed, Enter would press the default button and Escape would reject the dialog.
bool Dialog::OnKeyDown(Key key) { return m_swallowEnterEscape && (key == Key::Enter || key == Key::Escape); }

void Dialog::closeEvent(QCloseEvent* event) {
    // The handler decides: the default cancel hides the window, a subclass may keep it open.
    event->ignore();
    Dispatch([this] { OnCloseRequest(); });
}

void Dialog::Initialise() {
    if (m_initialised) return;
    // Set before OnInit runs, so a nested call cannot start it twice.
    m_initialised = true;
    Dispatch([this] { OnInit(); });
}

void Dialog::GoOverWindowInUse() {
    QWidget* inUse = QApplication::activeModalWidget();
    if (!inUse || inUse == this) inUse = QApplication::activeWindow();
    if (!inUse || inUse == this || !inUse->window()->windowHandle()) return;
    // windowHandle() is null until the native window exists, so it is created before being tied to
    // the one in use.
    create();
    windowHandle()->setTransientParent(inUse->window()->windowHandle());
}

bool Dialog::RouteKeyPress(const QKeyEvent& event) {
    // Stays false if the handler throws, and the control then gets the key as usual.
    bool swallow = false;
    const Key key = KeyOf(event);
    Dispatch([&] { swallow = OnKeyDown(key); });
    return swallow;
}

}  // namespace platform
