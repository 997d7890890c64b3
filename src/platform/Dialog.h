#pragma once
#include <QDialog>
#include <QPointer>
#include <utility>
#include <vector>

class QKeyEvent;

namespace platform {

struct DialogTemplate;

// The base of every window of the program: a QDialog whose controls are found by numeric id, run
// modally or kept modeless beside an owner, with a hook that sees each key press before the
// control it is addressed to. Its client area is the QDialog's own size; the window manager adds
// the frame.
class Dialog : public QDialog {
    Q_OBJECT

public:
    // The keys the key hook tells apart.
    enum class Key { Enter, Escape, Backspace, Other };

    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // Registers a control under an id; several controls may share an id, and the first one wins.
    void RegisterControl(int id, QWidget* control);
    // The first live control registered under the id, or nullptr.
    QWidget* Control(int id) const;
    template <class T>
    T* ControlAs(int id) const {
        return dynamic_cast<T*>(Control(id));
    }
    // The id a control was registered under, or -1.
    static int ControlId(const QWidget* control);

    // Takes the client size, caption and frame of a template; the subclass creates the controls.
    void ApplyTemplate(const DialogTemplate& dialogTemplate);
    int TemplateId() const { return m_templateId; }

    // Initialises the dialog once, then runs it modally; returns the result given to done().
    int RunModal();
    // Makes the dialog a modeless window owned by `owner` (nullptr: none) and initialises it once;
    // it stays hidden until shown. The owner, as Qt parent, deletes it at the latest with itself.
    void CreateModeless(QWidget* owner);

    // Swallows Enter and Escape pressed in this window or any control inside it, so that Enter
    // presses no default button and Escape does not cancel. Off by default.
    void SetSwallowEnterEscape(bool swallow) { m_swallowEnterEscape = swallow; }
    bool SwallowsEnterEscape() const { return m_swallowEnterEscape; }

protected:
    // A window of its own, with a taskbar button, rather than one that goes over another window;
    // call before ApplyTemplate.
    void MakeOwnWindow() { m_windowType = Qt::Window; }

    // Builds the controls; runs once, before the first modal run or inside CreateModeless.
    virtual void OnInit() {}
    // Sees every key press addressed to this window or a control inside it before the control
    // does; true swallows it. By default swallows Enter and Escape when that is switched on.
    virtual bool OnKeyDown(Key key);
    // The user asked the window manager to close the window; by default the dialog's cancel.
    virtual void OnCloseRequest() { reject(); }

    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogKeyRouter;

    void Initialise();
    // A dialog run without an owner goes over the window the user is working in.
    void GoOverWindowInUse();
    // The key hook's answer for a key press travelling through this window.
    bool RouteKeyPress(const QKeyEvent& event);

    std::vector<std::pair<int, QPointer<QWidget>>> m_controls;
    int m_templateId = 0;
    Qt::WindowType m_windowType = Qt::Dialog;
    bool m_initialised = false;
    bool m_swallowEnterEscape = false;
};

}  // namespace platform
