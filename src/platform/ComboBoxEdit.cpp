/*
 * Works on the combo box's line edit, which is null for a list that is not editable.
 */
#include "platform/ComboBoxEdit.h"

#include <QLineEdit>

#include "platform/ComboBox.h"

namespace platform {

QString ComboBoxEdit::Text(const ComboBox& combo) {
    const QLineEdit* edit = combo.lineEdit();
    return edit ? edit->text() : QString();
}

void ComboBoxEdit::SelectToEnd(ComboBox& combo) {
    QLineEdit* edit = combo.lineEdit();
    if (!edit) return;
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // With "Paris" and the caret at 2, start is 2 and the length 3.
    edit->setSelection(start, static_cast<int>(edit->text().size()) - start);
}

}  // namespace platform
