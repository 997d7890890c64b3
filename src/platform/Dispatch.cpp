#include "platform/Dispatch.h"

#include <QString>
#include <exception>

#include "platform/ActionError.h"
#include "platform/MessageBoxes.h"
#include "platform/WarningCaption.h"

namespace platform {

namespace {

const char* const kUnexpected = "An unexpected error ended this action.";

// Showing the message must not throw in turn: we are already at the last boundary.
void ShowQuietly(const QString& text, const QString& caption) noexcept {
    try {
        MessageBoxes::Current().Inform(text, caption);
    } catch (...) {
    }
}

}  // namespace

bool Dispatch(const std::function<void()>& handler) noexcept {
    try {
        if (handler) handler();
        return true;
    } catch (const ActionError& error) {
        if (!error.Message().isEmpty()) ShowQuietly(error.Message(), error.Caption());
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        ShowQuietly(text.isEmpty() ? QString::fromLatin1(kUnexpected) : text, WarningCaption());
    } catch (...) {
        ShowQuietly(QString::fromLatin1(kUnexpected), WarningCaption());
    }
    return false;
}

}  // namespace platform
