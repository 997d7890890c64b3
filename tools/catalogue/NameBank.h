#pragma once

#include <string>
#include <vector>

// The invented names of the sample catalogue: vehicle makers, model names,
// competitor brands and application texts. None is a real company or product.
class NameBank {
public:
    struct TypeWeight {
        const char* type;
        int models;  // models of this vehicle type in the small catalogue; 0 = no vehicles
    };
    struct MakerEntry {
        const char* name;
        const char* country;  // Italian country name, "" for none, nullptr for a NULL country
        int firstModel;       // where its model names start in modelNames()
        std::vector<TypeWeight> types;
    };
    struct BrandEntry {
        const char* name;
        const char* tipo;  // "AM" or nullptr (NULL)
        const char* prefix;
        int style;
    };

    static const std::vector<MakerEntry>& makers();
    // Further makers for the full catalogue, made from syllables.
    static std::vector<std::string> generatedMakers(int count);
    static const std::vector<BrandEntry>& brands();
    static std::vector<std::string> generatedBrands(int count);
    // Base model names; a maker takes a slice of them.
    static const std::vector<std::string>& modelNames();
    // Variants that make further model names from a base name.
    static const std::vector<std::string>& modelSuffixes();
    static const std::vector<std::string>& notes();
};
