/*
 * Holds the country list as literal data: one function gives the column headings, the other the
 * rows. Position alone ties them together, so cell 2 of a row is in the language of heading 2, and
 * reordering one side without the other would file names under the wrong language with no compile
 * error.
 */
#include "CountryNames.h"

// The array is built on the first call and lives until the program ends, so a caller may keep the
// reference.
const std::array<std::string, 8>& CountryNames::columns() {
    static const std::array<std::string, 8> names{
        {"Italia", "Inghilterra", "Germania", "Francia", "Spagna", "Portogallo", "Polonia", "Russia"}};
    return names;
}

// Builds a new vector on each call. A new row must go in at the place of its first cell, as
// nothing sorts the list afterwards, and must fill eight cells: std::array accepts a shorter list
// and leaves the trailing names empty.
std::vector<std::array<std::string, 8>> CountryNames::rows() {
    // Italian, English, German, French, Spanish, Portuguese, Polish, Russian.
    return {
        {{"", "", "", "", "", "", "", ""}},
        {{"Cina", "China", "China", "Chine", "China", "China", "Chiny", "Китай"}},
        {{"Corea del Sud", "South Korea", "Südkorea", "Corée du Sud", "Corea del Sur", "Coreia do Sul",
          "Korea Południowa", "Южная Корея"}},
        {{"Costa d'Avorio", "Ivory Coast", "Elfenbeinküste", "Côte d'Ivoire", "Costa de Marfil", "Costa do Marfim",
          "Wybrzeże Kości Słoniowej", "Кот-д'Ивуар"}},
        {{"Francia", "France", "Frankreich", "France", "Francia", "França", "Francja", "Франция"}},
        {{"Germania", "Germany", "Deutschland", "Allemagne", "Alemania", "Alemanha", "Niemcy", "Германия"}},
        {{"Giappone", "Japan", "Japan", "Japon", "Japón", "Japão", "Japonia", "Япония"}},
        {{"India", "India", "Indien", "Inde", "India", "Índia", "Indie", "Индия"}},
        {{"Italia", "Italy", "Italien", "Italie", "Italia", "Itália", "Włochy", "Италия"}},
        {{"Paesi Bassi", "Netherlands", "Niederlande", "Pays-Bas", "Países Bajos", "Países Baixos", "Holandia",
          "Нидерланды"}},
        {{"Polonia", "Poland", "Polen", "Pologne", "Polonia", "Polónia", "Polska", "Польша"}},
        {{"Regno Unito", "United Kingdom", "Vereinigtes Königreich", "Royaume-Uni", "Reino Unido", "Reino Unido",
          "Wielka Brytania", "Великобритания"}},
        {{"Repubblica Ceca", "Czech Republic", "Tschechien", "République tchèque", "República Checa", "Chéquia",
          "Czechy", "Чехия"}},
        {{"Russia", "Russia", "Russland", "Russie", "Rusia", "Rússia", "Rosja", "Россия"}},
        {{"Spagna", "Spain", "Spanien", "Espagne", "España", "Espanha", "Hiszpania", "Испания"}},
        {{"Stati Uniti", "United States", "Vereinigte Staaten", "États-Unis", "Estados Unidos", "Estados Unidos",
          "Stany Zjednoczone", "США"}},
        {{"Svezia", "Sweden", "Schweden", "Suède", "Suecia", "Suécia", "Szwecja", "Швеция"}},
    };
}
