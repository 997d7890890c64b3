/*
 * Fits a screen into the work area and scrolls its contents, or rescales its controls at another
 * resolution. OnInit leads to FitToWorkArea, which records the client size as the content size in
 * m_rcOriginal and then shrinks or moves the window. OnSize stores the new client size and derives
 * both scroll ranges from it. A scroll message passes through OnScroll to Scroll, which asks
 * ScrollStep for a distance, then updates the position, the bar and the contents together.
 * RescaleControls stands apart from this path and uses none of the scrolling state.
 */
#include "framework/CScrollDialog.h"

const QSize CScrollDialog::kDesignClient(850, 605);

CScrollDialog::CScrollDialog(int nTemplateId, QWidget* pParent)
    : platform::ScreenDialog(pParent), m_nTemplateId(nTemplateId) {}

CScrollDialog::~CScrollDialog() = default;

void CScrollDialog::OnInit() { OnInitDialog(); }

bool CScrollDialog::OnInitDialog() {
    // At any other resolution m_rcOriginal stays empty, so SetupScrollBar gets a content size of 0
    // and gives both bars a range of 0.
    if (IsDesignResolution()) FitToWorkArea();
    return true;
}

bool CScrollDialog::IsDesignResolution() { return LogicalDpi() == kDesignDpi; }

bool CScrollDialog::GetWorkArea(QRect& rcWork) {
    const QRect work = WorkArea();
    if (work.isEmpty()) return false;
    rcWork = work;
    return true;
}

bool CScrollDialog::FitToWorkArea() {
    // Taken before PlaceWindow, because shrinking the window shrinks the client and the full
    // content size would be lost. It is recorded even when there is no work area.
    m_rcOriginal = QRect(QPoint(0, 0), ClientSize());
    QRect work;
    if (!GetWorkArea(work)) return false;
    // The window's frame needs room in the work area as well as the client.
    const QSize window = m_rcOriginal.size() + FrameExtent();
    const std::optional<QRect> outer = FittedRect(window, work, ScrollBarExtent(), ScrollBarExtent());
    if (outer) PlaceWindow(*outer);
    return true;
}

std::optional<QRect> CScrollDialog::FittedRect(const QSize& window, const QRect& workArea, int nVBarWidth,
                                               int nHBarHeight) {
    // With bars of 17, a window of 866 x 640 in a work area of 1024 x 600 overflows only in
    // height. The vertical bar makes the width 883, which still fits, so the result starts at left
    // 0 and takes the work area's top and its height of 600.
    const bool hOverflow = workArea.width() < window.width();
    const bool vOverflow = workArea.height() < window.height();
    if (!hOverflow && !vOverflow) return std::nullopt;
    int left = 0;
    int width = window.width();
    int top = 0;
    int height = window.height();
    // The bar that will appear in the overflowing direction takes room in the other one.
    if (vOverflow && !hOverflow) width += nVBarWidth;
    if (hOverflow && !vOverflow) height += nHBarHeight;
    // The size tested includes the added bar, so a window 1010 wide becomes 1027 and takes the
    // full width of a work area 1024 wide.
    if (width > workArea.width()) {
        left = workArea.left();
        width = workArea.width();
    }
    if (height > workArea.height()) {
        top = workArea.top();
        height = workArea.height();
    }
    return QRect(left, top, width, height);
}

void CScrollDialog::OnSize(SizeType type, int cx, int cy) {
    // Minimising leaves the stored client size, the ranges and the positions as they were.
    if (type == SizeType::Minimized) return;
    m_cxClient = cx;
    m_cyClient = cy;
    SetupScrollBar(cy, m_rcOriginal.height(), Qt::Vertical);
    SetupScrollBar(cx, m_rcOriginal.width(), Qt::Horizontal);
}

void CScrollDialog::OnSharedSize(SizeType type, int cx, int cy) {
    // The qualified name bypasses virtual dispatch; a screen's OnSize override calls this method,
    // so a plain call would come back here without end.
    CScrollDialog::OnSize(type, cx, cy);
    ShowBackdrop(type != SizeType::Minimized);
}

void CScrollDialog::SetupScrollBar(int nClient, int nContent, Qt::Orientation bar) {
    const int range = nClient < nContent ? nContent - nClient : 0;
    int& pos = bar == Qt::Vertical ? m_nVScrollPos : m_nHScrollPos;
    // Keeping the position inside the new range keeps the bar and the view in step.
    const int kept = qBound(0, pos, range);
    // With a content height of 605, a client growing from 400 to 500 cuts the range from 205 to
    // 105. A position of 205 becomes 105, and the contents move back down by 100.
    if (kept != pos) {
        const int back = pos - kept;
        ScrollContents(bar == Qt::Horizontal ? back : 0, bar == Qt::Vertical ? back : 0);
        pos = kept;
    }
    SetScrollRange(bar, range, range / 10);
    SetScrollPos(bar, pos);
}

std::optional<int> CScrollDialog::ScrollStep(ScrollCode code, int nPos, int nRange, int nThumb) {
    // Integer division: a range of 205 gives a line of 2 and a page of 20, while a range below 100
    // gives a line of 0.
    const int line = nRange / 100;
    const int page = nRange / 10;
    switch (code) {
    case ScrollCode::LineUp:
        if (nPos <= 0) return std::nullopt;
        // The inner minimum stops at the start of the range, and the outer one forces at least one
        // pixel, so a short range with a line of 0 still scrolls.
        return qMin(-qMin(nPos, line), -1);
    case ScrollCode::LineDown:
        if (nPos >= nRange) return std::nullopt;
        return qMax(qMin(line, nRange - nPos), 1);
    case ScrollCode::PageUp:
        if (nPos <= 0) return std::nullopt;
        return qMin(-qMin(nPos, page), -1);
    case ScrollCode::PageDown:
        if (nPos >= nRange) return std::nullopt;
        return qMax(qMin(page, nRange - nPos), 1);
    case ScrollCode::ThumbPosition:
        // The thumb gives an absolute position: from 40 to a thumb at 100 the step is 60.
        return nThumb - nPos;
    default:
        return std::nullopt;
    }
}

void CScrollDialog::OnScroll(Qt::Orientation bar, ScrollCode code, int nThumb) {
    if (bar == Qt::Vertical)
        OnVScroll(code, nThumb);
    else
        OnHScroll(code, nThumb);
}

void CScrollDialog::OnVScroll(ScrollCode code, int nThumb) {
    Scroll(Qt::Vertical, code, nThumb, m_rcOriginal.height(), m_cyClient, m_nVScrollPos);
}

void CScrollDialog::OnHScroll(ScrollCode code, int nThumb) {
    Scroll(Qt::Horizontal, code, nThumb, m_rcOriginal.width(), m_cxClient, m_nHScrollPos);
}

void CScrollDialog::Scroll(Qt::Orientation bar, ScrollCode code, int nThumb, int nContent, int nClient, int& nPos) {
    // Unlike the range in SetupScrollBar, this difference can be negative; at position 0 the line
    // and page codes then return nothing.
    const std::optional<int> step = ScrollStep(code, nPos, nContent - nClient, nThumb);
    if (!step || *step == 0) return;
    nPos += *step;
    SetScrollPos(bar, nPos);
    // The contents move against the position: a vertical step of 20 shifts them by -20.
    ScrollContents(bar == Qt::Horizontal ? -*step : 0, bar == Qt::Vertical ? -*step : 0);
}

QRect CScrollDialog::RescaledRect(const QRect& screenRect, const QSize& oldClient, const QSize& designClient,
                                  bool bScaleSize, const QPoint& offset) {
    // An empty client would mean dividing by zero, so only the offset is applied.
    if (oldClient.width() <= 0 || oldClient.height() <= 0) return screenRect.translated(offset);
    const int w = oldClient.width();
    const int h = oldClient.height();
    // Multiplying before dividing keeps the precision of the integers. From a client of 1700 x
    // 1210 to 850 x 605, left 200 becomes 100, and top 231 loses 31 and becomes 100.
    const int left = screenRect.left() * designClient.width() / w;
    const int top = (screenRect.top() - kCaptionOffset) * designClient.height() / h;
    QSize size = screenRect.size();
    if (bScaleSize) size = QSize(size.width() * designClient.width() / w, size.height() * designClient.height() / h);
    return QRect(QPoint(left, top) + offset, size);
}

void CScrollDialog::RescaleControls(const std::vector<RescaleItem>& items, const QSize& designClient) {
    // Read before PlaceAtOrigin resizes the client, or the ratio to the design size would be lost.
    const QSize before = ClientSize();
    PlaceAtOrigin(designClient);
    for (const RescaleItem& item : items) {
        const std::optional<QRect> screenRect = ControlScreenRect(item.id);
        if (screenRect)
            MoveControl(item.id, RescaledRect(*screenRect, before, designClient, item.scaleSize, item.offset));
    }
}
