#pragma once
#include <QRect>
#include <QString>

#include "platform/ColorRef.h"
#include "platform/FontDescription.h"
#include "platform/ImageButton.h"

using COLORREF = platform::ColorRef;

// The bitmap push button of every screen and dialog. It is made without a window position,
// placed by Create, then configured with the calls below (in the order CScreenHelper uses).
class CImageButton : public platform::ImageButton {
public:
    // Results of SetBitmaps, SetColor and SetAlign.
    enum Result { kOk = 0, kNoSize = 1, kNoMask = 2, kBadColorIndex = 3, kBadAlign = 4 };
    enum Align { kAlignCentred = 0, kAlignOverlapped = 3 };

    CImageButton();
    ~CImageButton() override;

    // Puts the button into `parent` at `rect` (client pixels) under the control id; a tab stop
    // button is also reached with the Tab key.
    void Create(const QString& caption, const QRect& rect, QWidget* parent, int id, bool bTabStop = false);

    // Loads the pointer-over bitmap and, unless its id is 0, the normal one from the program's
    // bitmaps. A bitmap that does not exist gives no picture.
    int LoadBitmaps(int nHoverId, COLORREF crHoverKey, int nNormalId, COLORREF crNormalKey);
    // Takes new pictures (nullptr: none). A pointer-over bitmap whose size cannot be read leaves
    // the button without pictures and gives kNoSize.
    int SetBitmaps(const QImage* pHover, COLORREF crHoverKey, const QImage* pNormal, COLORREF crNormalKey);
    // Colour by index (0..5, see platform::ImageButton::Colour); kBadColorIndex above 5.
    int SetColor(int nIndex, COLORREF crColor, bool bRepaint = true);
    // Layout 0 centres the picture, 3 puts it at the top-left corner with the caption over the
    // button; kBadAlign above 3.
    int SetAlign(int nAlign, bool bRepaint = true);
    int EnableBorder(bool bEnable, bool bRepaint = true);
    int EnableFlatFocus(bool bEnable, bool bRepaint = true);
    // The parent's pixels show through the picture's transparent colour.
    void EnableTransparency(bool bRepaint = true);
    void SetTooltipText(const QString& text, bool bActivate = true);
    // The ordinary arrow instead of the hand.
    void SetArrowCursor();
    void SetHoverLocked(bool bLocked);
    // The size of the pointer-over picture, the position kept.
    void SizeToContent();
    // Clicks reach the button only on the pointer-over picture's opaque pixels.
    void SetRegionFromBitmap();
    // The caption's font.
    void SetFont(const platform::FontDescription& font);

    bool m_bCaptionAtCorner = false;  // the caption at (10, 5) instead of centred
    bool m_bHoverLocked = false;      // no highlight when the pointer enters

protected:
    bool CaptionAtCorner() const override { return m_bCaptionAtCorner; }
    bool HoverLocked() const override { return m_bHoverLocked; }
};
