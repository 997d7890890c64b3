#pragma once
#include <QRadioButton>

namespace platform {

// A radio button without text of its own (its caption is a label beside it), drawn over the
// window's picture with a transparent background. Buttons of one window form one group; checking
// one in code unchecks the others without a click notification.
class RadioButton : public QRadioButton {
public:
    explicit RadioButton(QWidget* parent = nullptr);
    ~RadioButton() override;

    void SetCheck(bool bChecked);
    bool GetCheck() const { return isChecked(); }
};

}  // namespace platform
