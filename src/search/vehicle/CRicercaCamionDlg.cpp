#include "search/vehicle/CRicercaCamionDlg.h"

#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;

}  // namespace

CRicercaCamionDlg::CRicercaCamionDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaCamionDlg::~CRicercaCamionDlg() = default;

const CVehicleScreenProfile& CRicercaCamionDlg::Profile() {
    static const CVehicleScreenProfile profile = {
        kTemplateId,                                    // template id
        QStringLiteral("C"),                            // vehicle type
        2033,                                           // title string
        R::Rect(350, 30, 500, 55),                      // title label
        252,                                            // model-sort button
        CVehicleScreenProfile::Countries::None,         // country list
        R::Rect(650, 22, 800, 45),                      // maker caption
        R::Rect(105, 295, 350, 322),                    // model value label
        1049, 233,                                      // vehicle picture and its bitmap
        2,                                              // cross-reference owner kind
        2,                                              // drawing owner kind
        QRect(432, 24, 89, 92),                         // maker list (dialog units)
        {QSize(15, 13), QSize(15, 13), QSize(15, 13)},  // sort arrows (dialog units)
        QSize(26, 14),                                  // profile symbol (dialog units)
        false,                                          // Backspace clears to the end
    };
    return profile;
}
