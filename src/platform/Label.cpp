/*
 * Every change that alters the fit, such as a new text, font or size, runs FitFont, which derives
 * the widget's own font from m_font. UpdateElisionTip then measures with that drawn font, so it
 * has to come after FitFont. Painting uses the result and works out the shortened text afresh
 * through ShownText, so m_text stays whole. Mouse events arrive only while m_notify is on.
 */
#include "platform/Label.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/FontFit.h"
#include "platform/Resources.h"
#include "platform/ToolTipText.h"

namespace platform {

const QString Label::kEllipsis = QStringLiteral("...");

Label::Label(QWidget* parent) : QWidget(parent) {
    m_textColour = FromColor(palette().color(QPalette::WindowText));
    m_font = FontDescription::FromFont(font());
    // Matches m_notify being false at the start; SetNotify keeps the two in step from here on.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

Label::~Label() = default;

void Label::SetLabelText(const QString& text) {
    m_text = text;
    FitFont();
    UpdateElisionTip();
    update();
}

void Label::SetTextColour(ColorRef colour) {
    m_textColour = colour;
    update();
}

void Label::SetTransparent(bool on) {
    m_transparent = on;
    update();
}

void Label::SetRightAligned(bool on) {
    m_rightAligned = on;
    update();
}

void Label::SetLabelFont(const FontDescription& description) {
    m_font = description;
    FitFont();
    UpdateElisionTip();
    update();
}

void Label::SetShowsValue(bool on) {
    m_showsValue = on;
    FitFont();
}

void Label::SetNotify(bool on) {
    m_notify = on;
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void Label::SetToolTipText(const QString& text) {
    // A widget transparent to the mouse gets no hover, so without this no tooltip would appear.
    SetNotify(true);
    setToolTip(text.isEmpty() ? QString() : ToolTipText::Wrap(text));
}

void Label::SetLinkCursor(int cursorId) {
    if (cursorId != 0)
        setCursor(Resources::Cursor(cursorId, Qt::PointingHandCursor));
    else
        unsetCursor();
}

void Label::SetMiddleAligned(bool on) {
    m_middle = on;
    update();
}

void Label::SetClickTarget(QAbstractButton* button) {
    m_clickTarget = button;
    SetNotify(true);
    // The cursor is copied once, and only if the button has set its own; a later change on the
    // button does not reach the label.
    if (button && button->testAttribute(Qt::WA_SetCursor)) setCursor(button->cursor());
}

QString Label::ShownText() const { return ElidesText() ? Elide(m_text, fontMetrics(), width()) : m_text; }

// Drops one character at a time from the end and measures with the dots included. With 10 pixels
// for each character and a width of 60, "Catalogue" takes 90 and ends as "Cat...", exactly 60.
QString Label::Elide(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    QString start = text;
    while (!start.isEmpty()) {
        start.chop(1);
        if (metrics.horizontalAdvance(start + kEllipsis) <= width) break;
    }
    return start + kEllipsis;
}

// Measured in fractions of a pixel: a cell height is ascent plus descent, which whole-pixel
// metrics would round up past the rectangle that was laid out for it.
QSize Label::NeededSize(const QString& text, const QFont& font, int width) {
    const QFontMetricsF metrics(font);
    // The height of 1 << 20 leaves wrapped text practically unbounded downwards, so only the width
    // shapes the result. A measured height of 20.4 becomes 20 and still fits a label 20 high.
    const QSizeF size = metrics
                            .boundingRect(QRectF(0, 0, std::max(width, 1), 1 << 20),
                                          Qt::TextWordWrap | Qt::TextExpandTabs, text)
                            .size();
    return {static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

void Label::FitFont() {
    // Starts from the font asked for, not the one in use, so the text grows back when it gets
    // shorter or the label larger.
    QFont font = m_font.ToFont();
    if (!m_showsValue && !m_text.isEmpty() && font.pixelSize() > 0) {
        const std::optional<QFont> fitted = FontFit::Largest(font, [this](const QFont& candidate) {
            const QSize needed = NeededSize(m_text, candidate, width());
            return needed.width() <= width() && needed.height() <= height();
        });
        // A text that no size holds is shortened with "..." at the size asked for, where the
        // label shortens at all; elsewhere it is clipped at the smallest size.
        if (fitted)
            font = *fitted;
        else if (!ElidesText())
            font.setPixelSize(std::min(font.pixelSize(), int(kSmallestPixels)));
    }
    // Setting an equal font again would be needless work, as this also runs on each resize.
    if (font != this->font()) setFont(font);
}

int Label::Alignment() const {
    return Qt::TextWordWrap | Qt::TextExpandTabs | (m_middle ? Qt::AlignVCenter : Qt::AlignTop) |
           (m_rightAligned ? Qt::AlignRight : Qt::AlignLeft);
}

void Label::UpdateElisionTip() {
    // Leaves a tooltip set by the caller alone on labels that do not shorten.
    if (!ElidesText()) return;
    const bool fits = fontMetrics().horizontalAdvance(m_text) <= width();
    SetToolTipText(fits ? QString() : m_text);
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!m_transparent) painter.fillRect(rect(), palette().color(QPalette::Button));
    UpdateElisionTip();
    painter.setPen(ToColor(m_textColour));
    painter.drawText(rect(), Alignment(), ShownText());
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLeftButtonDown();
    QWidget::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // The pointer is null once the button is destroyed. The click comes last because its handlers
    // may do anything, even close the window holding this label.
    if (m_clickTarget && m_clickTarget->isEnabled() && m_clickTarget->isVisible()) m_clickTarget->click();
}

void Label::resizeEvent(QResizeEvent* event) {
    FitFont();
    UpdateElisionTip();
    QWidget::resizeEvent(event);
}

}  // namespace platform
