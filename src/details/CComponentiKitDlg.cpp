/*
 * Shows the components in one picture of a kit: the kit code and picture number on the band, and a
 * grid filled by a query. The setters just store values; OnInit builds the controls from them, and
 * a later change appears once Refresh is called. Both paths go through FillGrid and the same
 * repositioning of the number.
 */
#include "details/CComponentiKitDlg.h"

#include "details/CDetailGrid.h"
#include "details/CKitComponentQuery.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/DialogTemplate.h"

namespace {

const int kNumberCaptionLeft = 130;
const int kNumberLeft = 210;

const QRect kOtherResolution(252, 387, 249, 239);

platform::DialogTemplate KitComponentTemplate() {
    platform::DialogTemplate components;
    components.id = CComponentiKitDlg::kTemplateId;
    components.size = QSize(162, 129);
    return components;
}

}  // namespace

CComponentiKitDlg::CComponentiKitDlg(QWidget* pParent) : CDetailDlg(KitComponentTemplate(), pParent) {}

CComponentiKitDlg::~CComponentiKitDlg() = default;

void CComponentiKitDlg::OnInit() {
    // Comes first, because it makes the helper that CreateCaption and FillGrid use.
    InitFrame(kOtherResolution);
    m_pCodeCaption = CreateCaption(kCodeCaptionId, CScreenHelper::Rect(10, 10, 70, 30));
    m_pNumberCaption = CreateCaption(kComponentCaptionId, CScreenHelper::Rect(kNumberCaptionLeft, 10, 205, 30));
    m_pKitValue = CreateValue(CScreenHelper::Rect(70, 9, 300, 30), m_strKitCode);
    m_pNumberValue = CreateValue(CScreenHelper::Rect(kNumberLeft, 9, 250, 30), m_strComponentNo);
    // With the code at x = 70 and 80 pixels wide, 70 + 80 + 8 = 158 passes 130 by 28, so the
    // caption moves to 158 and the number to 238.
    KeepClearOfValue(*m_pKitValue, *m_pNumberCaption, kNumberCaptionLeft, *m_pNumberValue, kNumberLeft);
    m_pGrid = CDetailGrid::Create(this, kGridId);
    FillGrid();
}

void CComponentiKitDlg::Refresh() {
    if (!m_pGrid) return;
    FillGrid();
    m_pKitValue->SetText(m_strKitCode);
    m_pNumberValue->SetText(m_strComponentNo);
    // Measures the new text, so it must follow SetText; each shift starts from the design
    // positions, so shifts do not add up.
    KeepClearOfValue(*m_pKitValue, *m_pNumberCaption, kNumberCaptionLeft, *m_pNumberValue, kNumberLeft);
}

void CComponentiKitDlg::FillGrid() {
    // Without a kit there is nothing to list, and the rows of the previous kit must not stay.
    if (m_strKitCode.isEmpty()) {
        m_pGrid->DeleteAllItems();
        m_pGrid->Refresh();
        return;
    }
    GetHelper()->FillResultsGrid(CKitComponentQuery::Sql(m_strKitCode, m_strImage), m_pGrid.get(),
                                 CDetailGrid::kColumnWidth, /*nExtra=*/0, CDetailGrid::kIconWidth,
                                 /*detailSql=*/QString(), /*nFlagFields=*/0, /*bIconColumn=*/false,
                                 /*nExtraFlags=*/0, /*bFilter=*/false);
}
