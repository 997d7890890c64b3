/*
 * Sets up the bus search by handing CVehicleSearchDlg a fixed profile of vehicle type, ids and
 * positions; the base class does the searching.
 */
#include "search/vehicle/CRicercaAutobusDlg.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"

namespace {

using R = CScreenHelper;

}  // namespace

// The profile is a function-local static, so it is complete before the base class receives it.
CRicercaAutobusDlg::CRicercaAutobusDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaAutobusDlg::~CRicercaAutobusDlg() = default;

const CVehicleScreenProfile& CRicercaAutobusDlg::Profile() {
    // Made once and shared by each bus dialog. The type "AU" sets buses apart, and the profile
    // picture is 25 by 11 here, not 26 by 14 as for the other vehicles.
    static const CVehicleScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .strVehicleType = QStringLiteral("AU"),
        .nTitleString = CStringIds::kBuses,
        .rcTitle = R::Rect(350, 30, 500, 55),
        .nModelSortButton = 255,
        .countries = CVehicleScreenProfile::Countries::None,
        .rcMakerCaption = R::Rect(650, 22, 800, 45),
        .rcModelValue = R::Rect(90, 295, 350, 322),
        .nVehiclePictureId = 1048,
        .nVehicleBitmap = 251,
        .nCrossReferenceOwnerKind = COwnerKind::kCrossBuses,
        .nDrawingOwnerKind = COwnerKind::kDrawingBuses,
        .rcMakerList = QRect(432, 24, 89, 92),
        .szSortPictures = {QSize(15, 13), QSize(15, 13), QSize(15, 13)},
        .szProfilePicture = QSize(25, 11),
        .bBackspaceClearsToEnd = false,
    };
    return profile;
}
