#pragma once
#include <QString>
#include <memory>

#include "StubSearchScreen.h"
#include "support/CartRun.h"

namespace platform {
class ComboBox;
}

// A search screen made of the shared pieces over a copy of the sample catalogue, driven with
// the mouse and the keyboard.
class SearchScreenTest : public CartRun {
protected:
    ~SearchScreenTest() override;

    // Made as the screen loop makes a screen, but left modeless so the test can drive it; shown.
    StubSearchScreen& OpenScreen(StubSearchScreen::Options options = StubSearchScreen::Options());
    void CloseScreen() { m_screen.reset(); }

    // Clicks into a list's edit field, replaces its text by typing, key by key.
    void TypeIntoList(platform::ComboBox* list, const QString& text);
    // Presses a key, or types key by key, into whichever widget has the focus at each key.
    static void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void TypeKeys(const QString& text);
    static QString EditText(const platform::ComboBox* list);
    // What the screen has on show, as its own handlers would leave it.
    void ShowArticle(const QString& code, const QString& barcode);
    // Adds what is on show with a quantity, as a user does: the button, then the quantity dialog.
    void AddToCart(const QString& quantity);
    // Lets deferred deletions of windows happen.
    static void SettleDeletions();

    std::unique_ptr<StubSearchScreen> m_screen;
};
