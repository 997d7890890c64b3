#pragma once
#include <QStringList>
#include <memory>
#include <vector>

#include "details/CPopupOwner.h"
#include "framework/CScrollDialog.h"
#include "search/parts/CBeltDimensionCascade.h"

class CApplicationsGrid;
class CCartButtons;
class CCrossReferenceButton;
class CCorrispondenzeDlg;
class CDetailWindows;
class CGridCtrl;
class CImageButton;
class CLinkLabel;
class CScreenHelper;
class CSearchCommands;

namespace platform {
class ComboBox;
class RadioButton;
}  // namespace platform

// The screen that finds the maker's belts by their dimensions: a belt type (timing, poly-V or
// raw-edge), then a first and a second dimension in two lists that narrow each other, then a
// code and maybe a profile of that pair. It shows the chosen belt's code, profile, dimensions and
// barcode, whether OE references exist, and the vehicles it fits, which lead back to the vehicle
// screens. What the lists hold follows from the cascade; the screen shows it.
class CRicercaCinghiePerDimensione : public CScrollDialog, public CPopupOwner {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 165;
    explicit CRicercaCinghiePerDimensione(QWidget* pParent = nullptr);
    ~CRicercaCinghiePerDimensione() override;

    bool OnInitDialog() override;
    void OnCancel() { reject(); }

    // The radio buttons: the belt type 0 (timing), 1 (poly-V) or 2 (raw-edge).
    void OnBeltType(int nBeltType);
    void OnFirstDimensionChanged();
    void OnFirstDimensionDropDown();
    void OnSecondDimensionChanged();
    void OnCodeChanged();
    void OnProfileChanged();
    void OnCrossReferences();
    void OnPrint();
    void ClosePopup(bool bCrossReference) override;

    // --- What the user sees, for the screen's own tests and the shared pieces.
    const CBeltDimensionCascade& GetCascade() const { return *m_pCascade; }
    platform::ComboBox* GetList(int nId) const;
    platform::RadioButton* GetRadio(int nBeltType) const;
    CLinkLabel* GetFirstCaption() const { return m_pFirstCaption; }
    CLinkLabel* GetSecondCaption() const { return m_pSecondCaption; }
    CLinkLabel* GetCodeValue() const { return m_pCodeValue; }
    CLinkLabel* GetProfileValue() const { return m_pProfileValue; }
    CLinkLabel* GetSizeValue() const { return m_pSizeValue; }
    CLinkLabel* GetBarcodeValue() const { return m_pBarcodeValue; }
    CImageButton* GetCrossReferenceButton() const;
    int GetCrossReferenceBitmap() const;
    CApplicationsGrid* GetApplications() const { return m_pApplications.get(); }
    CGridCtrl* GetGrid() const;
    CCorrispondenzeDlg* GetCrossReferences() const;
    CScreenHelper* GetHelper() const { return m_pHelper.get(); }
    CSearchCommands* GetCommands() const { return m_pCommands.get(); }
    CCartButtons* GetCartButtons() const { return m_pCart.get(); }
    const QStringList& GetHeaderLines() const { return m_headerLines; }

protected:
    void OnSize(SizeType type, int cx, int cy) override { OnSharedSize(type, cx, cy); }
    bool OnKeyDown(Key key) override;

private:
    void CreateTemplateControls();
    void CreateLabels();
    bool CreateButtons();
    void CreateCommands();
    void BindCommands();
    void BindList(int nId, void (CRicercaCinghiePerDimensione::*handler)());

    void Show(CBeltDimensionCascade::Changes changes);
    void ShowList(int nId, const CBeltDimensionCascade::List& list);
    void ShowCaptions();
    void ShowBelt();
    void SetHeaderLines(const QStringList& lines);
    int SelectionOf(int nListId) const;

    // Children of this window, declared before the objects that point into them.
    std::vector<std::unique_ptr<QWidget>> m_templateControls;
    platform::RadioButton* m_radios[3] = {};

    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<CBeltDimensionCascade> m_pCascade;
    std::vector<std::unique_ptr<CLinkLabel>> m_labels;
    CLinkLabel* m_pFirstCaption = nullptr;
    CLinkLabel* m_pSecondCaption = nullptr;
    CLinkLabel* m_pCodeValue = nullptr;
    CLinkLabel* m_pProfileValue = nullptr;
    CLinkLabel* m_pSizeValue = nullptr;
    CLinkLabel* m_pBarcodeValue = nullptr;
    std::unique_ptr<CApplicationsGrid> m_pApplications;
    std::unique_ptr<CCrossReferenceButton> m_pCrossReference;

    std::unique_ptr<CDetailWindows> m_pDetails;
    // Close, Home, Help, Legend, the keys and the list focus; the open-cart and add-to-cart
    // buttons with the cart window.
    std::unique_ptr<CSearchCommands> m_pCommands;
    std::unique_ptr<CCartButtons> m_pCart;

    QStringList m_headerLines;
};
