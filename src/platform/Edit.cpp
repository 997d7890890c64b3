#include "platform/Edit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <limits>

namespace platform {

Edit::Edit(QWidget* parent) : QLineEdit(parent) { setMaxLength(std::numeric_limits<int>::max()); }

Edit::~Edit() = default;

void Edit::SetDigitsOnly(bool digitsOnly) {
    m_digitsOnly = digitsOnly;
    if (!digitsOnly) {
        setValidator(nullptr);
        return;
    }
    // Parented to the field, which deletes it with itself.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

}  // namespace platform
