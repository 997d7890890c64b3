/*
 * Drives the platform dialog layer with real Qt widgets: lookup of controls by number, templates
 * turned into geometry and window flags, modal and modeless runs, deletion put off until a handler
 * has returned, and the swallowing of Enter and Escape. Small Dialog subclasses override the
 * protected hooks or count calls, and the tests read the effect back from public state. A modal
 * run is ended by a zero timer queued before RunModal, which would otherwise block the test. The
 * deletion tests click a real button, so that the child is dropped from inside its own handler,
 * and then flush the pending deletions by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <functional>
#include <stdexcept>

#include "platform/DeferredDelete.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Dispatch.h"
#include "platform/testing/RecordingMessageBoxes.h"

using platform::Dialog;

namespace {

// Naming the event type delivers deleteLater requests even though no event loop is running in the
// test; the null receiver covers all objects of this thread that have one pending.
void DeletePendingObjects() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(DialogControls, FirstControlRegisteredUnderAnIdWins) {
    Dialog dialog;
    auto* first = new QLabel(QStringLiteral("first"), &dialog);
    auto* second = new QLabel(QStringLiteral("second"), &dialog);
    auto* other = new QLineEdit(&dialog);
    dialog.RegisterControl(1015, first);
    dialog.RegisterControl(1015, second);
    dialog.RegisterControl(7, other);

    EXPECT_EQ(dialog.Control(1015), first);
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(7), other);
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1015), nullptr);  // wrong type
    EXPECT_EQ(dialog.Control(99), nullptr);
    // The number is kept per widget, so the second label reports 1015 although a lookup of 1015
    // answers with the first.
    EXPECT_EQ(Dialog::ControlId(second), 1015);
    EXPECT_EQ(Dialog::ControlId(new QLabel(&dialog)), -1);

    // Once the first is gone the next one registered under the id answers, never a dangling one.
    delete first;
    EXPECT_EQ(dialog.Control(1015), second);
    // The dialog is told nothing of either delete, so the lookup has to notice destroyed widgets
    // by itself; with both gone the id answers null, like one that was never registered.
    delete second;
    EXPECT_EQ(dialog.Control(1015), nullptr);
}

TEST(DialogTemplates, DialogUnitsBecomePixelsAndPixelRectanglesStay) {
    struct Case {
        int dluX, dluY, pxX, pxY;
    };
    // Horizontal units scale by 6/4 and vertical ones by 13/8, with the fraction cut off: 199 * 13
    // / 8 = 323.375 gives 323, and 7 * 6 / 4 = 10.5 gives 10, not 11.
    const Case cases[] = {{0, 0, 0, 0}, {4, 8, 6, 13}, {350, 199, 525, 323}, {7, 7, 10, 11}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dluX << "," << c.dluY);
        EXPECT_EQ(platform::DluToPixelsX(c.dluX), c.pxX);
        EXPECT_EQ(platform::DluToPixelsY(c.dluY), c.pxY);
    }

    // Position and size are converted each by itself: y 7 becomes 11 and height 185 becomes 300
    // (from 300.625). Converting the bottom edge instead, 192 to 312, would make the height 301.
    platform::ControlTemplate inDlu{1075, platform::ControlKind::RichEdit, QRect(7, 7, 336, 185)};
    EXPECT_EQ(inDlu.PixelRect(), QRect(10, 11, 504, 300));
    platform::ControlTemplate inPixels{1015, platform::ControlKind::Grid, QRect(0, 35, 344, 228),
                                       platform::Units::Pixels};
    EXPECT_EQ(inPixels.PixelRect(), QRect(0, 35, 344, 228));
}

TEST(DialogTemplates, DialogTakesSizeCaptionAndFrameOfItsTemplate) {
    platform::DialogTemplate help;
    help.id = 278;
    help.size = QSize(350, 199);
    help.caption = QStringLiteral("Help");
    // Both controls carry id 1, and the sort flag is given to the first only. Find(1) having that
    // flag below therefore shows that the first entry wins, as it does for registered controls.
    help.controls = {{1, platform::ControlKind::ComboBox, QRect(0, 0, 10, 10), platform::Units::DialogUnits,
                      platform::kSorted},
                     {1, platform::ControlKind::Edit, QRect(0, 0, 20, 20)}};

    Dialog dialog;
    dialog.ApplyTemplate(help);
    EXPECT_EQ(dialog.TemplateId(), 278);
    EXPECT_EQ(dialog.size(), QSize(525, 323));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Help"));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Equal limits pin the window to the template's size, in step with the missing maximize
    // button.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    ASSERT_NE(help.Find(1), nullptr);
    EXPECT_TRUE(help.Find(1)->Has(platform::kSorted));
    EXPECT_EQ(help.Find(2), nullptr);

    platform::DialogTemplate backdrop;
    backdrop.id = 216;
    backdrop.size = QSize(186, 94);
    // The help template leaves this field alone and still gets a frame, so a caption is the
    // default and only an explicit false makes the window frameless. The size is converted the
    // same way: 186 x 94 units give 279 x 152 pixels.
    backdrop.hasCaption = false;
    Dialog popup;
    popup.ApplyTemplate(backdrop);
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(popup.size(), QSize(279, 152));
}

// A dialog that counts its initialisations and ends its modal run with a given result.
class CountingDialog : public Dialog {
public:
    int inits = 0;
    std::function<void()> onInit;

protected:
    // Counts before calling the hook, so an initialisation that throws is counted too.
    void OnInit() override {
        ++inits;
        if (onInit) onInit();
    }
};

TEST(DialogRuns, ModalRunInitialisesOnceAndReturnsTheResult) {
    CountingDialog dialog;
    // Has to be queued before RunModal, which returns only when the dialog is done; the timer
    // fires inside the modal loop.
    QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
    EXPECT_EQ(dialog.RunModal(), 7);
    // The same object runs a second time: done() only hid it. The count of one at the end shows
    // that the second run did not call OnInit again.
    QTimer::singleShot(0, &dialog, [&] { dialog.done(3); });
    EXPECT_EQ(dialog.RunModal(), 3);
    EXPECT_EQ(dialog.inits, 1);
}

TEST(DialogRuns, FailingInitialisationIsReportedAndTheDialogStillRuns) {
    // While the recorder lives it takes the place of the real boxes, so the error text can be read
    // back and no real box waits for a click.
    platform::RecordingMessageBoxes boxes;
    CountingDialog dialog;
    // The exception must not leave RunModal: it ends as a box with the text of what(), and the run
    // goes on until the timer's done(1).
    dialog.onInit = [] { throw std::runtime_error("Error loading config.ini"); };
    QTimer::singleShot(0, &dialog, [&] { dialog.done(1); });
    EXPECT_EQ(dialog.RunModal(), 1);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Error loading config.ini")});
}

TEST(DialogRuns, ModelessDialogIsOwnedHiddenUntilShownAndHiddenByCancel) {
    Dialog owner;
    // Allocated on the heap because CreateModeless makes the owner its Qt parent, and a parent
    // deletes its children.
    auto* child = new CountingDialog;
    child->CreateModeless(&owner);
    EXPECT_EQ(child->inits, 1);
    EXPECT_EQ(child->parentWidget(), &owner);
    EXPECT_TRUE(child->isWindow());
    EXPECT_FALSE(child->isModal());
    EXPECT_FALSE(child->isVisible());

    child->show();
    EXPECT_TRUE(child->isVisible());
    child->close();  // the close box: the default handler cancels, which only hides
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(child->result(), QDialog::Rejected);
}

// Refuses to close simply by not calling the base handler, whose default is to cancel and so hide
// the dialog.
class StubbornDialog : public Dialog {
public:
    int closeRequests = 0;

protected:
    void OnCloseRequest() override { ++closeRequests; }
};

TEST(DialogRuns, CloseRequestIsTheHandlersToRefuse) {
    StubbornDialog dialog;
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.closeRequests, 1);
    EXPECT_TRUE(dialog.isVisible());
}

// The owner of a detail window: the window reports its closing, the owner drops it at once.
class ChildWindow;
// The child is held in two ways: by this pointer, and as a Qt child of the window. The tests below
// check that the two together still end in a single deletion, whichever comes first.
class OwnerWindow : public Dialog {
public:
    platform::DeferredPtr<ChildWindow> child;
    void OnChildClosing() { child.reset(); }
};

class ChildWindow : public Dialog {
public:
    // Becomes a modeless window of its owner first, then builds its button. A click runs through
    // Dispatch to OnCloseButton, as a screen's handler would. The connection names this window as
    // context, so it ends with it.
    explicit ChildWindow(OwnerWindow* owner) : m_owner(owner) {
        CreateModeless(owner);
        closeButton = new QPushButton(QStringLiteral("Close"), this);
        closeButton->resize(80, 24);
        RegisterControl(272, closeButton);
        connect(closeButton, &QPushButton::clicked, this, [this] { platform::Dispatch([this] { OnCloseButton(); }); });
    }

    QPushButton* closeButton = nullptr;
    QString state = QStringLiteral("open");

private:
    // The owner resets its pointer while this function is still on the stack. The lines after that
    // call read closeButton and write state, which would touch freed memory if the reset deleted
    // the window on the spot.
    void OnCloseButton() {
        m_owner->OnChildClosing();
        // Still inside the child's own handler after the owner dropped it.
        state = QStringLiteral("closed by ") + closeButton->text();
    }

    // Not owned. The owner is also the Qt parent, so it outlives this window.
    OwnerWindow* m_owner;
};

TEST(DeferredDeletion, OwnerDropsChildFromInsideTheChildsHandler) {
    OwnerWindow owner;
    owner.child.reset(new ChildWindow(&owner));
    owner.child->show();
    // Follows the object itself: it turns null on destruction, while owner.child is already null
    // after the click and could no longer tell.
    QPointer<ChildWindow> child(owner.child.get());

    // Delivered synchronously: the handler, the owner's reset and the rest of the handler have all
    // run when this returns, but the posted deletion has not.
    QTest::mouseClick(child->closeButton, Qt::LeftButton);

    EXPECT_EQ(owner.child, nullptr);
    ASSERT_TRUE(child) << "deleted while its handler was still running";
    EXPECT_EQ(child->state, QStringLiteral("closed by Close"));
    EXPECT_FALSE(child->isVisible()) << "the owner hides it at once";
    DeletePendingObjects();
    EXPECT_FALSE(child) << "deleted once the handler returned";
}

TEST(DeferredDeletion, OwnerThatDiesFirstTakesThePendingChildWithIt) {
    // Declared outside the block so that it can still be asked once the owner is gone.
    QPointer<ChildWindow> child;
    {
        OwnerWindow owner;
        owner.child.reset(new ChildWindow(&owner));
        child = owner.child.get();
        // Leaves a deletion pending. The block then ends without events being processed, so it is
        // the owner's destructor that frees the child, as its Qt parent.
        QTest::mouseClick(child->closeButton, Qt::LeftButton);
        ASSERT_TRUE(child);
    }
    EXPECT_FALSE(child);
    DeletePendingObjects();  // the dropped deletion must not touch the freed child
}

TEST(DeferredDeletion, OwnerDestroyedWhileHoldingItsChild) {
    QPointer<ChildWindow> child;
    {
        // No click here: the pointer member is destroyed first, with the child still in it, and
        // only then does the Qt base delete its children. Both reach the same window, and the
        // flush after the block would bring a second deletion to light.
        OwnerWindow owner;
        owner.child.reset(new ChildWindow(&owner));
        child = owner.child.get();
    }
    EXPECT_FALSE(child);
    DeletePendingObjects();
}

// A window with a default button, a line edit inside a nested panel, and a counting key hook.
class KeyWindow : public Dialog {
public:
    // The edit sits two levels down, window to panel to edit, so a filter that watched direct
    // children only would miss it. The OK button merely counts its clicks and does not accept the
    // dialog, so a press of it leaves the window open.
    KeyWindow() {
        auto* layout = new QVBoxLayout(this);
        auto* panel = new QWidget(this);
        auto* panelLayout = new QVBoxLayout(panel);
        edit = new QLineEdit(panel);
        panelLayout->addWidget(edit);
        okButton = new QPushButton(QStringLiteral("OK"), this);
        okButton->setDefault(true);
        layout->addWidget(panel);
        layout->addWidget(okButton);
        connect(okButton, &QPushButton::clicked, this, [this] { ++okClicks; });
    }

    QLineEdit* edit = nullptr;
    QPushButton* okButton = nullptr;
    int okClicks = 0;
    int hookCalls = 0;

protected:
    // Counts and then hands on to the base, so the filter's own decision stays in force.
    bool OnKeyDown(Key key) override {
        ++hookCalls;
        return Dialog::OnKeyDown(key);
    }
};

TEST(KeyFilter, EnterAndEscapeAreSwallowedOverTheWindowAndItsDescendants) {
    enum Target { kWindow, kEdit, kButton };
    struct Case {
        const char* name;
        bool swallow;
        Target target;
        Qt::Key key;
        bool expectOpen;
        int expectOkClicks;
    };
    // The first three rows run with the filter off and show that the keys do have an effect:
    // Escape closes the window, and Enter in the edit gives one OK click. Without them the
    // swallowed rows would also pass if no key arrived at all.
    const Case cases[] = {
        {"Escape to the window closes it", false, kWindow, Qt::Key_Escape, false, 0},
        {"Escape in the edit closes it", false, kEdit, Qt::Key_Escape, false, 0},
        {"Enter in the edit presses the default button", false, kEdit, Qt::Key_Return, true, 1},
        {"swallowed: Escape to the window", true, kWindow, Qt::Key_Escape, true, 0},
        {"swallowed: Escape in the nested edit", true, kEdit, Qt::Key_Escape, true, 0},
        {"swallowed: Escape on the button", true, kButton, Qt::Key_Escape, true, 0},
        {"swallowed: Enter in the nested edit", true, kEdit, Qt::Key_Return, true, 0},
        {"swallowed: keypad Enter on the button", true, kButton, Qt::Key_Enter, true, 0},
        {"swallowed: Enter to the window", true, kWindow, Qt::Key_Return, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each row, since a row may close it or add to its click count.
        KeyWindow window;
        window.SetSwallowEnterEscape(c.swallow);
        window.show();
        window.edit->setFocus();
        QWidget* target = c.target == kWindow ? static_cast<QWidget*>(&window)
                          : c.target == kEdit ? static_cast<QWidget*>(window.edit)
                                              : static_cast<QWidget*>(window.okButton);
        // Sent to the widget named here whatever has the focus, which is how the window and the
        // button are reached while the edit is focused.
        QTest::keyClick(target, c.key);
        EXPECT_EQ(window.isVisible(), c.expectOpen);
        EXPECT_EQ(window.okClicks, c.expectOkClicks);
    }
}

TEST(KeyFilter, OtherKeysReachTheControlsAndTheHookSeesEachPressOnce) {
    KeyWindow window;
    window.SetSwallowEnterEscape(true);
    window.show();
    window.edit->setFocus();

    QTest::keyClicks(window.edit, QStringLiteral("ab"));
    QTest::keyClick(window.edit, Qt::Key_Backspace);
    EXPECT_EQ(window.edit->text(), QStringLiteral("a"));
    // Presses of a, b and Backspace make three; the releases that keyClick also sends are not
    // counted.
    EXPECT_EQ(window.hookCalls, 3);

    // F5 is taken by no control and travels up through the panel to the window.
    QTest::keyClick(window.edit, Qt::Key_F5);
    // Qt offers an unaccepted key to the edit, the panel and the window in turn, yet the count
    // goes up by one, from 3 to 4. The second F5 must count again, so a repeat of the same key may
    // not be taken for the press already seen.
    EXPECT_EQ(window.hookCalls, 4);
    QTest::keyClick(window.edit, Qt::Key_F5);
    EXPECT_EQ(window.hookCalls, 5);
}

TEST(KeyFilter, KeysOfAnotherWindowAreLeftAlone) {
    KeyWindow swallowing;
    swallowing.SetSwallowEnterEscape(true);
    Dialog other(&swallowing);  // a window of its own, owned by the swallowing one
    auto* edit = new QLineEdit(&other);
    swallowing.show();
    other.show();
    QTest::keyClick(edit, Qt::Key_Escape);
    // The filter is set per dialog: this one never turned it on, so Escape closes it. Being a Qt
    // child of the swallowing window does not bring its keys to that window's hook.
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(swallowing.isVisible());
    EXPECT_EQ(swallowing.hookCalls, 0);
}

}  // namespace
