/*
 * Sets up the truck search by giving CVehicleSearchDlg the profile of ids, texts and positions
 * that it works from.
 */
#include "search/vehicle/CRicercaCamionDlg.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"

namespace {

using R = CScreenHelper;

}  // namespace

// Profile() touches no member of this object, so calling it ahead of the base constructor is
// allowed.
CRicercaCamionDlg::CRicercaCamionDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaCamionDlg::~CRicercaCamionDlg() = default;

const CVehicleScreenProfile& CRicercaCamionDlg::Profile() {
    // Initialized on the first call only, then reused. The type "C" stands for trucks, and
    // rcModelValue starts at x 105 where the other vehicle profiles have 90.
    static const CVehicleScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .strVehicleType = QStringLiteral("C"),
        .nTitleString = CStringIds::kTrucks,
        .rcTitle = R::Rect(350, 30, 500, 55),
        .nModelSortButton = 252,
        .countries = CVehicleScreenProfile::Countries::None,
        .rcMakerCaption = R::Rect(650, 22, 800, 45),
        .rcModelValue = R::Rect(105, 295, 350, 322),
        .nVehiclePictureId = 1049,
        .nVehicleBitmap = 233,
        .nCrossReferenceOwnerKind = COwnerKind::kCrossTrucks,
        .nDrawingOwnerKind = COwnerKind::kDrawingTrucks,
        .rcMakerList = QRect(432, 24, 89, 92),
        .szSortPictures = {QSize(15, 13), QSize(15, 13), QSize(15, 13)},
        .szProfilePicture = QSize(26, 14),
        .bBackspaceClearsToEnd = false,
    };
    return profile;
}
