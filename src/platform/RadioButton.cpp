/*
 * A QRadioButton that fills no background of its own and can be checked from code without emitting
 * its own signals.
 */
#include "platform/RadioButton.h"

namespace platform {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::TabFocus);
}

RadioButton::~RadioButton() = default;

void RadioButton::SetCheck(bool bChecked) {
    const QSignalBlocker quiet(this);
    setChecked(bChecked);
}

}  // namespace platform
