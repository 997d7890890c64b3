#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"

#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;

}  // namespace

CRicercaVeicoliCommercialiDlg::CRicercaVeicoliCommercialiDlg(QWidget* pParent)
    : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaVeicoliCommercialiDlg::~CRicercaVeicoliCommercialiDlg() = default;

const CVehicleScreenProfile& CRicercaVeicoliCommercialiDlg::Profile() {
    static const CVehicleScreenProfile profile = {
        kTemplateId,                                     // template id
        QStringLiteral("VC"),                            // vehicle type
        2035,                                            // title string
        R::Rect(350, 30, 550, 65),                       // title label
        254,                                             // model-sort button
        CVehicleScreenProfile::Countries::AllButSweden,  // country list
        R::Rect(552, 22, 700, 45),                       // maker caption
        R::Rect(90, 295, 350, 322),                      // model value label
        1051, 235,                                       // vehicle picture and its bitmap
        4,                                               // cross-reference owner kind
        4,                                               // drawing owner kind
        QRect(367, 24, 79, 92),                          // maker list (dialog units)
        {QSize(15, 13), QSize(15, 13), QSize(15, 13)},   // sort arrows (dialog units)
        QSize(26, 14),                                   // profile symbol (dialog units)
        false,                                           // Backspace clears to the end
    };
    return profile;
}
