#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenDialog.h"
#include "platform/TaskbarEntry.h"

namespace {

platform::DialogTemplate Framed() {
    platform::DialogTemplate framed;
    framed.size = QSize(120, 80);
    framed.hasCaption = true;
    return framed;
}

QWindow* TransientParentOf(const QWidget* window) {
    return window && window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

// The program has one taskbar button, its screen's: a screen is a window of its own; a dialog
// run without an owner while the screen is up and a message box over that dialog each go over
// the window in use, without a button of their own; a tool window has none.
TEST(TaskbarEntries, OnlyTheScreenHasAButtonAndEveryDialogGoesOverTheWindowInUse) {
    platform::ScreenDialog screen;
    screen.ApplyTemplate(Framed());
    platform::Dialog dialog;
    dialog.ApplyTemplate(Framed());
    QWindow* dialogOver = nullptr;
    QWindow* boxOver = nullptr;
    bool screenHadButton = false;
    bool dialogHadButton = true;
    bool boxHadButton = true;
    QTimer::singleShot(0, [&] {
        screenHadButton = platform::TaskbarEntry::Has(&screen);
        QTimer::singleShot(0, [&] {
            dialogOver = TransientParentOf(&dialog);
            dialogHadButton = platform::TaskbarEntry::Has(&dialog);
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                boxOver = TransientParentOf(box);
                boxHadButton = platform::TaskbarEntry::Has(box);
                box->accept();
            });
            platform::MessageBoxes::Current().Inform(QStringLiteral("text"), QStringLiteral("Warning"));
            dialog.done(0);
        });
        dialog.RunModal();
        screen.done(0);
    });
    screen.RunModal();

    EXPECT_EQ(screen.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(TransientParentOf(&screen), nullptr);
    EXPECT_TRUE(screenHadButton);
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_EQ(dialogOver, screen.windowHandle());
    EXPECT_FALSE(dialogHadButton);
    EXPECT_EQ(boxOver, dialog.windowHandle());
    EXPECT_FALSE(boxHadButton);

    platform::Dialog tool;
    tool.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    EXPECT_FALSE(platform::TaskbarEntry::Has(&tool));
}

}  // namespace
