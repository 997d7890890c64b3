#pragma once
#include <QStringList>
#include <memory>

#include "search/common/CSearchScreen.h"
#include "search/queries/CBeltDimensionCascade.h"

class CApplicationsGrid;
class CCrossReferenceButton;
class CGridCtrl;
class CImageButton;

namespace platform {
class RadioButton;
}  // namespace platform

// The screen that finds the maker's belts by their dimensions: a belt type (timing, poly-V or
// raw-edge), then a first and a second dimension in two lists that narrow each other, then a
// code and maybe a profile of that pair. It shows the chosen belt's code, profile, dimensions and
// barcode, whether OE references exist, and the vehicles it fits, which lead back to the vehicle
// screens. What the lists hold follows from the cascade; the screen shows it.
class CRicercaCinghiePerDimensione : public CSearchScreen {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 165;
    explicit CRicercaCinghiePerDimensione(QWidget* pParent = nullptr);
    ~CRicercaCinghiePerDimensione() override;

    bool OnInitDialog() override;

    // The radio buttons: the belt type 0 (timing), 1 (poly-V) or 2 (raw-edge).
    void OnBeltType(int nBeltType);
    void OnFirstDimensionChanged();
    void OnFirstDimensionDropDown();
    void OnSecondDimensionChanged();
    void OnCodeChanged();
    void OnProfileChanged();
    void OnCrossReferences();
    void OnPrint() override;

    // --- What the user sees, for the screen's own tests and the shared pieces.
    const CBeltDimensionCascade& GetCascade() const { return *m_pCascade; }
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
    const QStringList& GetHeaderLines() const { return m_headerLines; }

private:
    void CreateLabels();
    bool CreateButtons();
    void CreateCommands();
    void BindCommands();

    void Show(CBeltDimensionCascade::Changes changes);
    void ShowList(int nId, const CBeltDimensionCascade::List& list);
    void ShowCaptions();
    void ShowBelt();
    void SetHeaderLines(const QStringList& lines);
    int SelectionOf(int nListId) const;

    platform::RadioButton* m_radios[3] = {};
    std::unique_ptr<CBeltDimensionCascade> m_pCascade;
    CLinkLabel* m_pFirstCaption = nullptr;
    CLinkLabel* m_pSecondCaption = nullptr;
    CLinkLabel* m_pCodeValue = nullptr;
    CLinkLabel* m_pProfileValue = nullptr;
    CLinkLabel* m_pSizeValue = nullptr;
    CLinkLabel* m_pBarcodeValue = nullptr;
    std::unique_ptr<CApplicationsGrid> m_pApplications;
    std::unique_ptr<CCrossReferenceButton> m_pCrossReference;

    QStringList m_headerLines;
};
