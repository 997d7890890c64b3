#include "framework/CImageButton.h"

#include "platform/ChildControl.h"
#include "platform/Resources.h"

CImageButton::CImageButton() = default;

CImageButton::~CImageButton() = default;

void CImageButton::Create(const QString& caption, const QRect& rect, QWidget* parent, int id, bool bTabStop) {
    setText(caption);
    // ClickFocus still lets a mouse click give the button the focus; it is just left out of the
    // Tab order.
    setFocusPolicy(bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    platform::ChildControl::Attach(this, parent, id, rect);
}

int CImageButton::LoadBitmaps(int nHoverId, COLORREF crHoverKey, int nNormalId, COLORREF crNormalKey) {
    const QImage hover = platform::Resources::Bitmap(nHoverId);
    const QImage normal = nNormalId != 0 ? platform::Resources::Bitmap(nNormalId) : QImage();
    const int result = SetBitmaps(hover.isNull() ? nullptr : &hover, crHoverKey, normal.isNull() ? nullptr : &normal,
                                  crNormalKey);
    SetDoubleSizeSources(platform::Resources::DoubleSizePath(nHoverId),
                         nNormalId != 0 ? platform::Resources::DoubleSizePath(nNormalId) : QString());
    return result;
}

int CImageButton::SetBitmaps(const QImage* pHover, COLORREF crHoverKey, const QImage* pNormal, COLORREF crNormalKey) {
    const QImage none;
    const bool unreadable = (pHover && pHover->isNull()) || (pNormal && pNormal->isNull());
    // A normal picture is not kept on its own: without a pointer-over one both are cleared. An
    // unreadable image of either kind also clears both, but reports kNoSize.
    if (!pHover || unreadable) {
        SetImages(none, 0, none, 0);
        return unreadable ? kNoSize : kOk;
    }
    SetImages(*pHover, crHoverKey, pNormal ? *pNormal : none, crNormalKey);
    return kOk;
}

int CImageButton::SetColor(int nIndex, COLORREF crColor, bool bRepaint) {
    if (nIndex < 0 || nIndex >= kColourCount) return kBadColorIndex;
    SetColour(nIndex, crColor);
    if (bRepaint) update();
    return kOk;
}

int CImageButton::SetAlign(int nAlign, bool bRepaint) {
    // The test keeps the cast below within the range from kCentred to kImageAtCorner; a rejected
    // value leaves the layout as it was.
    if (nAlign < kCentred || nAlign > kImageAtCorner) return kBadAlign;
    SetLayout(static_cast<Layout>(nAlign));
    if (bRepaint) update();
    return kOk;
}

int CImageButton::EnableBorder(bool bEnable, bool /*bRepaint*/) {
    SetBorder(bEnable);
    return kOk;
}

int CImageButton::EnableFlatFocus(bool bEnable, bool /*bRepaint*/) {
    SetFlatFocus(bEnable);
    return kOk;
}

void CImageButton::EnableTransparency(bool /*bRepaint*/) { SetTransparentBackground(true); }

void CImageButton::SetTooltipText(const QString& text, bool bActivate) { SetToolTipText(text, bActivate); }

void CImageButton::SetArrowCursor() { UseArrowCursor(); }

void CImageButton::SetHoverLocked(bool bLocked) { m_bHoverLocked = bLocked; }

void CImageButton::SizeToContent() { SizeToImage(); }

void CImageButton::SetRegionFromBitmap() { SetRegionFromImage(); }

void CImageButton::SetFont(const platform::FontDescription& font) { SetCaptionFont(font); }
