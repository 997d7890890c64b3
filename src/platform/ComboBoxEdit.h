#pragma once
#include <QString>

namespace platform {

class ComboBox;

// The edit field of a drop-down list, where the user types the start of an entry.
class ComboBoxEdit {
public:
    // The text typed or shown in the field; empty for a list without one.
    static QString Text(const ComboBox& combo);
    // Extends the field's selection from its start (the caret when nothing is selected) to the
    // end of the text, so that the next Backspace deletes all of it.
    static void SelectToEnd(ComboBox& combo);
};

}  // namespace platform
