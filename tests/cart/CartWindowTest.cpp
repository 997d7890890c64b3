/*
 * Drives a real cart window by mouse and keyboard over an 850 by 605 parent window; OpenCart has
 * to run before the other helpers, which use m_cart unchecked.
 */
#include "CartWindowTest.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"

CartWindowTest::CartWindowTest() {
    m_screen.resize(850, 605);
    Show(&m_screen);
}

CartWindowTest::~CartWindowTest() { m_cart.reset(); }

CCarrelloDlg& CartWindowTest::OpenCart(bool show) {
    // This deletes the window of an earlier call, so references to that one are no longer valid.
    m_cart = std::make_unique<CCarrelloDlg>();
    m_cart->CreateModeless(&m_screen);
    if (show) Show(m_cart.get());
    return *m_cart;
}

void CartWindowTest::ClickCell(int row, int column) {
    CGridCtrl* grid = m_cart->GetGrid();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(grid);
    grid->EnsureVisible(row, column);
    const QRect cell = grid->CellRect(row, column);
    ASSERT_FALSE(cell.isEmpty()) << "cell " << row << ", " << column << " is not in view";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void CartWindowTest::TypeQuantity(int row, const QString& digits) {
    ClickCell(row, CCarrelloDlg::kColQuantity);
    TypeKeys(digits);
    PressKey(Qt::Key_Return);
}

void CartWindowTest::PressKey(int key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key));
}

void CartWindowTest::TypeKeys(const QString& text) {
    for (const QChar c : text) {
        // Looked up for each character, because the first digit opens the cell editor, which then
        // takes the focus and the remaining digits.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClicks(focus, QString(c));
    }
}

QString CartWindowTest::TotalShown() const { return m_cart->GetTotalLabel()->GetText(); }
