#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DeferredDelete.h"
#include "platform/FontDescription.h"
#include "search/common/CSearchScreen.h"
#include "search/queries/CVehicleQueries.h"
#include "search/vehicle/CPartsGridAction.h"
#include "search/vehicle/CVehicleScreenProfile.h"

class CGridCtrl;
class CImageButton;

namespace platform {
class ImageList;
class PictureView;
}  // namespace platform

// The screen of one vehicle category, shared by all six: the maker list (and for cars and light
// commercial vehicles the country list) fills the vehicle grid with the maker's models, engines
// and years; a vehicle row fills the parts grid with every part fitted to that vehicle, whose
// cells open cross references and drawings or lead to the part and kit screens. A vehicle handed
// over by another screen is restored with its row painted yellow. What differs between the
// categories is the profile.
class CVehicleSearchDlg : public CSearchScreen {
    Q_OBJECT

public:
    enum { kSortAscendingBitmap = 190, kSortDescendingBitmap = 191, kGridIcons = 150 };

    CVehicleSearchDlg(const CVehicleScreenProfile& profile, QWidget* pParent);
    ~CVehicleSearchDlg() override;

    const CVehicleScreenProfile& GetProfile() const { return m_profile; }

    // The vehicle (Veicolo.ID) to restore when the screen opens; "" for none.
    void SetVehicleID(const QString& id) { m_strVehicleID = id; }

    bool OnInitDialog() override;

    void OnMakerChanged();
    void OnCountryChanged();
    void HighlightPreselectedRow();
    QString GetCountryColumn() const;
    QString GetItalianCountryName(const QString& country);

    void OnVehicleGridClick(int nRow, int nColumn);
    void OnPartsGridClick(int nRow, int nColumn);

    void OnPrint() override;
    void SetPrintHeaders();
    void OnSortByModel();
    void OnSortByEngine();
    void OnSortByYear();

    // --- What the user sees, for the screen's own tests and the shared pieces.
    platform::ComboBox* GetMakerList() const { return m_pMakerList; }
    platform::ComboBox* GetCountryList() const { return m_pCountryList; }
    CGridCtrl* GetVehicleGrid() const { return m_pVehicleGrid.get(); }
    CGridCtrl* GetPartsGrid() const { return m_pPartsGrid.get(); }
    CLinkLabel* GetModelValue() const { return m_pModelValue; }
    CLinkLabel* GetEngineValue() const { return m_pEngineValue; }
    CLinkLabel* GetYearValue() const { return m_pYearValue; }
    CLinkLabel* GetTitle() const { return m_pTitle; }
    CImageButton* GetSortButton(int nColumn) const;
    // The arrow shown beside a column of the vehicle grid: 190, 191, or 0 for none.
    int GetSortArrow(int nColumn) const;
    const QStringList& GetVehicleHeaderLines() const { return m_vehicleHeaderLines; }
    const QStringList& GetPartsHeaderLines() const { return m_partsHeaderLines; }

private:
    void DoDataExchange();
    void CreateLabels();
    void CreateButtons();
    void CreateGrids();
    std::unique_ptr<CGridCtrl> MakeGrid(const QRect& rect, int nId, const QStringList& captions);
    void CreateCommands();
    void BindCommands();
    void FillCountries();
    void SelectFirstVehicleRow();
    void Restore();

    void FillVehicleGrid();
    void FillPartsGrid(const QString& vehicleQuery);
    void UnderlineKitCodes();
    void EmptyPartsGrid();
    void ClearValueLabels();
    void ShowValueLabels(const QString& model, const QString& engine, const QString& year);
    void ResetSortArrows();
    void ShowSortArrow(int nColumn, int nBitmap);
    void SortVehicleGrid(int nColumn);
    void AskAndPrint(CGridCtrl& grid, int nQuestion);

    CVehicleQueries::VehicleRow CurrentVehicleRow() const;
    QStringList PartsRowTexts(int nRow) const;
    void ShowPartCrossReferences(const QString& code);
    void ShowKitCrossReferences(const QString& kitCode);
    void KeepCrossReferencesBeside(int nRow, int nColumn);
    void ShowCrossReferences(const QString& partCode, const QString& vehicleId, const QString& kitCode);
    void ShowDrawing(const QString& code);
    void Jump(const CPartsGridAction& action, const QStringList& row);

    const CVehicleScreenProfile m_profile;

    platform::ComboBox* m_pMakerList = nullptr;
    platform::ComboBox* m_pCountryList = nullptr;
    platform::PictureView* m_stSortModel = nullptr;
    platform::PictureView* m_stSortEngine = nullptr;
    platform::PictureView* m_stSortYear = nullptr;

    std::optional<std::vector<unsigned char>> m_pPartFlags;
    QString m_strMaker;
    QString m_strCountry;
    QString m_strModel, m_strEngine, m_strYear;
    QString m_strVehicleID;
    QString m_strSelModel, m_strSelEngine, m_strSelYear;

    std::unique_ptr<CImageButton> m_pBtnSortModel, m_pBtnSortEngine, m_pBtnSortYear;
    CLinkLabel* m_pTitle = nullptr;
    CLinkLabel* m_pMakerCaption = nullptr;
    CLinkLabel* m_pCountryCaption = nullptr;
    CLinkLabel* m_pModelValue = nullptr;
    CLinkLabel* m_pEngineValue = nullptr;
    CLinkLabel* m_pYearValue = nullptr;
    std::unique_ptr<platform::ImageList> m_pImageList;
    std::unique_ptr<CGridCtrl> m_pVehicleGrid;
    std::unique_ptr<CGridCtrl> m_pPartsGrid;

    bool m_bSortAscending = true;
    bool m_bPreselected = false;
    int m_sortArrows[3] = {0, 0, 0};
    platform::FontDescription m_buttonFont;
    QStringList m_vehicleHeaderLines;
    QStringList m_partsHeaderLines;
};
