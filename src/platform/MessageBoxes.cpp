#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

// The boxes a person answers.
class RealMessageBoxes : public MessageBoxes {
public:
    void Inform(const QString& text, const QString& caption) override {
        if (!HasApplication(text)) return;
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, Owner());
        box.exec();
    }

    bool AskYesNo(const QString& text, const QString& caption, QWidget* owner) override {
        if (!HasApplication(text)) return false;
        const std::unique_ptr<QMessageBox> box(NewQuestionBox(text, caption, owner ? owner : Owner()));
        return box->exec() == QMessageBox::Yes;
    }

private:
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
