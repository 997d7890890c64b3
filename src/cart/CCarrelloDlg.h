#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "cart/CCartItem.h"
#include "cart/CCartTotal.h"
#include "platform/Dialog.h"

class CGridCtrl;
class CImageButton;
class CLinkLabel;
class CScreenHelper;

namespace platform {
class PictureView;
}

// The cart window: the user's order list of code, barcode and quantity with its total. A search
// screen makes it on demand, keeps it shown or hidden and deletes it when it leaves. It loads the
// cart file when it is made and writes it back when it is closed while shown; a hidden window
// never writes, since add-to-cart then writes to the file itself. From here the user edits
// quantities (digits only), removes lines, prints the cart with the business data in the page
// header and exports it to "carrello.txt", which opens in the desktop's text editor.
//
// Every write replaces its file whole; a write that fails says so in a "Warning" box and leaves
// the old file as it was.
class CCarrelloDlg : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 221;
    static constexpr int kGridId = 2056;
    static constexpr int kTotalValueId = 118;
    enum CommandId { kIdPrint = 269, kIdRemove = 259, kIdClose = 272, kIdExport = 298 };
    enum Column { kColCode = 0, kColBarcode = 1, kColQuantity = 2 };

    explicit CCarrelloDlg(QWidget* pParent = nullptr);
    ~CCarrelloDlg() override;

    // Appends a line to the grid; the file is not touched. Lines are never merged.
    void AddItem(const QString& code, const QString& barcode, const QString& quantity);
    // The window's close: a shown window first writes the cart file, then hides. When that write
    // fails the window stays as it is, so the cart on show is not lost; false then.
    bool OnClose();
    // Writes the grid to the cart file; false (after the warning) when the file was not replaced.
    bool SaveCart();
    // Fills the grid from the cart file, in place of what it showed.
    void LoadCart();
    // The process is ending with no way left to show or close a window (the display is gone):
    // every cart window that is shown writes the cart file, quietly, as its close would.
    static void SaveShownCarts();

    void OnPrint();
    void OnRemoveItem();
    void OnCloseButton() { OnClose(); }
    void OnExport();
    void OnGridEndLabelEdit(int nRow, int nCol);

    // The lines as the grid holds them, in order.
    std::vector<CCartItem> GetItems() const;
    const CCartTotal& GetTotal() const { return m_nTotal; }
    CGridCtrl* GetGrid() const { return m_pGrid.get(); }
    CLinkLabel* GetTotalLabel() const { return m_pTotalValue.get(); }

    // The message of a file that could not be replaced.
    // "The file %s could not be written.", then the system's reason on a line of its own.
    static const unsigned kWriteErrorTextId = 2102;
    static QString WriteErrorMessage(const QString& fileName, const QString& error);
    // "The cart was exported to %s, but no program could be started to open the file."
    static const unsigned kNoEditorTextId = 2104;

protected:
    void OnInit() override;
    bool OnKeyDown(Key key) override;
    void OnCloseRequest() override { OnClose(); }

private:
    void CreatePictures();
    void CreateLabels();
    bool CreateButtons();
    void CreateGrid();
    void AppendRow(const CCartItem& item);
    void FillRow(int row, CCartItem item);
    // Ends an edit of a quantity that is under way, keeping what the user typed.
    void CommitQuantityEdit();
    void ShowTotal();
    static void ShowWarning(const QString& text);

    // Children of this window; they go before the window itself.
    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<platform::PictureView> m_pTopBand, m_pBottomBand, m_pEmblem;
    std::unique_ptr<CLinkLabel> m_pTitle, m_pTotalCaption, m_pTotalValue, m_pCodeCaption, m_pQuantityCaption;
    std::unique_ptr<CImageButton> m_pBtnPrint, m_pBtnRemove, m_pBtnClose, m_pBtnExport;
    std::unique_ptr<CGridCtrl> m_pGrid;

    // The sum of the quantities; kept exact, as a quantity may be any run of digits.
    CCartTotal m_nTotal;
};
