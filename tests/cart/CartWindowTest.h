#pragma once
#include <QString>
#include <memory>
#include <ostream>
#include <vector>

#include "cart/CCarrelloDlg.h"
#include "cart/CCartItem.h"
#include "platform/Dialog.h"
#include "support/CartRun.h"

// A cart window as a screen's open cart makes it, over a shown window that stands for the
// search screen, driven with the mouse and the keyboard.
class CartWindowTest : public CartRun {
protected:
    CartWindowTest();
    ~CartWindowTest() override;

    // Made from the cart file now in the folder, shown unless said otherwise.
    CCarrelloDlg& OpenCart(bool show = true);
    void CloseCartWindow() { m_cart.reset(); }

    // Clicks a cell of the cart grid (scrolled into view first).
    void ClickCell(int row, int column);
    // Types into the quantity of a row as a user does: a click on the cell, the digits (the first
    // opens the editor), then Enter.
    void TypeQuantity(int row, const QString& digits);
    // Presses a key, or types text key by key, into whichever widget has the keyboard focus at
    // each key, as a person's keyboard does.
    static void PressKey(int key);
    static void TypeKeys(const QString& text);
    QString TotalShown() const;

    platform::Dialog m_screen;
    std::unique_ptr<CCarrelloDlg> m_cart;
};
