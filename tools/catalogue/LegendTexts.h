#pragma once

#include <array>
#include <string>
#include <vector>

// Tables Legenda and [Legenda Icona]: the legend window's explanations.
class LegendTexts {
public:
    // Language columns, named as the legend window asks for them.
    static const std::array<std::string, 8>& languageColumns();
    // Legenda: a symbol and its meaning in every language, sorted by symbol.
    static std::vector<std::array<std::string, 9>> symbols();
    // [Legenda Icona]: one row per image of the legend's icon strip, in the strip's
    // order (magnifier, window, grey magnifier, grey window, arrow, stacked windows);
    // the legend pairs image r with row r, so this order is the contract.
    static std::vector<std::array<std::string, 8>> icons();
};
