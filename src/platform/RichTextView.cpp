#include "platform/RichTextView.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

const int kMargin = 8;  // room between the border and the text

}  // namespace

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCursorWidth(0);
    document()->setDocumentMargin(kMargin);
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

void RichTextView::ShowStart() {
    // A reader may have replaced the document's settings with its content.
    document()->setDocumentMargin(kMargin);
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}

QString RichTextView::PlainText() const { return toPlainText(); }

bool RichTextView::IsEmpty() const { return document()->isEmpty(); }

}  // namespace platform
