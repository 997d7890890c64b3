/*
 * Shows one picture in a window that takes its size from it. OnInit builds the band's labels, the
 * picture view and the replacement text, then LoadPicture fills them; later changes through the
 * setters show only after Refresh, which runs LoadPicture again. The owner kind selects the file
 * and the form of the closing report, while kit mode separately adds the number and selects the
 * size kept for a missing picture, so both must be set to match.
 */
#include "details/CDisegnoDlg.h"

#include <algorithm>
#include <limits>

#include "details/CDetailPicture.h"
#include "details/COwnerKind.h"
#include "framework/CAppContext.h"
#include "framework/CLinkLabel.h"
#include "framework/CPicture.h"
#include "framework/CScreenHelper.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/PictureView.h"

namespace {

const int kNumberCaptionLeft = 145;
const int kNumberLeft = 220;

const QRect kOtherResolution(220, 312, 399, 300);
// The sizes of the catalogue's component drawings and kit pictures.
const QSize kComponentDrawing(480, 340);
const QSize kKitPicture(600, 340);
const int kNoDrawingHeight = 30;
const platform::ColorRef kNoDrawingColour = 0x606060;  // the values' yellow is unreadable on white

platform::DialogTemplate DrawingTemplate() {
    platform::DialogTemplate drawing;
    drawing.id = CDisegnoDlg::kTemplateId;
    drawing.size = QSize(262, 169);
    return drawing;
}

}  // namespace

CDisegnoDlg::CDisegnoDlg(QWidget* pParent) : CDetailDlg(DrawingTemplate(), pParent) {}

CDisegnoDlg::~CDisegnoDlg() = default;

void CDisegnoDlg::SetCodes(const QString& code, const QString& image) {
    m_strCode = code;
    if (!image.isEmpty()) m_strImage = image;
}

void CDisegnoDlg::OnInit() {
    InitFrame(kOtherResolution);
    m_pCodeCaption = CreateCaption(kCodeCaptionId, CScreenHelper::Rect(10, 12, 70, 30));
    m_pPicture = std::make_unique<CPicture>();
    m_pCodeValue = CreateValue(CScreenHelper::Rect(70, 12, 300, 30), m_strCode);
    if (m_bKitMode) {
        m_pNumberCaption = CreateCaption(kComponentCaptionId, CScreenHelper::Rect(kNumberCaptionLeft, 12, 220, 30));
        m_pNumberValue = CreateValue(CScreenHelper::Rect(kNumberLeft, 12, 320, 30), m_strComponentNo);
        KeepClearOfValue(*m_pCodeValue, *m_pNumberCaption, kNumberCaptionLeft, *m_pNumberValue, kNumberLeft);
    }
    m_pView = std::make_unique<platform::PictureView>();
    platform::ChildControl::Attach(m_pView.get(), this, -1, QRect(0, kBandHeight, 0, 0));
    // Must exist before LoadPicture runs, which shows or hides it; its rectangle is set only when
    // a drawing is missing.
    m_pNoDrawing = CreateValue(QRect(), App().LoadString(kNoDrawingTextId));
    m_pNoDrawing->SetTextColor(kNoDrawingColour);
    LoadPicture();
}

void CDisegnoDlg::Refresh() {
    // The picture object is made in OnInit, so before that there is nothing to refresh and the
    // values set so far are picked up when the window is built.
    if (!m_pPicture) return;
    LoadPicture();
    m_pCodeValue->SetText(m_strCode);
    if (!m_pNumberValue) return;
    m_pNumberValue->SetText(m_strComponentNo);
    // Repeated with the original left positions because the new code may be wider or narrower than
    // the one before.
    KeepClearOfValue(*m_pCodeValue, *m_pNumberCaption, kNumberCaptionLeft, *m_pNumberValue, kNumberLeft);
}

QString CDisegnoDlg::GetPictureFile() const { return CDetailPicture::FileName(m_nOwnerKind, m_strCode, m_strImage); }

// Loads the file, draws it and fits the window to the result. An unusable name releases the old
// picture, so that it cannot stay on show under the new code.
void CDisegnoDlg::LoadPicture() {
    const QString file = GetPictureFile();
    if (file.isEmpty())
        m_pPicture->Release();
    else
        m_pPicture->LoadFromFile(file);
    const QSize picture = m_pPicture->GetSizeInPixels();
    m_pView->setGeometry(QRect(QPoint(0, kBandHeight), picture));
    const bool drawn = m_pPicture->Draw(*m_pView, 0, 0, picture.width(), picture.height());
    if (!drawn) m_pView->ClearPicture();
    // A window shrunk to its band would look broken; a missing drawing keeps the drawing's place.
    const QSize area = drawn ? picture : NormalPictureSize();
    m_pNoDrawing->setVisible(!drawn);
    if (!drawn) ShowNoDrawing(area);
    SetClientSize(ClientSizeFor(area));
}

// Centres the text in the area below the band. In a 480 x 340 area a width of 200 gives left 140
// and a top 155 below the band; a text wider than the area starts at 0 and is cut to the area's
// width.
void CDisegnoDlg::ShowNoDrawing(const QSize& area) {
    const int width = m_pNoDrawing->fontMetrics().horizontalAdvance(m_pNoDrawing->GetText()) + 2;
    const int left = std::max(0, (area.width() - width) / 2);
    m_pNoDrawing->setGeometry(left, kBandHeight + (area.height() - kNoDrawingHeight) / 2, std::min(width, area.width()),
                              kNoDrawingHeight);
}

QSize CDisegnoDlg::NormalPictureSize() const { return m_bKitMode ? kKitPicture : kComponentDrawing; }

// A picture 250 wide and 200 high gives a client width of 320 and a height of 200 plus the band.
QSize CDisegnoDlg::ClientSizeFor(const QSize& picture) {
    return QSize(std::max(picture.width(), kMinClientWidth), picture.height() + kBandHeight);
}

void CDisegnoDlg::OnClose() {
    // A window whose owner is gone reports nothing. The index is worked out for each report, but
    // only the kit picture kinds pass it on.
    if (CPopupOwner* owner = Owner())
        COwnerKind::ReportDrawingClosed(*owner, m_nOwnerKind, ZoomIndex(m_strComponentNo));
}

// Examples: "3" gives 2, " 12b" gives 11, and both "" and "abc" give -1.
int CDisegnoDlg::ZoomIndex(const QString& componentNo) {
    // Read as the classic string-to-integer conversion does: blanks, a sign, then digits.
    int i = 0;
    while (i < componentNo.size() && componentNo.at(i).isSpace()) ++i;
    bool negative = false;
    if (i < componentNo.size() && (componentNo.at(i) == QLatin1Char('-') || componentNo.at(i) == QLatin1Char('+')))
        negative = componentNo.at(i++) == QLatin1Char('-');
    long long value = 0;
    // The cap is applied after each digit, so a long number cannot overflow. The lowest result,
    // -2147483647 - 1, still fits an int.
    for (; i < componentNo.size() && componentNo.at(i) >= QLatin1Char('0') && componentNo.at(i) <= QLatin1Char('9');
         ++i)
        value = std::min<long long>(value * 10 + (componentNo.at(i).unicode() - '0'), std::numeric_limits<int>::max());
    return static_cast<int>(negative ? -value : value) - 1;
}
