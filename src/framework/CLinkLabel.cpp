/*
 * Adds chained setters to the base label and turns a press in link mode into an opened address.
 * Create comes before SetText, which is ignored until the label is created. A press takes the text
 * shown at that moment, passes it through LinkTarget and gives the shell only what comes back
 * non-empty.
 */
#include "framework/CLinkLabel.h"

#include <QUrl>

#include "platform/ChildControl.h"
#include "platform/Shell.h"

CLinkLabel::CLinkLabel() = default;

CLinkLabel::~CLinkLabel() = default;

void CLinkLabel::Create(const QString& text, const QRect& rect, QWidget* parent, int id) {
    m_bCreated = true;
    SetLabelText(text);
    platform::ChildControl::Attach(this, parent, id, rect);
}

CLinkLabel& CLinkLabel::SetTextColor(COLORREF crText) {
    SetTextColour(crText);
    return *this;
}

CLinkLabel& CLinkLabel::SetText(const QString& text) {
    if (m_bCreated) SetLabelText(text);
    return *this;
}

CLinkLabel& CLinkLabel::SetTransparent(bool bTransparent) {
    Label::SetTransparent(bTransparent);
    return *this;
}

CLinkLabel& CLinkLabel::SetLink(bool bLink, bool /*bNotifyParent*/) {
    m_bLink = bLink;
    SetNotify(bLink);
    return *this;
}

CLinkLabel& CLinkLabel::SetLinkCursor(int nCursorId) {
    Label::SetLinkCursor(nCursorId);
    return *this;
}

CLinkLabel& CLinkLabel::SetFont(const platform::FontDescription& font) {
    SetLabelFont(font);
    return *this;
}

CLinkLabel& CLinkLabel::SetRightAlign(bool bRight) {
    SetRightAligned(bRight);
    return *this;
}

QString CLinkLabel::LinkTarget(const QString& text) {
    QString address = text.trimmed();
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) address.prepend(QLatin1String("http://"));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) return QString();
    const QString scheme = url.scheme().toLower();
    // The scheme alone is not enough: a web address needs a host and a mail address a recipient
    // part, so a bare "mailto:" gives an empty result, as does any other scheme such as "file".
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    // The trimmed text is returned, with its prefix if one was added, not the form QUrl would
    // write.
    return web || mail ? address : QString();
}

void CLinkLabel::OnLeftButtonDown() {
    if (!m_bLink) return;
    // The label's text is a setting; only a web page or a mail window may come of it.
    const QString target = LinkTarget(GetText());
    if (!target.isEmpty()) platform::Shell::Current().OpenAddress(target);
}
