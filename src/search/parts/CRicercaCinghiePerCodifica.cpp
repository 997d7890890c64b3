/*
 * Supplies the belt variant of the code search screen purely as data: the constructor passes one
 * profile to CCodeSearchDlg, which does the searching and showing. A change to what this screen
 * offers is made in the profile, not in overridden methods.
 */
#include "search/parts/CRicercaCinghiePerCodifica.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;
using P = CCodeScreenProfile;

}  // namespace

// Profile can be called here, before the base exists, because it is static and touches no member;
// the base stores the result in its own m_profile.
CRicercaCinghiePerCodifica::CRicercaCinghiePerCodifica(QWidget* pParent) : CCodeSearchDlg(Profile(), pParent) {}

CRicercaCinghiePerCodifica::~CRicercaCinghiePerCodifica() = default;

const CCodeScreenProfile& CRicercaCinghiePerCodifica::Profile() {
    // Built once, on the first call, and shared by later ones. The two type lists differ in order:
    // typeChoices[1] is PV while partTypes[1] is RE, so an index into one must not be used on the
    // other. The Profile and Size values both carry the number 120, and only the Value enumerator
    // tells them apart. With bDrawing false, the drawing's owner kind and caption rectangle stay 0
    // and empty.
    static const CCodeScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .nTitleString = 2024,  // "Belt"
        .rcTitle = R::Rect(480, 29, 620, 65),
        .partTypes = {QStringLiteral("TB"), QStringLiteral("RE"), QStringLiteral("PV")},
        .typeChoices = {{QStringLiteral("TB"), 2043, R::Rect(360, 15, 470, 30)},
                        {QStringLiteral("PV"), 2044, R::Rect(360, 34, 470, 50)},
                        {QStringLiteral("RE"), 2045, R::Rect(360, 52, 580, 69)}},
        .referenceChoices = {{P::References::Competitor, 2073, R::Rect(360, 15, 520, 30)},
                             {P::References::OriginalEquipment, 2074, R::Rect(360, 34, 520, 50)}},
        .nCodeList = 1019,
        .nBeltSizeList = 1020,
        .strBeltSizeType = QStringLiteral("PV"),
        .rcCodeList = QRect(453, 29, 97, 80),
        .nValueStrip = 274,
        .bSizeSymbols = true,
        .rcCodeCaption = R::Rect(165, 98, 218, 115),
        .bCodeCaptionEllipsis = true,
        .nCodeValueId = 116,
        .rcCodeValue = R::Rect(220, 96, 360, 115),
        .values = {{P::Value::Profile, 120, R::Rect(348, 96, 470, 115), false, 2093},
                   {P::Value::Size, 120, R::Rect(470, 96, 582, 115), true, 2051},
                   {P::Value::Barcode, 117, R::Rect(620, 96, 770, 115), false, 2025}},
        .bEanApplicationsByBarcode = true,
        .strOeColumn = QStringLiteral("[Esiste OE Componente]"),
        .nCrossReferenceOwnerKind = COwnerKind::kCrossBeltsByCode,
        .bDrawing = false,
        .nDrawingOwnerKind = 0,
        .rcDrawingCaption = QRect(),
        .nSortArrowTop = 89,
        .szSortArrow = QSize(15, 13),
        .applications = CApplicationsGrid::PartScreen(),
    };
    return profile;
}
