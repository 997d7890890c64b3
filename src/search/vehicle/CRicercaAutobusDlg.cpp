#include "search/vehicle/CRicercaAutobusDlg.h"

#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;

}  // namespace

CRicercaAutobusDlg::CRicercaAutobusDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaAutobusDlg::~CRicercaAutobusDlg() = default;

const CVehicleScreenProfile& CRicercaAutobusDlg::Profile() {
    static const CVehicleScreenProfile profile = {
        kTemplateId,                                    // template id
        QStringLiteral("AU"),                           // vehicle type
        2032,                                           // title string
        R::Rect(350, 30, 500, 55),                      // title label
        255,                                            // model-sort button
        CVehicleScreenProfile::Countries::None,         // country list
        R::Rect(650, 22, 800, 45),                      // maker caption
        R::Rect(90, 295, 350, 322),                     // model value label
        1048, 251,                                      // vehicle picture and its bitmap
        1,                                              // cross-reference owner kind
        1,                                              // drawing owner kind
        QRect(432, 24, 89, 92),                         // maker list (dialog units)
        {QSize(15, 13), QSize(15, 13), QSize(15, 13)},  // sort arrows (dialog units)
        QSize(25, 11),                                  // profile symbol (dialog units)
        false,                                          // Backspace clears to the end
    };
    return profile;
}
