/*
 * Sets up the search for components by code as a fixed profile of ids, positions and part type
 * handed to CCodeSearchDlg, with no further behaviour of its own here.
 */
#include "search/parts/CRicercaComponentiPerCodifica.h"

#include "details/COwnerKind.h"
#include "framework/CScreenHelper.h"

namespace {

using R = CScreenHelper;
using P = CCodeScreenProfile;

}  // namespace

// Profile() is static, so it can be called before the base class is built.
CRicercaComponentiPerCodifica::CRicercaComponentiPerCodifica(QWidget* pParent) : CCodeSearchDlg(Profile(), pParent) {}

CRicercaComponentiPerCodifica::~CRicercaComponentiPerCodifica() = default;

const CCodeScreenProfile& CRicercaComponentiPerCodifica::Profile() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The fields must stay in the order CCodeScreenProfile declares them, as C++ requires
    // of designated initializers. QRect takes a width and a height: rcCodeList covers x 453 to
    // 549.
    static const CCodeScreenProfile profile = {
        .nTemplateId = kTemplateId,
        .nTitleString = 2039,  // "Component"
        .rcTitle = R::Rect(420, 29, 600, 65),
        .partTypes = {QStringLiteral("CO")},
        .typeChoices = {},
        .referenceChoices = {},
        .nCodeList = 1032,
        .nBeltSizeList = 0,
        .strBeltSizeType = QString(),
        .rcCodeList = QRect(453, 29, 97, 80),
        .nValueStrip = 199,
        .bSizeSymbols = false,
        .rcCodeCaption = R::Rect(150, 98, 248, 115),
        .bCodeCaptionEllipsis = false,
        .nCodeValueId = 114,
        .rcCodeValue = R::Rect(250, 96, 360, 115),
        .values = {{P::Value::Barcode, 115, R::Rect(470, 96, 700, 115), false, 2025}},
        .bEanApplicationsByBarcode = false,
        .strOeColumn = QStringLiteral("[Esiste OE Componente]"),
        .nCrossReferenceOwnerKind = COwnerKind::kCrossComponents,
        .bDrawing = true,
        .nDrawingOwnerKind = COwnerKind::kDrawingComponents,
        .rcDrawingCaption = R::Rect(660, 96, 730, 116),
        .nSortArrowTop = 88,
        .szSortArrow = QSize(15, 13),
        .applications = CApplicationsGrid::PartScreen(),
    };
    return profile;
}
