#include "platform/RichTextView.h"

#include <QPalette>
#include <QTextDocument>

namespace platform {

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoFillBackground(true);
    // An unfocused box draws its selection in the inactive colours, which most styles make
    // invisible; the active ones keep it in sight.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
}

RichTextView::~RichTextView() = default;

QTextDocument& RichTextView::Document() { return *document(); }

QString RichTextView::PlainText() const { return toPlainText(); }

bool RichTextView::IsEmpty() const { return document()->isEmpty(); }

}  // namespace platform
