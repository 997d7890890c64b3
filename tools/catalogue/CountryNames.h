#pragma once

#include <array>
#include <string>
#include <vector>

// Table Nazione: one row per country, its name in the eight interface languages.
class CountryNames {
public:
    // The column names: Italian names of the countries whose language each column holds.
    static const std::array<std::string, 8>& columns();
    // Every row, the first one blank in every language (the list entry that stands
    // for every country), then the countries sorted by their Italian name.
    static std::vector<std::array<std::string, 8>> rows();
};
