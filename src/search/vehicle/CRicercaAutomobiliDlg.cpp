#include "search/vehicle/CRicercaAutomobiliDlg.h"

#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;

}  // namespace

CRicercaAutomobiliDlg::CRicercaAutomobiliDlg(QWidget* pParent) : CVehicleSearchDlg(Profile(), pParent) {}

CRicercaAutomobiliDlg::~CRicercaAutomobiliDlg() = default;

const CVehicleScreenProfile& CRicercaAutomobiliDlg::Profile() {
    static const CVehicleScreenProfile profile = {
        kTemplateId,                                    // template id
        QStringLiteral("A"),                            // vehicle type
        2031,                                           // title string
        R::Rect(350, 30, 500, 55),                      // title label
        256,                                            // model-sort button
        CVehicleScreenProfile::Countries::All,          // country list
        R::Rect(552, 22, 700, 45),                      // maker caption
        R::Rect(90, 295, 350, 322),                     // model value label
        0, 0,                                           // vehicle picture and its bitmap
        0,                                              // cross-reference owner kind
        0,                                              // drawing owner kind
        QRect(367, 24, 79, 92),                         // maker list (dialog units)
        {QSize(14, 11), QSize(15, 13), QSize(19, 16)},  // sort arrows (dialog units)
        QSize(26, 14),                                  // profile symbol (dialog units)
        true,                                           // Backspace clears to the end
    };
    return profile;
}
