#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "platform/DeferredDelete.h"

class CCarrelloDlg;
class CCartItem;
class CGridCtrl;
class CImageButton;
class CLinkLabel;
class CQuantitaDlg;
class CScreenHelper;

namespace platform {
class Dialog;
}

// The two cart buttons every search screen has, open cart (257) and add to cart (258), with the
// screen's cart window. Both first make sure that the user's business data were asked for in this
// run. Add to cart asks for a quantity of the part or kit on show and puts it into the cart
// window when that is shown, else appends it to the cart file, so the file is the cart whenever
// no window shows it. What is on show is the screen's own: the profile's article source says.
//
// The screen owns one of these; it goes with the screen, and the cart window with it, written to
// the cart file first when shown.
class CCartButtons {
public:
    enum CommandId { kIdOpenCart = 257, kIdAddToCart = 258 };
    static constexpr unsigned kNothingSelectedId = 2087;  // "No item has been selected"
    // "The trolley is full: this item was not added. ..."
    static constexpr unsigned kCartFullId = 2106;
    // The reason under "The file %s could not be written.": "It cannot be read, so this item ..."
    static constexpr unsigned kCartUnreadableId = 2107;

    // The part or kit on show; an empty code means nothing is on show.
    struct Article {
        QString m_strCode;
        QString m_strBarcode;
    };
    using ArticleSource = std::function<Article()>;

    CCartButtons(platform::Dialog* pScreen, ArticleSource source);
    ~CCartButtons();
    CCartButtons(const CCartButtons&) = delete;
    CCartButtons& operator=(const CCartButtons&) = delete;

    // Places the two buttons from the layout file through the screen's helper and binds them;
    // false after a layout error.
    bool CreateButtons(CScreenHelper& helper);

    void OnAddToCart();
    void OnOpenCart();
    // Leaving the screen (Home, a jump, its end): the cart window closes, writing the cart file
    // when it is shown, and is deleted.
    void DisposeCart();

    CCarrelloDlg* GetCart() const { return m_pCarrello.get(); }
    CQuantitaDlg* GetQuantityDialog() const { return m_pQuantita.get(); }
    CImageButton* GetOpenButton() const { return m_pBtnOpenCart.get(); }
    CImageButton* GetAddButton() const { return m_pBtnAddToCart.get(); }

    // The article sources of the screens. The vehicle screens: the selected row of the parts
    // grid (the last one when several are), code and barcode from two of its columns.
    static Article SelectedRowArticle(const CGridCtrl* pGrid, int nCodeColumn, int nBarcodeColumn);
    // The part and kit screens: the texts of their code and barcode labels.
    static Article LabelArticle(const CLinkLabel* pCode, const CLinkLabel* pBarcode);

private:
    // The screen's caption beside a button ("Trolley", "Add to the trolley") presses it too.
    void PressedByCaption(unsigned captionId, CImageButton* button) const;
    static void CheckUserData();
    void MakeCart();
    // The quantity the user chose for the code; false when the dialog was cancelled.
    bool AskQuantity(const QString& code, QString& quantity);
    static bool AppendToCartFile(const CCartItem& item);
    static void ShowRefusal(const QString& text);

    platform::Dialog* m_pScreen;
    ArticleSource m_source;
    std::unique_ptr<CImageButton> m_pBtnOpenCart, m_pBtnAddToCart;
    std::unique_ptr<CQuantitaDlg> m_pQuantita;
    platform::DeferredPtr<CCarrelloDlg> m_pCarrello;
};
