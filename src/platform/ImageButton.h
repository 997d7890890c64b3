#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QString>
#include <array>

#include "platform/ColorRef.h"
#include "platform/FontDescription.h"

namespace platform {

// The owner-drawn push button of the screens: a picture whose key-colour pixels let the parent
// show through, an optional second picture for the time the pointer is elsewhere, a caption over
// the picture, six colours by index, a tooltip and a cursor of its own (a hand by default).
class ImageButton : public QAbstractButton {
    Q_OBJECT

public:
    enum Colour {
        kHoverBackground = 0,
        kHoverText = 1,
        kNormalBackground = 2,
        kNormalText = 3,
        kFocusBackground = 4,
        kFocusText = 5,
        kColourCount = 6
    };
    // Where the picture goes; the caption is always drawn over the whole button.
    enum Layout { kCentred = 0, kImageLeft = 1, kImageTop = 2, kImageAtCorner = 3 };

    explicit ImageButton(QWidget* parent = nullptr);
    ~ImageButton() override;

    // The picture shown while the pointer is over the button or it is pressed, and the one shown
    // otherwise (a null image: the first is shown always). Pixels of an image's key colour, and
    // fully transparent ones, are not drawn. A null first image clears both.
    void SetImages(const QImage& hover, ColorRef hoverKey, const QImage& normal, ColorRef normalKey);
    // The same two pictures at twice their size (resource paths, Resources::DoubleSize; empty for
    // none), drawn in their place on a device of a higher pixel density, keyed alike. The click
    // region and every size stay those of the first pictures.
    void SetDoubleSizeSources(const QString& hover, const QString& normal);
    bool HasHoverImage() const { return !m_hover.isNull(); }
    bool HasNormalImage() const { return !m_normal.isNull(); }
    QSize HoverImageSize() const { return m_hover.size(); }

    void SetColour(int index, ColorRef colour);
    ColorRef GetColour(int index) const;
    // All six colours back to the desktop's button colours.
    void ResetColours();

    void SetLayout(Layout layout);
    void SetBorder(bool on);
    void SetFlatFocus(bool on);
    // Without a background fill: the parent's current pixels show wherever the picture is
    // transparent, repainted with the parent.
    void SetTransparentBackground(bool on);
    bool HasTransparentBackground() const { return m_transparent; }
    bool IsHovered() const { return m_hovered; }

    // The tooltip, wrapped to at most 400 pixels; an inactive tooltip shows nothing.
    void SetToolTipText(const QString& text, bool active);
    QString ToolTipSource() const { return m_toolTip; }

    void UseHandCursor();
    // The button keeps no cursor of its own: its window's arrow shows over it.
    void UseArrowCursor();

    // The size of the pointer-over picture, the position kept.
    void SizeToImage();
    void SetCaptionFont(const FontDescription& description);
    // Clicks on the picture's transparent pixels go to whatever lies below the button.
    void SetRegionFromImage();

    QSize sizeHint() const override;

protected:
    // Draws the caption at (10, 5) instead of centring it.
    virtual bool CaptionAtCorner() const { return false; }
    // While locked, the pointer entering gives no highlight; leaving still removes one.
    virtual bool HoverLocked() const { return false; }

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PaintBackground(QPainter& painter, const QRect& item) const;
    void PaintBorder(QPainter& painter, const QRect& item) const;
    QRect ImageRect(const QRect& item, const QImage& image) const;
    void PaintCaption(QPainter& painter, const QRect& item) const;
    const QImage& ShownImage() const;
    // The shown picture's pixels for a device of that pixel ratio.
    QImage ShownPixels(double devicePixelRatio) const;
    void CancelHover();
    bool IsUnderPointer(const QPoint& position) const;
    int StateColour(int hoverIndex, int focusIndex, int normalIndex) const;

    QImage m_hover;  // key colour already made transparent
    QImage m_normal;
    ColorRef m_hoverKey = 0;
    ColorRef m_normalKey = 0;
    QString m_hoverDouble;  // resource paths of the double-size pictures
    QString m_normalDouble;
    std::array<ColorRef, kColourCount> m_colours{};
    Layout m_layout = kCentred;
    bool m_border = true;
    bool m_flatFocus = false;
    bool m_transparent = false;
    bool m_hovered = false;
    QString m_toolTip;
};

}  // namespace platform
