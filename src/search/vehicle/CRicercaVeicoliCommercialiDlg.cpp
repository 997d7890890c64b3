/*
 * Supplies the data that turns the shared vehicle search dialog into the light commercial screen;
 * the constructor hands the profile to the base class, which does the work.
 */
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"

namespace {

using R = CScreenHelper;

}  // namespace

// Profile() runs before the base class is constructed, which works because it is static and
// touches no member.
CRicercaVeicoliCommercialiDlg::CRicercaVeicoliCommercialiDlg(QWidget* pParent)
    : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaVeicoliCommercialiDlg::~CRicercaVeicoliCommercialiDlg() = default;

const CVehicleScreenProfile& CRicercaVeicoliCommercialiDlg::Profile() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The maker list starts at 367 and is 79 wide, so it ends at 446, left of the country
    // list at 463.
    static const CVehicleScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .strVehicleType = QStringLiteral("VC"),
        .nTitleString = CStringIds::kLightCommercial,
        .rcTitle = R::Rect(350, 30, 550, 65),
        .nModelSortButton = 254,
        .countries = CVehicleScreenProfile::Countries::AllButSweden,
        .rcMakerCaption = R::Rect(552, 22, 700, 45),
        .rcModelValue = R::Rect(90, 295, 350, 322),
        .nVehiclePictureId = 1051,
        .nVehicleBitmap = 235,
        .nCrossReferenceOwnerKind = COwnerKind::kCrossLightCommercial,
        .nDrawingOwnerKind = COwnerKind::kDrawingLightCommercial,
        .rcMakerList = QRect(367, 24, 79, 92),
        .szSortPictures = {QSize(15, 13), QSize(15, 13), QSize(15, 13)},
        .szProfilePicture = QSize(26, 14),
        .bBackspaceClearsToEnd = false,
    };
    return profile;
}
