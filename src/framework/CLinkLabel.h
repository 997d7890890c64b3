#pragma once
#include <QRect>
#include <QString>

#include "platform/ColorRef.h"
#include "platform/FontDescription.h"
#include "platform/Label.h"

using COLORREF = platform::ColorRef;

// The text label of every caption and value, the command bar's labels, its footer and the
// maker's web link. Made without a window, placed by Create, then configured by the chained
// setters. In link mode a press opens the label's text as a web or mail address.
class CLinkLabel : public platform::Label {
public:
    CLinkLabel();
    ~CLinkLabel() override;

    // Puts the label with its text into `parent` at `rect` (client pixels) under the control id.
    void Create(const QString& text, const QRect& rect, QWidget* parent, int id);
    bool IsCreated() const { return m_bCreated; }

    CLinkLabel& SetTextColor(COLORREF crText);
    // Changes the text; before Create it does nothing.
    CLinkLabel& SetText(const QString& text);
    CLinkLabel& SetTransparent(bool bTransparent);
    // bNotifyParent is accepted for the callers' sake: no window of the program listens.
    CLinkLabel& SetLink(bool bLink, bool bNotifyParent);
    // A cursor resource id; 0 for none.
    CLinkLabel& SetLinkCursor(int nCursorId);
    CLinkLabel& SetFont(const platform::FontDescription& font);
    // The text kept against the right edge.
    CLinkLabel& SetRightAlign(bool bRight = true);
    QString GetText() const { return LabelText(); }
    bool IsLink() const { return m_bLink; }

    // The address a link's text opens: http and https web addresses (a text beginning "www."
    // is taken as http) and mailto addresses; empty for any other text, which is never opened.
    static QString LinkTarget(const QString& text);

    bool m_bAutoEllipsis = false;  // shorten with "..." and show the whole text as tooltip

protected:
    bool ElidesText() const override { return m_bAutoEllipsis; }
    void OnLeftButtonDown() override;

private:
    bool m_bCreated = false;
    bool m_bLink = false;
};
