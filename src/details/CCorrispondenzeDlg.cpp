/*
 * Lists the cross references of a kit, or of a part, optionally for one vehicle. The setters store
 * the selection; Refresh turns it into a query, fills the grid and shows the code the query chose.
 * Because the kit code wins there, SetKitCode has to come after the other two setters to take
 * effect.
 */
#include "details/CCorrispondenzeDlg.h"

#include "details/CCrossReferenceQuery.h"
#include "details/CDetailGrid.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/DialogTemplate.h"

namespace {

const QRect kOtherResolution(252, 387, 249, 239);

platform::DialogTemplate CrossReferenceTemplate() {
    platform::DialogTemplate crossReferences;
    crossReferences.id = CCorrispondenzeDlg::kTemplateId;
    crossReferences.size = QSize(162, 129);
    return crossReferences;
}

}  // namespace

CCorrispondenzeDlg::CCorrispondenzeDlg(QWidget* pParent) : CDetailDlg(CrossReferenceTemplate(), pParent) {}

CCorrispondenzeDlg::~CCorrispondenzeDlg() = default;

void CCorrispondenzeDlg::SetPartCode(const QString& code) {
    m_strPartCode = code;
    // A kit code left from an earlier selection would win in CCrossReferenceQuery::For and hide
    // the new part.
    m_strKitCode.clear();
}

void CCorrispondenzeDlg::SetVehicle(const QString& vehicle) {
    m_strVehicle = vehicle;
    m_strKitCode.clear();
}

void CCorrispondenzeDlg::OnInit() {
    InitFrame(kOtherResolution);
    m_pCodeCaption = CreateCaption(kCodeCaptionId, CScreenHelper::Rect(10, 10, 70, 30));
    m_pCodeValue = CreateValue(CScreenHelper::Rect(70, 9, 300, 30), QString());
    m_pGrid = CDetailGrid::Create(this, kGridId);
    // Needs the grid made above: without one, Refresh returns at once and both the list and the
    // code stay empty.
    Refresh();
}

void CCorrispondenzeDlg::Refresh() {
    if (!m_pGrid) return;
    const CCrossReferenceQuery query = CCrossReferenceQuery::For(m_strKitCode, m_strPartCode, m_strVehicle);
    // The flags a two-stage fill returns belong to the parts grid; this list has none to keep.
    GetHelper()->FillResultsGrid(query.m_strSql, m_pGrid.get(), CDetailGrid::kColumnWidth, /*nExtra=*/0,
                                 CDetailGrid::kIconWidth, query.m_strDetailSql, /*nFlagFields=*/0,
                                 /*bIconColumn=*/false, /*nExtraFlags=*/0, /*bFilter=*/false);
    m_pCodeValue->SetText(query.m_strShownCode);
}

void CCorrispondenzeDlg::OnClose() {
    // The owner ends the window on this report, so nothing here runs after it; with the owner
    // gone, nothing is reported.
    if (CPopupOwner* owner = Owner()) COwnerKind::ReportCrossReferenceClosed(*owner, m_nOwnerKind);
}
