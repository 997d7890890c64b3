#pragma once
#include <QRect>
#include <QString>
#include <vector>

#include "framework/CLabelPlace.h"
#include "framework/CScrollDialog.h"
#include "framework/CStringIds.h"
#include "platform/ColorRef.h"
#include "platform/DialogTemplate.h"
#include "search/vehicle/CVehicleScreenProfile.h"

// Where everything of a vehicle screen goes: the template controls, the labels, the buttons and
// the grids, and which template controls move at another resolution.
class CVehicleScreenLayout {
public:
    enum ControlId {
        kMakerList = 1008,
        kCountryList = 1009,
        kVehicleGrid = 1012,
        kPartsGrid = 1013,
        kSortModelPicture = 1016,
        kSortEnginePicture = 1017,
        kSortYearPicture = 1018,
        kSortEngineButton = 245,
        kSortYearButton = 246,
        kModelValue = 109,
        kEngineValue = 110,
        kYearValue = 111,
    };
    enum StringId {
        kMakerCaptionString = 2004,
        kCountryCaptionString = 2005,
        kSortTooltipString = 2036,
        kOpenCartString = CStringIds::kTrolley,
        kAddToCartString = CStringIds::kAddToTrolley,
    };

    using Label = CLabelPlace;

    struct Button {
        const char* szLayoutKey;
        int nId;
        int nTooltip;
    };

    static platform::DialogTemplate Template(const CVehicleScreenProfile& profile);
    static std::vector<Label> Labels(const CVehicleScreenProfile& profile);
    // The model, engine and year sort buttons.
    static std::vector<Button> SortButtons(const CVehicleScreenProfile& profile);
    static std::vector<CScrollDialog::RescaleItem> RescaleItems(const CVehicleScreenProfile& profile);

    static QRect VehicleGridRect();
    static QRect PartsGridRect();
};
