/*
 * Runs the quantity dialog as a user meets it and checks what it hands back. Each test makes a
 * dialog over the fixture's window and passes Run a function that types and clicks while the
 * dialog is open. That function has to end the dialog through a button or the close box, since
 * Enter and Escape do not. The result and the public string members are read after Run returns.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>

#include "cart/CQuantitaDlg.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/Edit.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "support/FillersTest.h"

namespace {

class QuantityDialogTest : public FillersTest {
protected:
    QuantityDialogTest() {
        UseSampleLayout();
        UseDatabase("CREATE TABLE Casa (Casa TEXT);");
    }

    static platform::Edit* QuantityEdit(CQuantitaDlg& dialog) {
        return dialog.ControlAs<platform::Edit>(CQuantitaDlg::kIdQuantity);
    }
    static void Press(CQuantitaDlg& dialog, int id) {
        // ASSERT_NE needs a function that returns void. If the button is not found, nothing is
        // clicked and the dialog stays open.
        auto* button = dialog.ControlAs<CImageButton>(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    static void Retype(platform::Edit* edit, const QString& keys) {
        // Selecting and deleting first makes the outcome independent of where the cursor stood and
        // what was selected.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }
};

TEST_F(QuantityDialogTest, OpensWithOneAndTheProductAndTakesDigitsOnly) {
    CQuantitaDlg dialog(&m_window);
    // The article is set before the dialog runs, because its code is part of the message checked
    // while the dialog is open.
    dialog.SetArticle("6PK1200");
    const int result = Run(dialog, [](CQuantitaDlg& d) {
        platform::Edit* edit = QuantityEdit(d);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Text(), "1");
        auto* message = d.ControlAs<CLinkLabel>(CQuantitaDlg::kIdMessage);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetText(), "You choose to put in the trolley the product 6PK1200");
        Screenshot(&d, "quantity-dialog");
        // Each unwanted character is dropped on its own and the digits around it stay in order:
        // 12, then 5, then 0 give 1250.
        Retype(edit, "12a-5 x0");
        EXPECT_EQ(edit->Text(), "1250");
        Press(d, CQuantitaDlg::kIdOk);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.m_strQuantity, "1250");
    EXPECT_EQ(dialog.m_strMessage, "You choose to put in the trolley the product 6PK1200");
}

TEST_F(QuantityDialogTest, AnEmptyQuantityIsReturnedEmpty) {
    CQuantitaDlg dialog(&m_window);
    const int result = Run(dialog, [](CQuantitaDlg& d) {
        // End drops the selection and puts the cursor behind the opening "1", so one Backspace
        // empties the field. Accepting is still possible then: an empty quantity is not refused
        // and not turned into 0 or 1.
        QTest::keyClick(QuantityEdit(d), Qt::Key_End);
        QTest::keyClick(QuantityEdit(d), Qt::Key_Backspace);
        Press(d, CQuantitaDlg::kIdOk);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(dialog.m_strQuantity.isEmpty());
}

TEST_F(QuantityDialogTest, EnterAndEscapeDoNothingOnlyTheButtonsAndTheCloseBoxEndIt) {
    struct Case {
        const char* name;
        std::function<void(CQuantitaDlg&)> end;
        int result;
    };
    const Case cases[] = {
        {"cancel button", [](CQuantitaDlg& d) { Press(d, CQuantitaDlg::kIdCancel); }, QDialog::Rejected},
        {"close box", [](CQuantitaDlg& d) { d.close(); }, QDialog::Rejected},
        {"accept button", [](CQuantitaDlg& d) { Press(d, CQuantitaDlg::kIdOk); }, QDialog::Accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuantitaDlg dialog(&m_window);
        const int result = Run(dialog, [&c](CQuantitaDlg& d) {
            QTest::keyClicks(QuantityEdit(d), "7");
            // In a plain QDialog Escape rejects and Enter can press a default button, so
            // visibility is checked after every single key. The typed 7 also has to survive all
            // three keys, as the accept case shows below.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(QuantityEdit(d), key);
                EXPECT_TRUE(d.isVisible()) << key;
            }
            c.end(d);
        });
        EXPECT_EQ(result, c.result);
        // The 1 the dialog opens with is selected, so typing replaces it.
        if (c.result == QDialog::Accepted) {
            EXPECT_EQ(dialog.m_strQuantity, "7");
        }
    }
}

TEST_F(QuantityDialogTest, BackgroundIsTheDialogBlue) {
    CQuantitaDlg dialog(&m_window);
    Run(dialog, [](CQuantitaDlg& d) {
        const QImage shot = Screenshot(&d, "quantity-dialog-background");
        // Two opposite corners are sampled slightly inside the edge, so the colour has to reach
        // across the whole dialog and not just its top left part.
        EXPECT_EQ(shot.pixelColor(2, 2), QColor(0x00, 0x66, 0x99));
        EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(0x00, 0x66, 0x99));
        Press(d, CQuantitaDlg::kIdCancel);
    });
}

TEST_F(QuantityDialogTest, AtAnotherResolutionTheDialogGoesToTheCornerWithItsDesignSize) {
    platform::FixedScreenMetrics screen;
    // The resolution is changed before the dialog is made, so the dialog is laid out under 120 dpi
    // from the start.
    screen.SetLogicalDpi(120);
    CQuantitaDlg dialog(&m_window);
    // The expected place of the edit field comes from the dialog's own template, so moving the
    // field there needs no change here.
    const QRect designEdit = CQuantitaDlg::Template().Find(CQuantitaDlg::kIdQuantity)->PixelRect();
    Run(dialog, [&designEdit](CQuantitaDlg& d) {
        EXPECT_EQ(d.pos(), QPoint(0, 0));
        // The size must not grow with the resolution: scaled by 120/96, the width of 216 would
        // become 270.
        EXPECT_EQ(d.size(), QSize(216, 138));
        EXPECT_EQ(QuantityEdit(d)->geometry(), designEdit);
        Press(d, CQuantitaDlg::kIdCancel);
    });
}

}  // namespace
