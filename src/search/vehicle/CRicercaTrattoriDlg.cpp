/*
 * Sets up the tractor search by passing CVehicleSearchDlg a profile with the tractors' own type,
 * title, pictures and window owners.
 */
#include "search/vehicle/CRicercaTrattoriDlg.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"

namespace {

using R = CScreenHelper;

}  // namespace

// The base class receives the settings here, and this class adds no state to them.
CRicercaTrattoriDlg::CRicercaTrattoriDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaTrattoriDlg::~CRicercaTrattoriDlg() = default;

const CVehicleScreenProfile& CRicercaTrattoriDlg::Profile() {
    // Created on first use and the same for each tractor dialog. The positions match those of the
    // scooter profile; what differs is the template, type, title, sort button, picture ids and
    // owner kinds, so a shift in the common layout has to be made in both.
    static const CVehicleScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .strVehicleType = QStringLiteral("T"),
        .nTitleString = CStringIds::kTractors,
        .rcTitle = R::Rect(350, 30, 500, 55),
        .nModelSortButton = 253,
        .countries = CVehicleScreenProfile::Countries::None,
        .rcMakerCaption = R::Rect(650, 22, 800, 45),
        .rcModelValue = R::Rect(90, 295, 350, 322),
        .nVehiclePictureId = 1050,
        .nVehicleBitmap = 232,
        .nCrossReferenceOwnerKind = COwnerKind::kCrossTractors,
        .nDrawingOwnerKind = COwnerKind::kDrawingTractors,
        .rcMakerList = QRect(432, 24, 89, 92),
        .szSortPictures = {QSize(15, 13), QSize(15, 13), QSize(15, 13)},
        .szProfilePicture = QSize(26, 14),
        .bBackspaceClearsToEnd = false,
    };
    return profile;
}
