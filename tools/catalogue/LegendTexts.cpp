/*
 * Holds the legend's fixed texts as tables whose meaning lies in their positions. languageColumns
 * names the eight languages, and the other two methods list their texts in that same order. A
 * change to the order of languages must therefore be made in all three methods at once.
 * languageColumns returns one shared array, while symbols and icons build a new vector on each
 * call.
 */
#include "LegendTexts.h"

// The index of a language here is its index in a row of icons, and one less than its index in a
// row of symbols. Polish is 5 here, so its texts are at row[5] in icons and row[6] in symbols.
const std::array<std::string, 8>& LegendTexts::languageColumns() {
    static const std::array<std::string, 8> names{
        {"German", "English", "Spanish", "French", "Italian", "Polish", "Portuguese", "Russian"}};
    return names;
}

// Columns: German, English, Spanish, French, Italian, Polish, Portuguese, Russian.
std::vector<std::array<std::string, 9>> LegendTexts::symbols() {
    // Rows must be inserted at their sorted place, comparing characters by code: P/S stands before
    // PV because the slash comes before V, and KZT before KZTWP because it is the shorter. A row
    // needs all nine strings: a missing one still compiles, moves the later languages one column
    // to the left and leaves the last one empty. Accented and Cyrillic texts are plain char
    // strings, so the encoding used at compile time must be the one that readers of the table
    // expect.
    return {
        {{"A/C", "Klimaanlage", "Air conditioning", "Aire acondicionado", "Climatisation", "Aria condizionata",
          "Klimatyzacja", "Ar condicionado", "Кондиционер"}},
        {{"CO", "Antriebskomponente", "Transmission component", "Componente de transmisión",
          "Composant de transmission", "Componente trasmissione", "Element napędu", "Componente de transmissão",
          "Компонент привода"}},
        {{"EAN", "Strichcode (EAN-13)", "Barcode (EAN-13)", "Código de barras (EAN-13)", "Code-barres (EAN-13)",
          "Codice a barre (EAN-13)", "Kod kreskowy (EAN-13)", "Código de barras (EAN-13)", "Штрихкод (EAN-13)"}},
        {{"KZP", "Keilrippenriemen-Satz", "Poly-V belt kit", "Kit de correa Poly-V", "Kit courroie Poly-V",
          "Kit cinghia Poly-V", "Zestaw paska wieloklinowego", "Kit de correia Poly-V",
          "Комплект поликлинового ремня"}},
        {{"KZT", "Zahnriemensatz", "Timing belt kit", "Kit de distribución", "Kit de distribution", "Kit distribuzione",
          "Zestaw rozrządu", "Kit de distribuição", "Комплект ГРМ"}},
        {{"KZTWP", "Zahnriemensatz mit Wasserpumpe", "Timing belt kit with water pump",
          "Kit de distribución con bomba de agua", "Kit de distribution avec pompe à eau",
          "Kit distribuzione con pompa acqua", "Zestaw rozrządu z pompą wody", "Kit de distribuição com bomba de água",
          "Комплект ГРМ с водяным насосом"}},
        {{"OE", "Erstausrüstung", "Original equipment", "Equipo original", "Première monte", "Primo equipaggiamento",
          "Pierwszy montaż", "Equipamento original", "Оригинальная комплектация"}},
        {{"P/S", "Servolenkung", "Power steering", "Dirección asistida", "Direction assistée", "Servosterzo",
          "Wspomaganie kierownicy", "Direção assistida", "Гидроусилитель руля"}},
        {{"PV", "Keilrippenriemen", "Poly-V belt", "Correa Poly-V", "Courroie Poly-V", "Cinghia Poly-V",
          "Pasek wieloklinowy", "Correia Poly-V", "Поликлиновой ремень"}},
        {{"RE", "Flankenoffener Keilriemen", "Raw edge V-belt", "Correa trapezoidal de flancos abiertos",
          "Courroie trapézoïdale à flancs nus", "Cinghia trapezoidale a fianchi aperti", "Pasek klinowy surowy",
          "Correia trapezoidal de flancos abertos", "Клиновой ремень с открытыми боковинами"}},
        {{"TB", "Zahnriemen", "Timing belt", "Correa de distribución", "Courroie de distribution",
          "Cinghia distribuzione", "Pasek rozrządu", "Correia de distribuição", "Ремень ГРМ"}},
        {{"TZWP", "Wasserpumpen-Minisatz", "Water pump mini kit", "Mini kit con bomba de agua", "Mini kit pompe à eau",
          "Mini kit pompa acqua", "Mini zestaw z pompą wody", "Mini kit com bomba de água",
          "Мини-комплект с водяным насосом"}},
    };
}

std::vector<std::array<std::string, 8>> LegendTexts::icons() {
    // Nothing in a row says which image it belongs to, so a row added or removed in the middle
    // shifts the explanations after it. Rows 0 and 1 explain the active icons and rows 2 and 3
    // their grey forms: row 2, the grey magnifier, is "No OE references".
    return {
        {{"OE-Nummern", "OE references", "Referencias OE", "Références OE", "Codici OE", "Numery OE", "Referências OE",
          "Номера OE"}},
        {{"Zeichnung", "Drawing", "Dibujo", "Dessin", "Disegno", "Rysunek", "Desenho", "Чертёж"}},
        {{"Keine OE-Nummern", "No OE references", "Sin referencias OE", "Pas de références OE", "Nessun codice OE",
          "Brak numerów OE", "Sem referências OE", "Нет номеров OE"}},
        {{"Keine Zeichnung", "No drawing", "Sin dibujo", "Pas de dessin", "Nessun disegno", "Brak rysunku",
          "Sem desenho", "Нет чертежа"}},
        {{"Zum Artikel", "Go to the part", "Ir al producto", "Aller au produit", "Vai al prodotto",
          "Przejdź do produktu", "Ir para o produto", "Перейти к изделию"}},
        {{"Satzinhalt", "Kit composition", "Composición del kit", "Composition du kit", "Composizione kit",
          "Skład zestawu", "Composição do kit", "Состав комплекта"}},
    };
}
