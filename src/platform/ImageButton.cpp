#include "platform/ImageButton.h"

#include <QBitmap>
#include <QCache>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPair>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "platform/DeviceRatio.h"
#include "platform/Resources.h"
#include "platform/ToolTipText.h"

namespace platform {

namespace {

const int kHandCursor = 242;
const QPoint kPressedOffset(1, 1);
const QPoint kCornerCaptionOffset(10, 5);

// The keyed images and click masks made so far, by the image they were made from: the buttons
// of every screen share the program's decoded bitmaps (Resources), so each is made once per run.
// Bounded, for callers that pass images of their own.
const int kCacheBytes = 64 << 20;

// QCache deletes at once an object that costs more than the whole cache, so the cost is capped at
// the limit: a larger image is still kept, at the price of the other entries.
int CostOf(const QImage& image) { return static_cast<int>(std::min<qsizetype>(image.sizeInBytes(), kCacheBytes)); }

// A copy of the image in which the key colour's pixels are fully transparent.
QImage MakeKeyed(const QImage& image, ColorRef key) {
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so a pixel matches by its colour alone, whatever its
    // opacity.
    const QRgb keyRgb = ToColor(key).rgb() & 0x00FFFFFF;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == keyRgb) line[x] = 0;
    }
    return keyed;
}

QImage Keyed(const QImage& image, ColorRef key) {
    if (image.isNull()) return QImage();
    static QCache<QPair<qint64, ColorRef>, QImage> made(kCacheBytes);
    // QImage gives altered pixels a new cacheKey, so a changed image never finds an old entry; one
    // image used with two key colours gets two entries.
    const QPair<qint64, ColorRef> id(image.cacheKey(), key);
    if (const QImage* found = made.object(id)) return *found;
    const QImage keyed = MakeKeyed(image, key);
    // The cache owns its copy and may delete it at any later insert, so callers get a QImage by
    // value that shares the pixels.
    made.insert(id, new QImage(keyed), CostOf(keyed));
    return keyed;
}

// The opaque pixels: clicks on the others go through.
QRegion ClickRegion(const QImage& image) {
    // Keyed hands out copies that share one cacheKey, so buttons with the same picture find the
    // same region here.
    static QCache<qint64, QRegion> made(kCacheBytes);
    if (const QRegion* found = made.object(image.cacheKey())) return *found;
    // Opaque pixels are black (1) in a mono mask.
    const QRegion region(
        QBitmap::fromImage(image.createAlphaMask(Qt::MonoOnly | Qt::ThresholdAlphaDither), Qt::MonoOnly));
    // Counts 16 bytes, four ints, for each rectangle: 100 rectangles cost 1601. The 1 keeps an
    // empty region from being free.
    made.insert(image.cacheKey(), new QRegion(region), region.rectCount() * 16 + 1);
    return region;
}

}  // namespace

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    // Without tracking, Qt sends moves only while a mouse button is held, and pointing alone would
    // never highlight.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ResetColours();
    UseHandCursor();
}

ImageButton::~ImageButton() = default;

void ImageButton::SetImages(const QImage& hover, ColorRef hoverKey, const QImage& normal, ColorRef normalKey) {
    m_hover = Keyed(hover, hoverKey);
    m_normal = m_hover.isNull() ? QImage() : Keyed(normal, normalKey);
    m_hoverKey = hoverKey;
    m_normalKey = normalKey;
    m_hoverDouble.clear();
    m_normalDouble.clear();
    update();
}

void ImageButton::SetDoubleSizeSources(const QString& hover, const QString& normal) {
    m_hoverDouble = hover;
    m_normalDouble = normal;
    update();
}

void ImageButton::SetColour(int index, ColorRef colour) {
    if (index < 0 || index >= kColourCount) return;
    m_colours[index] = colour;
    update();
}

ColorRef ImageButton::GetColour(int index) const { return index >= 0 && index < kColourCount ? m_colours[index] : 0; }

void ImageButton::ResetColours() {
    const ColorRef face = FromColor(palette().color(QPalette::Button));
    const ColorRef text = FromColor(palette().color(QPalette::ButtonText));
    // Background and text alternate in the order of the Colour enum: hover, normal, focus.
    m_colours = {face, text, face, text, face, text};
    update();
}

void ImageButton::SetLayout(Layout layout) {
    m_layout = layout;
    update();
}

void ImageButton::SetBorder(bool on) {
    m_border = on;
    update();
}

void ImageButton::SetFlatFocus(bool on) {
    m_flatFocus = on;
    update();
}

void ImageButton::SetTransparentBackground(bool on) {
    m_transparent = on;
    update();
}

void ImageButton::SetToolTipText(const QString& text, bool active) {
    // Kept even when the tooltip is inactive, so ToolTipSource still returns the text.
    m_toolTip = text;
    setToolTip(active ? ToolTipText::Wrap(text) : QString());
}

void ImageButton::UseHandCursor() { setCursor(Resources::Cursor(kHandCursor, Qt::PointingHandCursor)); }

void ImageButton::UseArrowCursor() { unsetCursor(); }

void ImageButton::SizeToImage() {
    if (!m_hover.isNull()) resize(m_hover.size());
}

void ImageButton::SetRegionFromImage() {
    if (m_hover.isNull()) return;
    setMask(ClickRegion(m_hover));
    update();
}

void ImageButton::SetCaptionFont(const FontDescription& description) {
    setFont(description.ToFont());
    update();
}

QSize ImageButton::sizeHint() const { return m_hover.isNull() ? QSize(0, 0) : m_hover.size(); }

void ImageButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect item = rect();
    if (!m_transparent) PaintBackground(painter, item);
    PaintBorder(painter, item);
    const QImage& image = ShownImage();
    if (!image.isNull()) {
        const double ratio = DeviceRatio::Of(painter);
        const QImage pixels = ShownPixels(ratio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              !DeviceRatio::LandsOneToOne(ratio, image.size(), pixels.size()));
        painter.drawImage(ImageRect(item, image), pixels);
    }
    if (!text().isEmpty()) PaintCaption(painter, item);
    if (m_flatFocus && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = item.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

int ImageButton::StateColour(int hoverIndex, int focusIndex, int normalIndex) const {
    // Hovered or pressed wins over focused: a focused button that is held down by the space bar
    // takes the hover colour.
    if (m_hovered || isDown()) return hoverIndex;
    return hasFocus() ? focusIndex : normalIndex;
}

void ImageButton::PaintBackground(QPainter& painter, const QRect& item) const {
    const int index = StateColour(kHoverBackground, kFocusBackground, kNormalBackground);
    painter.fillRect(item, ToColor(m_colours[index]));
}

void ImageButton::PaintBorder(QPainter& painter, const QRect& item) const {
    if (!m_border || !(isDown() || m_hovered)) return;
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // Pressing swaps the light and dark edges, which makes the raised frame look sunken.
    const QColor topLeft = isDown() ? shadow : light;
    const QColor bottomRight = isDown() ? light : shadow;
    painter.setPen(topLeft);
    painter.drawLine(item.topLeft(), item.topRight());
    painter.drawLine(item.topLeft(), item.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(item.bottomLeft(), item.bottomRight());
    painter.drawLine(item.topRight(), item.bottomRight());
}

QRect ImageButton::ImageRect(const QRect& item, const QImage& image) const {
    QRect placed(item.topLeft(), image.size());
    switch (m_layout) {
    case kCentred:
        // A centred picture is centred only without a caption; with one it stays at the top left.
        // In a 100 by 40 button, a 24 by 24 picture goes to (38, 8) when centred, (0, 8) for
        // kImageLeft and (38, 0) for kImageTop.
        if (text().isEmpty())
            placed.moveTopLeft(QPoint(item.left() + (item.width() - image.width()) / 2,
                                      item.top() + (item.height() - image.height()) / 2));
        break;
    case kImageLeft:
        placed.moveTop(item.top() + (item.height() - image.height()) / 2);
        break;
    case kImageTop:
        placed.moveLeft(item.left() + (item.width() - image.width()) / 2);
        break;
    case kImageAtCorner:
        break;
    }
    if (isDown()) placed.translate(kPressedOffset);
    return placed;
}

void ImageButton::PaintCaption(QPainter& painter, const QRect& item) const {
    QRect caption = item;
    if (isDown()) caption.translate(kPressedOffset);
    const int flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
    // Only the size of the wrapped text is wanted, so the rectangle is moved to the corner before
    // it is placed. A 60 by 16 text in a 100 by 40 button is then shifted by (20, 12); a text
    // taller than the button gets a negative shift and loses as much above as below.
    QRect measured = painter.fontMetrics().boundingRect(caption, flags, text());
    measured.moveTopLeft(caption.topLeft());
    if (CaptionAtCorner())
        measured.translate(kCornerCaptionOffset);
    else
        measured.translate((caption.width() - measured.width()) / 2, (caption.height() - measured.height()) / 2);
    painter.setPen(ToColor(m_colours[StateColour(kHoverText, kFocusText, kNormalText)]));
    painter.drawText(measured, flags, text());
}

const QImage& ImageButton::ShownImage() const {
    // Without a normal picture the hover one is shown in every state; it may itself be null, which
    // paintEvent checks.
    if (m_normal.isNull() || m_hovered || isDown()) return m_hover;
    return m_normal;
}

QImage ImageButton::ShownPixels(double devicePixelRatio) const {
    const QImage& shown = ShownImage();
    if (devicePixelRatio <= 1) return shown;
    const bool hover = &shown == &m_hover;
    const QImage doubled = Resources::DoubleSize(hover ? m_hoverDouble : m_normalDouble);
    // A double-size picture that does not match its own one would not land on the same pixels.
    if (doubled.size() != shown.size() * 2) return shown;
    return Keyed(doubled, hover ? m_hoverKey : m_normalKey);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);  // keeps the pressed look in step with the pointer
    // Only a button with two pictures has a highlight to show, and a locked one shows none.
    if (m_normal.isNull() || HoverLocked()) return;
    // A pointer that comes in with the left button held starts no highlight. After a press is
    // dragged off the button and back, the pressed look returns through the base class, but
    // m_hovered stays false until a move without that button.
    if ((event->buttons() & Qt::LeftButton) && !m_hovered) return;
    // Moves keep arriving from outside the button while a press holds the mouse, so the position
    // has to be tested here.
    if (!IsUnderPointer(event->position().toPoint())) {
        CancelHover();
        return;
    }
    if (!m_hovered) {
        m_hovered = true;
        update();
    }
}

bool ImageButton::IsUnderPointer(const QPoint& position) const {
    if (!rect().contains(position)) return false;
    const QRegion region = mask();
    // An empty region means that no mask is set, and the whole rectangle counts.
    return region.isEmpty() || region.contains(position);
}

void ImageButton::leaveEvent(QEvent* event) {
    CancelHover();
    QAbstractButton::leaveEvent(event);
}

void ImageButton::focusOutEvent(QFocusEvent* event) {
    // The highlight goes even if the pointer is still over the button; the next move can bring it
    // back.
    CancelHover();
    QAbstractButton::focusOutEvent(event);
}

void ImageButton::changeEvent(QEvent* event) {
    // A change of the desktop's colours brings every colour back to the desktop's own.
    if (event->type() == QEvent::ApplicationPaletteChange) ResetColours();
    QAbstractButton::changeEvent(event);
}

void ImageButton::CancelHover() {
    if (!m_hovered) return;
    m_hovered = false;
    update();
}

}  // namespace platform
