/*
 * Sets up the car search through a fixed profile given to CVehicleSearchDlg, which runs the screen
 * from it.
 */
#include "search/vehicle/CRicercaAutomobiliDlg.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"

namespace {

using R = CScreenHelper;

}  // namespace

// Passes the base class a reference to a static object, so nothing has to be kept in this class.
CRicercaAutomobiliDlg::CRicercaAutomobiliDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaAutomobiliDlg::~CRicercaAutomobiliDlg() = default;

const CVehicleScreenProfile& CRicercaAutomobiliDlg::Profile() {
    // Unlike the bus, truck, scooter and tractor profiles, this one takes Countries::All, sets
    // both vehicle picture fields to 0 and lets Backspace clear to the end. Its maker list is also
    // narrower, 79 pixels from x 367.
    static const CVehicleScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .strVehicleType = QStringLiteral("A"),
        .nTitleString = CStringIds::kCars,
        .rcTitle = R::Rect(350, 30, 500, 55),
        .nModelSortButton = 256,
        .countries = CVehicleScreenProfile::Countries::All,
        .rcMakerCaption = R::Rect(552, 22, 700, 45),
        .rcModelValue = R::Rect(90, 295, 350, 322),
        .nVehiclePictureId = 0,
        .nVehicleBitmap = 0,
        .nCrossReferenceOwnerKind = COwnerKind::kCrossCars,
        .nDrawingOwnerKind = COwnerKind::kDrawingCars,
        .rcMakerList = QRect(367, 24, 79, 92),
        .szSortPictures = {QSize(14, 11), QSize(15, 13), QSize(19, 16)},
        .szProfilePicture = QSize(26, 14),
        .bBackspaceClearsToEnd = true,
    };
    return profile;
}
