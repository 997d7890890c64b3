#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/ColorRef.h"
#include "platform/FontDescription.h"

class QAbstractButton;

namespace platform {

// The static text of the screens: drawn in its own colour and font straight over whatever its
// parent paints (or over a button-face fill), left or right aligned, wrapped at word breaks and
// clipped. With elision on, a text wider than the label is cut to the longest start that fits
// followed by "...", and the whole text becomes the tooltip.
class Label : public QWidget {
    Q_OBJECT

public:
    static const QString kEllipsis;

    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    void SetLabelText(const QString& text);
    QString LabelText() const { return m_text; }
    void SetTextColour(ColorRef colour);
    ColorRef TextColour() const { return m_textColour; }
    void SetTransparent(bool on);
    bool IsTransparent() const { return m_transparent; }
    void SetRightAligned(bool on);
    bool IsRightAligned() const { return m_rightAligned; }
    void SetLabelFont(const FontDescription& description);
    FontDescription LabelFont() const { return m_font; }
    // A label takes mouse clicks only once it notifies (a link, or a tooltip set); until then the
    // pointer acts on whatever lies below it.
    void SetNotify(bool on);
    bool Notifies() const { return m_notify; }
    // The tooltip, wrapped to at most 400 pixels; an empty text shows none.
    void SetToolTipText(const QString& text);
    // The cursor resource shown over the label; 0: none of its own.
    void SetLinkCursor(int cursorId);
    // A caption beside its button: a click on the caption presses the button, whose cursor it shows.
    void SetClickTarget(QAbstractButton* button);

    // The text as it is drawn now: whole, or shortened with "..." when elision is on.
    QString ShownText() const;
    // The longest start of `text` followed by "..." that is at most `width` wide (only "..."
    // when nothing fits), or the text itself when it fits whole.
    static QString Elide(const QString& text, const QFontMetrics& metrics, int width);

protected:
    virtual bool ElidesText() const { return false; }
    // A left button press on a notifying label.
    virtual void OnLeftButtonDown() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Alignment() const;
    // Updates the tooltip of an eliding label for the current text and width.
    void UpdateElisionTip();

    QString m_text;
    ColorRef m_textColour;
    FontDescription m_font;
    bool m_transparent = false;
    bool m_rightAligned = false;
    bool m_notify = false;
    QPointer<QAbstractButton> m_clickTarget;
};

}  // namespace platform
