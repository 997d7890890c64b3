#pragma once
#include <QString>

namespace platform {

// The caption of the system's own message boxes, the same in every interface language.
inline QString WarningCaption() { return QStringLiteral("Warning"); }

}  // namespace platform
