#include "search/vehicle/CRicercaTrattoriDlg.h"

#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;

}  // namespace

CRicercaTrattoriDlg::CRicercaTrattoriDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaTrattoriDlg::~CRicercaTrattoriDlg() = default;

const CVehicleScreenProfile& CRicercaTrattoriDlg::Profile() {
    static const CVehicleScreenProfile profile = {
        kTemplateId,                                    // template id
        QStringLiteral("T"),                            // vehicle type
        2034,                                           // title string
        R::Rect(350, 30, 500, 55),                      // title label
        253,                                            // model-sort button
        CVehicleScreenProfile::Countries::None,         // country list
        R::Rect(650, 22, 800, 45),                      // maker caption
        R::Rect(90, 295, 350, 322),                     // model value label
        1050, 232,                                      // vehicle picture and its bitmap
        3,                                              // cross-reference owner kind
        3,                                              // drawing owner kind
        QRect(432, 24, 89, 92),                         // maker list (dialog units)
        {QSize(15, 13), QSize(15, 13), QSize(15, 13)},  // sort arrows (dialog units)
        QSize(26, 14),                                  // profile symbol (dialog units)
        false,                                          // Backspace clears to the end
    };
    return profile;
}
