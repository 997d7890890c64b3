#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "search/common/CCodeScreenProfile.h"
#include "search/common/CCrossReferenceButton.h"
#include "search/common/CSearchScreen.h"

class CApplicationsGrid;
class CCodeScreenExtras;
class CGridCtrl;
class CImageButton;

namespace platform {
class RadioButton;
}  // namespace platform

// The screen that finds one of the maker's parts by its code, by another maker's reference or
// by its EAN, fixed to one of the three ways for its life: the chosen entry of the code list is
// resolved to the maker's code, whose values, OE references, drawing and applications are shown;
// the applications lead back to the vehicle screens. A code handed over by a vehicle screen is
// preselected with the vehicle's row painted yellow. What differs between the screens is the
// profile.
class CCodeSearchDlg : public CSearchScreen {
    Q_OBJECT

public:
    enum Mode { kByCode = 0, kByReference = 1, kByBarcode = 2 };
    enum Bitmap {
        kOeBitmap = CCrossReferenceButton::kOeBitmap,
        kNoOeBitmap = CCrossReferenceButton::kNoOeBitmap,
        kDrawingBitmap = 260,
        kNoDrawingBitmap = 264,
    };

    CCodeSearchDlg(const CCodeScreenProfile& profile, QWidget* pParent);
    ~CCodeSearchDlg() override;

    const CCodeScreenProfile& GetProfile() const { return m_profile; }

    // One of the modes of CSearchRequest; any other text leaves the mode by code.
    void SetSearchMode(const QString& mode);
    // The code to preselect ("" for none) and the vehicle row to highlight; the note only
    // counts on screens that compare it.
    void SetSelection(const QString& code, const QString& model, const QString& year, const QString& function,
                      const QString& note = QString());

    bool OnInitDialog() override;

    // The list that shows the codes of the current choice: the belt-size list or the code list.
    int ShowCodeCombo();
    // Resolves the entry selected in a list and shows that part; nothing resolved, nothing shown.
    void ShowSelectedCode(int nComboId);
    void OnChoice(int nChoice);
    void OnMakerChanged();
    void OnCrossReferences();
    void OnDrawing();
    void OnPrint() override;
    using CSearchScreen::ClosePopup;
    void ClosePopup(bool bCrossReference, int nZoomIndex) override;

    // --- What the user sees, for the screen's own tests and the shared pieces.
    int GetSearchMode() const { return m_nSearchMode; }
    int GetChoice() const { return m_nChoice; }
    QString GetCode() const { return m_strCode; }
    bool IsPreselected() const;
    platform::RadioButton* GetRadio(int nIndex) const;
    CLinkLabel* GetLabel(int nId) const;
    CLinkLabel* GetCodeValue() const { return m_pCodeValue; }
    CLinkLabel* GetValueLabel(CCodeScreenProfile::Value value) const;
    CImageButton* GetCrossReferenceButton() const { return m_pCrossReference->GetButton(); }
    CImageButton* GetDrawingButton() const { return m_pBtnDrawing.get(); }
    int GetCrossReferenceBitmap() const { return m_pCrossReference->GetBitmap(); }
    int GetDrawingBitmap() const { return m_nDrawingBitmap; }
    CApplicationsGrid* GetApplications() const { return m_pApplications.get(); }
    CCodeScreenExtras* GetExtras() const { return m_pExtras.get(); }
    CGridCtrl* GetGrid() const;
    const QStringList& GetHeaderLines() const { return m_headerLines; }

private:
    struct ShownValue {
        CCodeScreenProfile::ValueLabel place;
        CLinkLabel* pLabel;
    };

    void CreateLabels();
    bool CreateButtons();
    void CreateCommands();
    void BindCommands();
    void ShowModeControls();
    void FillChoiceLists(int nChoice);
    void FillMakerReferences();
    void Preselect();
    void SelectInList(int nListId, const QString& code, int& nFound);

    QStringList ChoiceTypes() const;
    QStringList ReferenceTypes() const;
    QString BarcodeSuffix() const;
    CCodeScreenProfile::References ChoiceReferences() const;
    QString SelectedText(int nComboId) const;
    QString Resolve(const QString& text) const;
    QString Lookup(const QString& sql) const;
    void ShowCode(const QString& code, const QString& chosenText);
    void ShowNothing();
    QString ValueOf(CCodeScreenProfile::Value value, const QString& code, const QString& chosenText) const;
    QString ApplicationsQuery(const QString& code, const QString& chosenText) const;
    void ShowOeFlag(bool bOn);
    void ShowDrawingFlag(bool bOn);
    bool HasDrawing(const QString& code) const;
    void SetHeaderLines();
    void CloseDetailWindows() override;

    const CCodeScreenProfile m_profile;

    platform::RadioButton* m_radios[3] = {};
    CLinkLabel* m_pCodeValue = nullptr;
    std::vector<ShownValue> m_values;
    std::unique_ptr<CApplicationsGrid> m_pApplications;
    std::unique_ptr<CCrossReferenceButton> m_pCrossReference;
    std::unique_ptr<CImageButton> m_pBtnDrawing;
    std::unique_ptr<CCodeScreenExtras> m_pExtras;

    int m_nSearchMode = kByCode;
    int m_nChoice = 0;
    QString m_strCode;
    QString m_strSelModel, m_strSelYear, m_strSelFunction, m_strSelNote;
    int m_nDrawingBitmap = kNoDrawingBitmap;
    QStringList m_headerLines;
};
