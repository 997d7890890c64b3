#include "details/CDetailDlg.h"

#include <algorithm>
#include <optional>

#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CScrollDialog.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/Picture.h"
#include "platform/PictureView.h"
#include "platform/ScreenMetrics.h"

namespace {

const platform::ColorRef kWhite = 0xFFFFFF;
const int kBandBitmapWidth = 640;
const int kValueGap = 8;
const int kBesideGap = 4;

// Where a window `width` wide stands right of `clear`, or else left of it, on the work area;
// none when neither side has the room.
std::optional<int> LeftBesideIfFits(const QRect& clear, int width, const QRect& work) {
    if (clear.isEmpty()) return std::nullopt;
    const int right = clear.right() + 1 + kBesideGap;
    if (right + width - 1 <= work.right()) return right;
    const int left = clear.left() - kBesideGap - width;
    if (left >= work.left()) return left;
    return std::nullopt;
}

}  // namespace

CDetailDlg::CDetailDlg(const platform::DialogTemplate& dialogTemplate, QWidget* pParent) : platform::Dialog(pParent) {
    ApplyTemplate(dialogTemplate);
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetSwallowEnterEscape(true);
    SetClientSize(dialogTemplate.PixelSize());
}

CDetailDlg::~CDetailDlg() = default;

void CDetailDlg::Create(QWidget* pOwnerWindow, CPopupOwner* pOwner) {
    m_owner = pOwner ? pOwner->GetGuard() : CPopupOwner::Guard();
    CreateModeless(pOwnerWindow);
}

platform::FontDescription CDetailDlg::ValueFont() {
    platform::FontDescription font;
    font.face = QStringLiteral("Arial");
    font.height = 14;
    font.weight = platform::FontDescription::kBold;
    font.swiss = true;
    return font;
}

void CDetailDlg::InitFrame(const QRect& otherResolution) {
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/true, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/false);
    // The band is the window's first child, so that every label and the grid lie over it.
    m_pBand = std::make_unique<platform::PictureView>();
    m_pBand->SetFill(kWhite);
    platform::ChildControl::Attach(m_pBand.get(), this, -1, rect());
    m_pBand->FollowParentSize();
    m_pBand->lower();
    SetClientSize(size());
    // With its window-system window made now, the window knows its frame (where the window system
    // tells it) and can be placed by its outer rectangle before it is shown. create(), not winId():
    // winId() would mark the window native, and Qt then gives every control of the owning screen
    // a native window of its own.
    create();
    if (CScrollDialog::IsDesignResolution())
        CentreOnWorkArea();
    else
        PlaceOuter(otherResolution);
}

std::unique_ptr<CLinkLabel> CDetailDlg::CreateCaption(int nStringId, const QRect& rect) {
    auto label = std::make_unique<CLinkLabel>();
    label->m_bAutoEllipsis = true;
    m_pHelper->CreateLabel(nStringId, label.get(), rect, kCaptionColour, kCaptionHeight);
    return label;
}

std::unique_ptr<CLinkLabel> CDetailDlg::CreateValue(const QRect& rect, const QString& text) {
    auto label = std::make_unique<CLinkLabel>();
    label->SetShowsValue(true);
    label->Create(QString(), rect, this, kValueLabelId);
    label->SetTextColor(kValueColour).SetText(text).SetTransparent(true).SetFont(ValueFont());
    return label;
}

void CDetailDlg::KeepClearOfValue(const CLinkLabel& value, CLinkLabel& caption, int nCaptionLeft, CLinkLabel& number,
                                  int nNumberLeft) {
    const int valueRight = value.x() + value.fontMetrics().horizontalAdvance(value.GetText()) + kValueGap;
    const int shift = std::max(0, valueRight - nCaptionLeft);
    caption.move(nCaptionLeft + shift, caption.y());
    number.move(nNumberLeft + shift, number.y());
}

void CDetailDlg::SetClientSize(const QSize& size) {
    setFixedSize(size);
    if (!m_pBand) return;
    // The band keeps its own pixels and stretches only for a window wider than it.
    m_pBand->ShowPicture(platform::Picture::Bitmap(kBandBitmap),
                         QRect(0, 0, std::max(kBandBitmapWidth, size.width()), kBandHeight));
}

void CDetailDlg::CentreOnWorkArea() {
    const QRect work = platform::ScreenMetrics::Current().WorkArea();
    const QSize outer = frameGeometry().size();
    move(work.left() + (work.width() - outer.width()) / 2, work.top() + (work.height() - outer.height()) / 2);
}

void CDetailDlg::PlaceBeside(const Beside& beside) {
    if (beside.column.isEmpty()) return;
    const QRect outer = frameGeometry();
    const QRect work = platform::ScreenMetrics::Current().WorkArea();
    std::optional<int> left = LeftBesideIfFits(beside.grid, outer.width(), work);
    if (!left) left = LeftBesideIfFits(beside.column, outer.width(), work);
    if (!left) {
        const bool right = work.right() - beside.column.right() >= beside.column.left() - work.left();
        left = right ? beside.column.right() + 1 + kBesideGap : beside.column.left() - kBesideGap - outer.width();
    }
    const int x = std::clamp(*left, work.left(), std::max(work.left(), work.right() + 1 - outer.width()));
    const int y = std::clamp(beside.nRowTop, work.top(), std::max(work.top(), work.bottom() + 1 - outer.height()));
    // The frame's corner is placed; move() takes the same corner of the window with its frame.
    move(x, y);
}

void CDetailDlg::PlaceOuter(const QRect& outer) {
    const QSize frame = frameGeometry().size() - size();
    move(outer.topLeft());
    SetClientSize(outer.size() - frame);
}
