#include "platform/grid/GridCellEditor.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace platform {

GridCellEditor::GridCellEditor(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

void GridCellEditor::AcceptDigitsOnly() {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void GridCellEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Finish(End::Keep);
        return;
    case Qt::Key_Escape:
        Finish(End::Drop);
        return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        // A modifier pressed on its own starts a combination meant for the text (Ctrl+A,
        // Shift+End); passed on to the grid it would end the edit before the combination.
        QLineEdit::keyPressEvent(event);
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void GridCellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The editor's own context menu takes the focus for a moment; that is no end of the edit.
    if (event->reason() != Qt::PopupFocusReason) Finish(End::FocusLost);
}

void GridCellEditor::Finish(End end) {
    // Taken out first: the handler hides this editor, which moves the focus and comes back here.
    FinishedHandler handler = std::move(m_finished);
    m_finished = nullptr;
    if (handler) handler(end);
}

}  // namespace platform
