#include "search/vehicle/CRicercaScooterDlg.h"

#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;

}  // namespace

CRicercaScooterDlg::CRicercaScooterDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaScooterDlg::~CRicercaScooterDlg() = default;

const CVehicleScreenProfile& CRicercaScooterDlg::Profile() {
    static const CVehicleScreenProfile profile = {
        kTemplateId,                                    // template id
        QStringLiteral("M"),                            // vehicle type
        2099,                                           // title string
        R::Rect(350, 30, 500, 55),                      // title label
        344,                                            // model-sort button
        CVehicleScreenProfile::Countries::None,         // country list
        R::Rect(650, 22, 800, 45),                      // maker caption
        R::Rect(90, 295, 350, 322),                     // model value label
        1076, 343,                                      // vehicle picture and its bitmap
        9,                                              // cross-reference owner kind
        7,                                              // drawing owner kind
        QRect(432, 24, 89, 92),                         // maker list (dialog units)
        {QSize(15, 13), QSize(15, 13), QSize(15, 13)},  // sort arrows (dialog units)
        QSize(26, 14),                                  // profile symbol (dialog units)
        false,                                          // Backspace clears to the end
    };
    return profile;
}
