#pragma once
#include <QString>
#include <stdexcept>

namespace platform {

// A driver error that ends the current user action: the platform's dispatcher shows what() (the
// driver's own diagnostic text, UTF-8) at the handler boundary.
class OdbcError : public std::runtime_error {
public:
    explicit OdbcError(const QString& text);

    // The diagnostic records as the driver gave them, one per line.
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

}  // namespace platform
