#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/ColorRef.h"
#include "platform/FontDescription.h"
#include "platform/FontFit.h"

class QAbstractButton;

namespace platform {

// The static text of the screens: drawn in its own colour and font straight over whatever its
// parent paints (or over a button-face fill), left or right aligned, wrapped at word breaks and
// clipped. A caption is always read whole: where its text does not fit the label at the font
// asked for, it is drawn in the largest smaller font that holds it (down to kSmallestPixels). A
// label that shows a value keeps its font; with elision on, a text wider than the label (a value,
// or a caption that no font size holds) is cut to the longest start that fits followed by "...",
// and the whole text becomes the tooltip.
class Label : public QWidget {
    Q_OBJECT

public:
    static const QString kEllipsis;
    static constexpr int kSmallestPixels = FontFit::kSmallestPixels;

    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    void SetLabelText(const QString& text);
    QString LabelText() const { return m_text; }
    void SetTextColour(ColorRef colour);
    ColorRef TextColour() const { return m_textColour; }
    void SetTransparent(bool on);
    bool IsTransparent() const { return m_transparent; }
    void SetRightAligned(bool on);
    // A caption one or two lines high, depending on the language, sits in the middle of its room.
    void SetMiddleAligned(bool on);
    bool IsRightAligned() const { return m_rightAligned; }
    void SetLabelFont(const FontDescription& description);
    // The font asked for; font() is the one the text is drawn in.
    FontDescription LabelFont() const { return m_font; }
    // A value (a catalogue text, a total) rather than one of the program's own captions: its
    // font never steps down.
    void SetShowsValue(bool on);
    bool ShowsValue() const { return m_showsValue; }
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

    // The flags the text is drawn with: wrapped, aligned left or right, at the top or in the middle.
    int Alignment() const;
    // The text as it is drawn now: whole, or shortened with "..." when elision is on.
    QString ShownText() const;
    // The longest start of `text` followed by "..." that is at most `width` wide (only "..."
    // when nothing fits), or the text itself when it fits whole.
    static QString Elide(const QString& text, const QFontMetrics& metrics, int width);
    // The room `text` takes when it is wrapped at word breaks within `width`: wider than
    // `width` when a word alone is wider.
    static QSize NeededSize(const QString& text, const QFont& font, int width);

protected:
    virtual bool ElidesText() const { return false; }
    // A left button press on a notifying label.
    virtual void OnLeftButtonDown() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Updates the tooltip of an eliding label for the current text and width.
    void UpdateElisionTip();
    // Puts the caption's text into the largest font, up to the one asked for, that holds it.
    void FitFont();

    QString m_text;
    ColorRef m_textColour;
    FontDescription m_font;
    bool m_transparent = false;
    bool m_rightAligned = false;
    bool m_middle = false;
    bool m_notify = false;
    QPointer<QAbstractButton> m_clickTarget;
    bool m_showsValue = false;
};

}  // namespace platform
