/*
 * Runs actions that throw through platform::Dispatch and checks what the user is told, then checks
 * the message boxes that do the telling. The Dispatch tests put a RecordingMessageBoxes in place,
 * which becomes MessageBoxes::Current() while it lives and notes boxes without showing them. The
 * RealMessageBoxes tests open true modal boxes, so something must be scheduled to close each box
 * before the call that opens it blocks. The owner given to SetOwner is shared by the whole
 * process, and tests that set one to a local window clear it before they end.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <stdexcept>

#include "platform/ActionError.h"
#include "platform/Dispatch.h"
#include "platform/MessageBoxes.h"
#include "platform/testing/RecordingMessageBoxes.h"

using platform::RecordingMessageBoxes;

namespace {

TEST(Dispatch, EveryExceptionEndsTheActionWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        // Expected both as Dispatch's return value and as whether the code after the handler ran.
        bool ranToEnd;
        // Empty when no box may appear. An ActionError with an empty message still ends the
        // action, so that row pairs no text with ranToEnd false.
        QStringList texts;
        QString caption;
    };
    const Case cases[] = {
        {"no exception", [] {}, true, {}, {}},
        {"driver error",
         [] { throw platform::ActionError(QStringLiteral("[SQLite]no such table: Casa")); },
         false,
         {QStringLiteral("[SQLite]no such table: Casa")},
         QStringLiteral("Warning")},
        {"error with its own caption",
         [] { throw platform::ActionError(QStringLiteral("Error opening database file"), QStringLiteral("Pravello")); },
         false,
         {QStringLiteral("Error opening database file")},
         QStringLiteral("Pravello")},
        {"error already reported", [] { throw platform::ActionError(QString()); }, false, {}, {}},
        {"standard exception",
         [] { throw std::runtime_error("Errore nel file carrello.dat"); },
         false,
         {QStringLiteral("Errore nel file carrello.dat")},
         QStringLiteral("Warning")},
        {"UTF-8 text",
         [] { throw std::runtime_error("Błąd: Ошибка"); },
         false,
         {QString::fromUtf8("Błąd: Ошибка")},
         QStringLiteral("Warning")},
        {"anything else",
         [] { throw 42; },
         false,
         {QStringLiteral("An unexpected error ended this action.")},
         QStringLiteral("Warning")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row, so the texts compared below come from this row alone.
        RecordingMessageBoxes boxes;
        bool after = false;
        const bool ran = platform::Dispatch([&] {
            c.handler();
            after = true;
        });
        EXPECT_EQ(ran, c.ranToEnd);
        EXPECT_EQ(after, c.ranToEnd) << "the action must end at the exception";
        EXPECT_EQ(boxes.Texts(), c.texts);
        // Without this guard front() would be called on an empty list for the rows that show no
        // box.
        if (!c.texts.isEmpty()) {
            EXPECT_EQ(boxes.Boxes().front().caption, c.caption);
            EXPECT_EQ(boxes.Boxes().front().kind, RecordingMessageBoxes::Kind::Inform);
        }
    }
}

TEST(Dispatch, HandlerOfAClickInsideAModalRunLeavesTheLoopRunning) {
    RecordingMessageBoxes boxes;
    QDialog dialog;
    auto* button = new QPushButton(QStringLiteral("Go"), &dialog);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
        // Dispatch sits inside the slot, so the exception is caught before it can unwind through
        // Qt's signal code and the dialog's event loop.
        platform::Dispatch([&] {
            ++clicks;
            throw std::runtime_error("Error opening recordset.");
        });
    });
    // Fires once exec() has its loop running. An exception that escaped the first click would keep
    // the second click and done(5) from happening, so the result 5 and the count 2 together show
    // that the loop went on.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);  // the screen stays usable
        dialog.done(5);
    });
    EXPECT_EQ(dialog.exec(), 5);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(boxes.Texts(),
              QStringList({QStringLiteral("Error opening recordset."), QStringLiteral("Error opening recordset.")}));
}

TEST(RecordingMessageBoxes, AnswersQuestionsFromTheQueueThenTheDefault) {
    RecordingMessageBoxes boxes;
    EXPECT_EQ(&platform::MessageBoxes::Current(), &boxes);
    // Two answers for three questions: the first gets yes, the second no, and the third finds the
    // queue empty and gets the default, yes.
    boxes.QueueAnswers({true, false});
    boxes.SetDefaultAnswer(true);

    auto& current = platform::MessageBoxes::Current();
    EXPECT_TRUE(current.AskYesNo(QStringLiteral("Print the vehicle?"), QStringLiteral("Print")));
    EXPECT_FALSE(current.AskYesNo(QStringLiteral("Print the parts?"), QStringLiteral("Print")));
    EXPECT_TRUE(current.AskYesNo(QStringLiteral("Again?"), QStringLiteral("Print")));
    current.Inform(QStringLiteral("Done"), QStringLiteral("Warning"));

    // Three questions and one Inform, kept in the order shown, so index 1 is the second question
    // and index 3 the Inform.
    ASSERT_EQ(boxes.Boxes().size(), 4u);
    EXPECT_EQ(boxes.Boxes()[1].text, QStringLiteral("Print the parts?"));
    EXPECT_EQ(boxes.Boxes()[1].caption, QStringLiteral("Print"));
    EXPECT_EQ(boxes.Boxes()[1].kind, RecordingMessageBoxes::Kind::YesNo);
    EXPECT_EQ(boxes.Boxes()[3].kind, RecordingMessageBoxes::Kind::Inform);
    EXPECT_EQ(boxes.PendingAnswers(), 0);
}

TEST(RecordingMessageBoxes, DefaultAnswerIsNoAndTheRealBoxesReturnAfterIt) {
    {
        RecordingMessageBoxes boxes;
        EXPECT_FALSE(platform::MessageBoxes::Current().AskYesNo(QStringLiteral("?"), QStringLiteral("Print")));
    }
    // The recorder went out of scope above, so Current() must no longer be one.
    EXPECT_EQ(dynamic_cast<RecordingMessageBoxes*>(&platform::MessageBoxes::Current()), nullptr);
}

// The real boxes, answered by a timer as a person would click them.
struct SeenBox {
    QString text, caption;
    QWidget* parent = nullptr;
    int buttons = 0;
    // Starts as an icon that no test expects, so a NoIcon found later was read from a box and is
    // not a leftover default.
    QMessageBox::Icon icon = QMessageBox::Question;
    bool parentVisible = false;
};

// Call this before opening the box: the opening call blocks in its own event loop, and the timer
// fires inside that loop. The answer must be a button the box has, and seen must live until the
// timer has run.
void AnswerNextBox(SeenBox* seen, QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box up, seen stays as it was and the caller's comparisons fail.
        if (!box) return;
        seen->text = box->text();
        seen->caption = box->windowTitle();
        seen->parent = box->parentWidget();
        seen->buttons = static_cast<int>(box->buttons().size());
        seen->icon = box->icon();
        // Noted while the box is up, since the parent's visibility after it closes would not tell
        // whether the box had hidden it.
        seen->parentVisible = seen->parent && seen->parent->isVisible();
        // Comes last because the click closes the box and lets the blocked call return.
        box->button(answer)->click();
    });
}

TEST(RealMessageBoxes, ShowTextAndCaptionOwnedByTheMainWindow) {
    QWidget backdrop;
    platform::MessageBoxes::SetOwner(&backdrop);
    auto& boxes = platform::MessageBoxes::Current();

    SeenBox seen;
    AnswerNextBox(&seen, QMessageBox::Yes);
    EXPECT_TRUE(boxes.AskYesNo(QStringLiteral("Print?"), QStringLiteral("Print")));
    EXPECT_EQ(seen.text, QStringLiteral("Print?"));
    EXPECT_EQ(seen.caption, QStringLiteral("Print"));
    EXPECT_EQ(seen.parent, &backdrop);
    EXPECT_EQ(seen.buttons, 2);

    AnswerNextBox(&seen, QMessageBox::No);
    EXPECT_FALSE(boxes.AskYesNo(QStringLiteral("Print?"), QStringLiteral("Print")));

    AnswerNextBox(&seen, QMessageBox::Ok);
    boxes.Inform(QStringLiteral("Error loading config.ini"), QStringLiteral("Warning"));
    EXPECT_EQ(seen.text, QStringLiteral("Error loading config.ini"));
    EXPECT_EQ(seen.caption, QStringLiteral("Warning"));
    EXPECT_EQ(seen.buttons, 1);

    platform::MessageBoxes::SetOwner(nullptr);
}

TEST(RealMessageBoxes, AQuestionAboutAWindowIsOwnedByItWithoutIconAndLeavesItInSight) {
    QWidget backdrop;
    QWidget screen;
    screen.show();
    // A different owner is set on purpose: the box must take the window passed with the question
    // over this one.
    platform::MessageBoxes::SetOwner(&backdrop);

    SeenBox seen;
    AnswerNextBox(&seen, QMessageBox::No);
    EXPECT_FALSE(
        platform::MessageBoxes::Current().AskYesNo(QStringLiteral("Print?"), QStringLiteral("Print"), &screen));
    EXPECT_EQ(seen.parent, &screen);
    EXPECT_TRUE(seen.parentVisible);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, 2);
    EXPECT_TRUE(screen.isVisible());

    platform::MessageBoxes::SetOwner(nullptr);
}

// The screen the user works in, active over the backdrop.
void ShowActive(QWidget& screen) {
    screen.resize(200, 100);
    screen.show();
    screen.activateWindow();
    // ASSERT_TRUE needs a function returning void, which is why the window comes in as a parameter
    // and nothing is returned.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
}

TEST(RealMessageBoxes, BoxesWithoutOwnerGoOverTheActiveWindowAndLeaveItInSight) {
    QWidget backdrop;
    // The backdrop is visible too, so the box has two windows to choose from and must pick the
    // active one.
    backdrop.show();
    platform::MessageBoxes::SetOwner(&backdrop);
    QWidget screen;
    auto& boxes = platform::MessageBoxes::Current();
    struct Kind {
        const char* name;
        QMessageBox::StandardButton answer;
        std::function<void()> show;
    };
    const Kind kinds[] = {
        {"information", QMessageBox::Ok, [&] { boxes.Inform(QStringLiteral("Exported."), QStringLiteral("Warning")); }},
        {"question", QMessageBox::No, [&] { boxes.AskYesNo(QStringLiteral("Print?"), QStringLiteral("Print")); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Repeated for each kind, because the box of the previous pass took the activation away
        // from the screen.
        ShowActive(screen);
        SeenBox seen;
        AnswerNextBox(&seen, kind.answer);
        kind.show();
        EXPECT_EQ(seen.parent, &screen) << "owned by the backdrop, the box would raise it over the screen";
        EXPECT_TRUE(seen.parentVisible);
    }
    platform::MessageBoxes::SetOwner(nullptr);
}

TEST(RealMessageBoxes, AWindowClosedUnderItsQuestionTakesTheBoxAlongAndIsNoYes) {
    // On the heap because the timer deletes it while the question is still open.
    auto* screen = new QWidget;
    ShowActive(*screen);
    const QPointer<QWidget> watch(screen);
    bool boxOutlivedWindow = false;
    QTimer::singleShot(0, [screen, &boxOutlivedWindow] {
        if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
        // The box is a child of the screen, so deleting the screen destroys the box in the middle
        // of AskYesNo, which must then return false.
        delete screen;
        if (auto* left = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxOutlivedWindow = true;
            // Closes a box that survived its window, so that the test fails on the flag below
            // instead of waiting forever.
            left->done(QMessageBox::No);
        }
    });
    EXPECT_FALSE(platform::MessageBoxes::Current().AskYesNo(QStringLiteral("?"), QStringLiteral("Print")));
    // The screen is deleted only if a box was up, so a pointer that is still set means the
    // question was never interrupted.
    EXPECT_TRUE(watch.isNull()) << "the box was not up over the window";
    EXPECT_FALSE(boxOutlivedWindow);
}

TEST(RealMessageBoxes, OwnerThatIsGoneIsForgotten) {
    auto* backdrop = new QWidget;
    platform::MessageBoxes::SetOwner(backdrop);
    delete backdrop;
    // Deleting the owner must leave null here, not a dangling pointer that the next box would take
    // as its parent.
    EXPECT_EQ(platform::MessageBoxes::Owner(), nullptr);
}

}  // namespace
