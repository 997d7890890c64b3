/*
 * Opens the stub screen without a modal loop and operates it through real mouse and key events.
 * OpenScreen comes first, since ShowArticle and AddToCart use m_screen unchecked. The typing
 * methods send their keys to the application's current focus widget, so TypeIntoList first clicks
 * the list to bring the focus there.
 */
#include "SearchScreenTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "cart/CCartButtons.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"

SearchScreenTest::~SearchScreenTest() { m_screen.reset(); }

StubSearchScreen& SearchScreenTest::OpenScreen(StubSearchScreen::Options options) {
    m_screen = std::make_unique<StubSearchScreen>(options);
    m_screen->CreateModeless(nullptr);
    Show(m_screen.get());
    return *m_screen;
}

void SearchScreenTest::TypeIntoList(platform::ComboBox* list, const QString& text) {
    ASSERT_TRUE(list && list->lineEdit());
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton, Qt::NoModifier, list->lineEdit()->rect().center());
    ASSERT_TRUE(list->hasFocus());
    // Selecting everything and deleting it clears the old text, so the typed text does not join
    // onto it.
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Delete);
    TypeKeys(text);
}

void SearchScreenTest::PressKey(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

void SearchScreenTest::TypeKeys(const QString& text) {
    for (const QChar c : text) {
        // The focus is looked up anew for each character, because handling one key may move it.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClicks(focus, QString(c));
    }
}

QString SearchScreenTest::EditText(const platform::ComboBox* list) {
    return list && list->lineEdit() ? list->lineEdit()->text() : QString();
}

void SearchScreenTest::ShowArticle(const QString& code, const QString& barcode) {
    m_screen->CodeValue()->SetText(code);
    m_screen->BarcodeValue()->SetText(barcode);
}

void SearchScreenTest::AddToCart(const QString& quantity) {
    // The answer is arranged before the click that brings up the quantity dialog; the shared flag
    // then tells whether the dialog was met.
    const std::shared_ptr<bool> answered = AnswerQuantity(quantity);
    ClickControl(*m_screen, CCartButtons::kIdAddToCart);
    EXPECT_TRUE(*answered) << "no quantity was asked for";
}

void SearchScreenTest::SettleDeletions() {
    // Destroying a window or handling an event can post further deletions, which the next round
    // picks up. The explicit send is needed because processEvents alone may leave deferred
    // deletions waiting.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
