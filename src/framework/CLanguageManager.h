#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The interface language of the run and the lookup of every visible text by string id.
// Texts come from the language file of the chosen language ("languageXX.lng", XX the primary
// language id in two hex digits, searched in the program folder, then the current folder);
// without one they come from the program's own table in English.
class CLanguageManager {
public:
    // Asks for English at once, so the first screen already speaks it when its file is there.
    CLanguageManager();
    virtual ~CLanguageManager();

    // Loads the file of a primary language id (7, 9, 10, 12, 16, 21, 22, 25). The same id as
    // now changes nothing. When the file cannot be loaded the previous file is let go all the
    // same, so texts fall back to the program's own table while m_nLanguage keeps the old id.
    bool SetLanguage(int id);

    // The text of a string id; "" when the id is unknown. An id the language file lacks takes the
    // program's own text of that language (English when it has none). At most 511 characters.
    QString LoadString(unsigned id) const;

    // The locales whose Qt translations go with a primary language id, best first; none for English.
    static QStringList QtLocales(int id);

    // Primary language id of the loaded language file; 0 until one loads. Read directly by
    // every screen that chooses by language.
    int m_nLanguage = 0;

private:
    // The parsed texts of the loaded language file; empty when none is loaded.
    std::optional<QHash<unsigned, QString>> m_library;
};
