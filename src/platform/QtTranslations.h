#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// Qt's own texts (the print dialog, the standard buttons of message boxes, the print preview) in
// the interface language, from the translations the system installed for Qt.
class QtTranslations {
public:
    // Replaces the translations in use by the first of these locales ("pl", "pt_BR") that has
    // some; none found, or an empty list, leaves Qt's own English. False when none was loaded.
    static bool Use(const QStringList& localeNames);
    // The locale whose translations are in use; empty for Qt's own English.
    static QString Current();
};

}  // namespace platform
