/*
 * Answers translation requests from a fixed table with one row per text and one column per locale.
 * The constructor only stores the locale name; each lookup turns it into a column and then scans
 * the rows for the context and source it was given. Whatever the table does not cover gives a null
 * string, which makes QCoreApplication::translate ask the next installed translator. Locales and
 * texts are tied by position alone, so a change to the order of one needs the same change in the
 * other.
 */
#include "platform/QtTranslationGaps.h"

#include <cstring>
#include <iterator>

namespace platform {

namespace {

// The locales with gaps, in the order of the columns of the table below.
const char* const kLocales[] = {"pl", "fr", "es", "it"};

// A text is found by context and source together, since the same English word can need different
// wording in different dialogs.
struct Gap {
    const char* context;
    // Must match the English text in Qt's own code byte for byte; one different character, even in
    // the punctuation, makes the lookup miss.
    const char* source;
    // The array takes its size from kLocales, so a new locale widens each row, and rows not yet
    // given a text for it hold nullptr there.
    const char* texts[std::size(kLocales)];  // nullptr: Qt's own translation has it
};

// The texts are decoded as UTF-8 on lookup, so the literals have to be compiled as UTF-8. Adjacent
// literals join without a separator: a piece that stops between two words carries the space
// itself, and a comma lost between two languages would merge their texts and shift the later ones
// a column to the left. "%1" is a placeholder and has to stay in each translation.
const Gap kGaps[] = {
    {"QPrintSettingsOutput", "Pages", {"Strony", "Pages", "Páginas", "Pagine"}},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     {"Podaj strony lub zakresy oddzielone przecinkami. Zakres to dwie liczby połączone łącznikiem. "
      "Np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9.",
      "Indiquez des pages ou des plages séparées par des virgules. Une plage s'écrit avec deux nombres séparés "
      "par un tiret. Par ex. 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.",
      "Indique páginas o intervalos separados por comas. Un intervalo se escribe con dos números separados por "
      "un guion. Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.",
      "Indicare pagine o intervalli separati da virgole. Un intervallo si scrive con due numeri separati da un "
      "trattino. Ad es. 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."}},
    {"QPrintSettingsOutput",
     "Double Sided Printing",
     {"Drukowanie dwustronne", "Impression recto verso", "Impresión a doble cara", "Stampa fronte/retro"}},
    {"QPrintSettingsOutput", "Off", {"Wyłączone", "Désactivée", "Desactivada", "Disattivata"}},
    {"QPrintSettingsOutput",
     "Long side binding",
     {"Łączenie wzdłuż dłuższej krawędzi", "Reliure bord long", "Encuadernación por el lado largo",
      "Rilegatura sul lato lungo"}},
    {"QPrintSettingsOutput",
     "Short side binding",
     {"Łączenie wzdłuż krótszej krawędzi", "Reliure bord court", "Encuadernación por el lado corto",
      "Rilegatura sul lato corto"}},
    {"QPrintDialog",
     "Invalid Pages Definition",
     {"Niepoprawnie podane strony", "Définition des pages non valide", "Definición de páginas no válida",
      "Definizione delle pagine non valida"}},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
     "make sure ranges do not intersect with each other.",
     {"%1 ma niepoprawną składnię. Strony i zakresy oddzielaj znakiem „,”, zakresy określaj znakiem „-” i dbaj, "
      "by zakresy się nie nakładały.",
      "%1 n'a pas la bonne syntaxe. Séparez les plages et les pages par « , », indiquez les plages par « - » et "
      "veillez à ce que les plages ne se chevauchent pas.",
      "%1 no tiene la sintaxis correcta. Separe intervalos y páginas con «,», indique los intervalos con «-» y "
      "compruebe que los intervalos no se solapen.",
      "%1 non ha la sintassi corretta. Separare intervalli e pagine con «,», indicare gli intervalli con «-» e "
      "fare in modo che gli intervalli non si sovrappongano."}},
    {"QPrintDialog",
     "Duplex Settings Conflicts",
     {"Sprzeczne ustawienia druku dwustronnego", "Conflit des réglages recto verso",
      "Conflicto en la impresión a doble cara", "Conflitto nelle impostazioni fronte/retro"}},
    {"QPrintDialog",
     "There are conflicts in duplex settings. Do you want to fix them?",
     {"Ustawienia druku dwustronnego są ze sobą sprzeczne. Czy poprawić je?",
      "Les réglages recto verso sont en conflit. Voulez-vous les corriger ?",
      "La configuración de impresión a doble cara tiene conflictos. ¿Desea corregirlos?",
      "Le impostazioni fronte/retro sono in conflitto. Correggerle?"}},
    {"QPrintPropertiesDialog", "Printer Properties", {nullptr, "Propriétés de l'imprimante", nullptr, nullptr}},
    {"QPrintPropertiesDialog",
     "Page Setup Conflicts",
     {"Sprzeczne ustawienia strony", "Conflit de mise en page", "Conflicto en la configuración de página",
      "Conflitto nell'impostazione pagina"}},
    {"QPrintPropertiesDialog",
     "There are conflicts in page setup options. Do you want to fix them?",
     {"Ustawienia strony są ze sobą sprzeczne. Czy poprawić je?",
      "Les options de mise en page sont en conflit. Voulez-vous les corriger ?",
      "Las opciones de configuración de página tienen conflictos. ¿Desea corregirlos?",
      "Le opzioni di impostazione pagina sono in conflitto. Correggerle?"}},
    {"QPrintPropertiesDialog",
     "Advanced Option Conflicts",
     {"Sprzeczne opcje zaawansowane", "Conflit d'options avancées", "Conflicto en las opciones avanzadas",
      "Conflitto nelle opzioni avanzate"}},
    {"QPrintPropertiesDialog",
     "There are conflicts in some advanced options. Do you want to fix them?",
     {"Niektóre opcje zaawansowane są ze sobą sprzeczne. Czy poprawić je?",
      "Certaines options avancées sont en conflit. Voulez-vous les corriger ?",
      "Algunas opciones avanzadas tienen conflictos. ¿Desea corregirlos?",
      "Alcune opzioni avanzate sono in conflitto. Correggerle?"}},
    {"QPrintPropertiesWidget", "Advanced", {"Zaawansowane", "Avancé", "Avanzado", "Avanzate"}},
    {"QPrintPropertiesWidget",
     "There are conflicts in some options. Please fix them.",
     {"Niektóre opcje są ze sobą sprzeczne. Popraw je.", "Certaines options sont en conflit. Veuillez les corriger.",
      "Algunas opciones tienen conflictos. Corríjalas.", "Alcune opzioni sono in conflitto. Correggerle."}},
};

// Compares the whole name, case included: "es" gives 2, while "ES" and "es_MX" give -1.
int LocaleColumn(const QString& localeName) {
    for (int column = 0; column < static_cast<int>(std::size(kLocales)); ++column)
        if (localeName == QLatin1String(kLocales[column])) return column;
    return -1;
}

}  // namespace

// The name is not checked here; with an unlisted one the object reports itself empty and each
// lookup returns null.
QtTranslationGaps::QtTranslationGaps(const QString& localeName) : m_localeName(localeName) {}

// The base class judges by loaded translation data, and none is loaded here, so the locale decides
// instead. QCoreApplication::installTranslator returns false for a translator that reports itself
// empty.
bool QtTranslationGaps::isEmpty() const { return LocaleColumn(m_localeName) < 0; }

QString QtTranslationGaps::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                     int /*n*/) const {
    const int column = LocaleColumn(m_localeName);
    // strcmp needs two real strings, so a null context or source ends here, before the scan.
    if (column < 0 || !context || !sourceText) return QString();
    for (const Gap& gap : kGaps) {
        if (std::strcmp(gap.context, context) != 0 || std::strcmp(gap.source, sourceText) != 0) continue;
        const char* text = gap.texts[column];
        // The result has to be null, not just empty, since Qt would accept an empty string as the
        // translation and show nothing. For "Printer Properties", "fr" returns the French text,
        // while "pl" finds nullptr and so passes the request on.
        return text ? QString::fromUtf8(text) : QString();
    }
    return QString();
}

}  // namespace platform
