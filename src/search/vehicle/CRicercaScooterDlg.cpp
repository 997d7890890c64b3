/*
 * Sets up the scooter search as data alone: one profile that CVehicleSearchDlg takes and acts on.
 */
#include "search/vehicle/CRicercaScooterDlg.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"

namespace {

using R = CScreenHelper;

}  // namespace

// The base class gets the finished profile, since the static is filled in before Profile()
// returns.
CRicercaScooterDlg::CRicercaScooterDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaScooterDlg::~CRicercaScooterDlg() = default;

const CVehicleScreenProfile& CRicercaScooterDlg::Profile() {
    // Lives until the program ends, so a reference to it does not go stale. The designated fields
    // must keep their declaration order. The maker list is a QRect of width 89 and so covers x 432
    // to 520.
    static const CVehicleScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .strVehicleType = QStringLiteral("M"),
        .nTitleString = CStringIds::kScooters,
        .rcTitle = R::Rect(350, 30, 500, 55),
        .nModelSortButton = 344,
        .countries = CVehicleScreenProfile::Countries::None,
        .rcMakerCaption = R::Rect(650, 22, 800, 45),
        .rcModelValue = R::Rect(90, 295, 350, 322),
        .nVehiclePictureId = 1076,
        .nVehicleBitmap = 343,
        .nCrossReferenceOwnerKind = COwnerKind::kCrossScooters,
        .nDrawingOwnerKind = COwnerKind::kDrawingScooters,
        .rcMakerList = QRect(432, 24, 89, 92),
        .szSortPictures = {QSize(15, 13), QSize(15, 13), QSize(15, 13)},
        .szProfilePicture = QSize(26, 14),
        .bBackspaceClearsToEnd = false,
    };
    return profile;
}
