#pragma once
#include <QLineEdit>
#include <QString>

namespace platform {

// The single-line text field of the dialogs. It has no length limit and scrolls sideways when
// the text is longer than the field. With digits only, typed or pasted text that holds anything
// but the digits 0 to 9 is refused whole; an empty field stays possible.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);
    ~Edit() override;

    void SetDigitsOnly(bool digitsOnly);
    bool IsDigitsOnly() const { return m_digitsOnly; }

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }

private:
    bool m_digitsOnly = false;
};

}  // namespace platform
