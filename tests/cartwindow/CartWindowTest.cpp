#include "CartWindowTest.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "cart/CGridCtrl.h"
#include "framework/CLinkLabel.h"

CartWindowTest::CartWindowTest() {
    m_screen.resize(850, 605);
    Show(&m_screen);
}

// The cart goes first, while the screen it was created on still exists.
CartWindowTest::~CartWindowTest() { m_cart.reset(); }

CCarrelloDlg& CartWindowTest::OpenCart(bool show) {
    m_cart = std::make_unique<CCarrelloDlg>();
    m_cart->CreateModeless(&m_screen);
    if (show) Show(m_cart.get());
    return *m_cart;
}

void CartWindowTest::ClickCell(int row, int column) {
    CGridCtrl* grid = m_cart->GetGrid();
    ASSERT_TRUE(grid);
    // Scrolling comes before the rectangle is read, because a cell out of view has no place to
    // click.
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
        // The focus is looked up for each character, so if a key moves it, the rest follow to the
        // new widget.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClicks(focus, QString(c));
    }
}

QString CartWindowTest::TotalShown() const { return m_cart->GetTotalLabel()->GetText(); }

// An empty field is written as 0, so the text has three fields for each item.
QByteArray CartFileText(const std::vector<CCartItem>& items) {
    auto field = [](QString value) {
        if (value.isEmpty()) return QStringLiteral("0$");
        value.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("$"), QLatin1String("\\$"));
        return value + QLatin1Char('$');
    };
    QString text = QString::number(items.size()) + QLatin1Char('$');
    for (const CCartItem& item : items)
        text += field(item.m_strCode) + field(item.m_strBarcode) + field(item.m_strQuantity);
    return text.toUtf8();
}

// The first item is P001 with barcode 8000000000001 and quantity 1.
std::vector<CCartItem> NumberedItems(int count) {
    std::vector<CCartItem> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(QStringLiteral("P%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                           QStringLiteral("80%1").arg(i + 1, 11, 10, QLatin1Char('0')), QString::number(i % 9 + 1));
    return items;
}
