#pragma once
#include <QString>

class QMessageBox;
class QWidget;

namespace platform {

// Modal message boxes as a replaceable service, so that tests answer them without a person.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A box with an OK button, over the window in use (the active one; Owner() when none is).
    virtual void Inform(const QString& text, const QString& caption) = 0;
    // A box with Yes and No buttons; true for Yes. A box with an owner stays over that window, so
    // the window the question is about stays in sight; without one it goes over the window in use.
    virtual bool AskYesNo(const QString& text, const QString& caption, QWidget* owner = nullptr) = 0;

    // The question box the real service shows: no icon, Yes (the default) and No. The caller owns it.
    static QMessageBox* NewQuestionBox(const QString& text, const QString& caption, QWidget* owner);

    // The service in force: the real boxes unless a test installed its own.
    static MessageBoxes& Current();
    // Installs a replacement (nullptr restores the real boxes); the caller keeps ownership.
    static void Install(MessageBoxes* replacement);
    // The window that owns every box (the backdrop once it exists).
    static void SetOwner(QWidget* owner);
    static QWidget* Owner();
};

}  // namespace platform
