#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>

namespace platform {

namespace {

// The boxes a person answers.
class RealMessageBoxes : public MessageBoxes {
public:
    void Inform(const QString& text, const QString& caption) override {
        if (!HasApplication(text)) return;
        Run(new QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, WindowInUse()));
    }

    bool AskYesNo(const QString& text, const QString& caption, QWidget* owner) override {
        if (!HasApplication(text)) return false;
        return Run(NewQuestionBox(text, caption, owner ? owner : WindowInUse())) == QMessageBox::Yes;
    }

private:
    // A box goes over the window the user is working in: owned by the backdrop, it would raise the
    // backdrop over the screen and the window the message is about would vanish while it is read.
    static QWidget* WindowInUse() {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        if (QWidget* active = QApplication::activeWindow()) return active;
        return Owner();
    }

    // Runs a box and deletes it, unless its owner was closed and took it along while it was open.
    static int Run(QMessageBox* box) {
        const QPointer<QMessageBox> guard(box);
        const int answer = box->exec();
        delete guard.data();
        return answer;
    }

    // A program without a widget application (a tool, a headless test) gets the text on stderr.
    static bool HasApplication(const QString& text) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        return false;
    }
};

MessageBoxes* g_replacement = nullptr;
QPointer<QWidget> g_owner;

}  // namespace

MessageBoxes& MessageBoxes::Current() {
    static RealMessageBoxes real;
    return g_replacement ? *g_replacement : real;
}

QMessageBox* MessageBoxes::NewQuestionBox(const QString& text, const QString& caption, QWidget* owner) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

void MessageBoxes::Install(MessageBoxes* replacement) { g_replacement = replacement; }

void MessageBoxes::SetOwner(QWidget* owner) { g_owner = owner; }

QWidget* MessageBoxes::Owner() { return g_owner.data(); }

}  // namespace platform
