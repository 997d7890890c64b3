/*
 * Drives a combo box with real mouse and key events and checks what FocusWatch reports about its
 * focus. The fixture shows a window with a text field and the list, and the watch's callback
 * appends each report to m_reports. Each round starts with the focus in the field, brings it to
 * the list in one way, then takes it back, judging the last report both times.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/FocusWatch.h"

namespace {

// A window with a field and a list, the list's focus reports kept in order.
class FocusWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.resize(300, 120);
        m_field.setGeometry(10, 10, 120, 24);
        m_list.setGeometry(10, 50, 120, 24);
        m_list.setEditable(true);
        for (const char* entry : {"156RH20", "212RH25", "6PK1200"}) m_list.AddString(QString::fromLatin1(entry));
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        QApplication::setActiveWindow(&m_window);
        m_field.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(m_field.hasFocus());
    }

    // The click goes to the top-level window, so Qt finds the widget under the point and moves the
    // focus as for a user. Point (5, 5) of m_list, placed at (10, 50), is sent as (15, 55). For
    // the drop-down, window() is its own popup.
    void ClickAt(QWidget* widget, const QPoint& point) {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, point));
    }
    void ClickArrow() {
        QStyleOptionComboBox option;
        option.initFrom(&m_list);
        option.editable = true;
        ClickAt(
            &m_list,
            m_list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &m_list).center());
        ASSERT_TRUE(m_list.view()->isVisible());
    }

    // Members are destroyed in reverse order: the watch goes before the vector its callback writes
    // to, and the field and list go before their parent window, which would otherwise delete them
    // as its children.
    QWidget m_window;
    QLineEdit m_field{&m_window};
    platform::ComboBox m_list{&m_window};
    std::vector<bool> m_reports;
    platform::FocusWatch m_watch{&m_list, [this](bool focused) { m_reports.push_back(focused); }};
};

// However the list gets the focus, its last report says it has it, and leaving it says so too:
// a list whose drop-down took the focus from elsewhere has it once the drop-down has closed.
TEST_F(FocusWatchTest, TheLastReportSaysWhetherTheListHasTheFocusHoweverItCame) {
    enum class Way { Click, ArrowAndPick, ArrowAndEscape, Tab };
    for (const Way way : {Way::Click, Way::ArrowAndPick, Way::ArrowAndEscape, Way::Tab}) {
        SCOPED_TRACE(static_cast<int>(way));
        m_field.setFocus(Qt::OtherFocusReason);
        m_reports.clear();
        switch (way) {
        case Way::Click:
            ClickAt(m_list.lineEdit(), m_list.lineEdit()->rect().center());
            break;
        case Way::ArrowAndPick: {
            ClickArrow();
            QAbstractItemView* view = m_list.view();
            const QModelIndex item = view->model()->index(1, 0);
            ClickAt(view->viewport(), view->visualRect(item).center());
            break;
        }
        case Way::ArrowAndEscape:
            ClickArrow();
            QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), Qt::Key_Escape);
            break;
        case Way::Tab:
            QTest::keyClick(m_window.windowHandle(), Qt::Key_Tab);
            break;
        }
        // Lets events still queued by the closing drop-down run before the focus is judged.
        QTest::qWait(0);
        ASSERT_FALSE(m_list.view()->isVisible());
        ASSERT_TRUE(m_list.hasFocus());
        ASSERT_FALSE(m_reports.empty());
        EXPECT_TRUE(m_reports.back());
        EXPECT_TRUE(m_watch.HasFocus());
        m_field.setFocus(Qt::OtherFocusReason);
        ASSERT_FALSE(m_reports.empty());
        // The last report was true just before, so a false one here must have come from leaving
        // the list.
        EXPECT_FALSE(m_reports.back());
    }
}

}  // namespace
