#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The invented catalogue as entities: what every output step of the generator
// reads. The database step turns it into rows; later steps (pictures, drawings)
// find here which files the rows name. All texts are UTF-8.
class SampleCatalogue {
public:
    enum class PartType { TB, PV, RE, CO };
    // A part the catalogue lists without any vehicle: one Componente row of its own whose
    // vehicle, model, year, function and note are NULL, or empty texts.
    enum class BareRow { None, Null, Empty };

    struct Country {
        std::array<std::string, 8> names;  // in the column order of CountryNames::columns()
    };

    struct Maker {
        std::string name;
        std::string country;                    // Italian country name; "" for none
        bool countryNull = false;               // the country is a database NULL rather than ""
        std::vector<std::string> vehicleTypes;  // 'A', 'VC', 'AU', 'C', 'T', 'M'
        int firstModel = 0;                     // where its model names start in NameBank::modelNames()
    };

    struct Vehicle {
        int maker = 0;
        std::string type;
        std::string model;
        std::string engine;  // may be empty
        std::string years;   // "03/2004 - 12/2010", "09/2015 -" or empty
        std::string fullModel;
        int family = 0;  // which parts are fitted
    };

    // Columns of a part's rows that the catalogue leaves NULL rather than empty (bits).
    enum NullColumn { kNullToothOrRib = 1, kNullSize = 2, kNullLength = 4, kNullProfileZE = 8 };

    struct Part {
        std::string code;
        PartType type = PartType::CO;
        std::string dimensions;
        std::string toothOrRib, size, length;
        std::string profileIS, profileZE;
        std::string barcodeIS, barcodeZE;
        bool hasOe = false;        // original-equipment cross references exist
        bool mixedOeFlag = false;  // its first application row claims none all the same
        bool drawing = false;      // a drawing "Immagini Tenditori/<code>.jpg" belongs to it
        std::string drawingFile;   // the drawing's file name when it is not "<code>.jpg"; always drawn
        BareRow bareRow = BareRow::None;
        bool fitted = false;        // at least one application row names it
        std::vector<int> oeMakers;  // vehicle makers whose vehicles use it
        int nullColumns = 0;        // NullColumn bits
    };

    struct KitDetail {
        std::string image;      // picture name
        std::string component;  // code shown in that picture
    };

    struct Kit {
        std::string code;
        std::string kitType;                                      // "KZT" or "KZP"
        std::array<std::string, 4> images{{"0", "0", "0", "0"}};  // Image, [Image a], [Image b], [Image c]
        std::string belt1, belt2;
        std::string barcode;             // "" for none
        std::vector<KitDetail> details;  // sorted by picture, then component
        bool hasOe = false;
        bool mixedOeFlag = false;
        std::vector<int> oeMakers;
    };

    struct PumpKit {
        std::string code;       // WPCOD
        std::string kind;       // "KZTWP" or "TZWP"
        std::string base;       // WPZEL: the plain kit (KZTWP) or the belt shown (TZWP)
        std::string barcode;    // WPBAR, "" for none
        std::string pumpImage;  // WPPMP, "0" for none
        bool hasOe = false;
        std::vector<int> oeMakers;
    };

    // One application row of a family: a part, or a kit standing as a part.
    struct Fitting {
        std::string function;
        std::string note;
        int part = -1;                          // index into parts, or -1 for a kit row
        int kitRow = -1;                        // the kit this row is (when part is -1)
        int kit = -1;                           // the kit the part belongs to ([Kit])
        int pumpKit = -1;                       // KZTWP
        int miniKit = -1;                       // TZWP
        const char* drawingOverride = nullptr;  // "0"/"1" in place of the part's own flag
        bool codeInSmallLetters = false;        // the row spells the part's code in lower case
    };

    struct Family {
        std::vector<Fitting> fittings;
    };

    struct Brand {
        std::string name;
        const char* tipo = nullptr;  // Tipo of its cross references; nullptr = NULL
        std::string prefix;          // letters of its own codes
        int style = 0;
    };

    // A cross reference added by hand next to the generated ones.
    struct ExtraReference {
        std::string zelvoCode;
        std::string partType;  // [Tipo Componente]
        std::string maker;
        std::string code;
        const char* tipo = nullptr;
    };

    std::uint64_t seed = 0;
    std::vector<Country> countries;
    std::vector<Maker> makers;
    std::vector<Vehicle> vehicles;  // vehicle i has the ID vehicleId(i)
    std::vector<Family> families;
    std::vector<Part> parts;
    std::vector<Kit> kits;
    std::vector<PumpKit> pumpKits;
    std::vector<Brand> brands;
    std::vector<ExtraReference> extraReferences;
    int competitorReferencesPerCode = 0;  // average competitor references of one code

    static const char* typeCode(PartType type);
    static std::string vehicleId(size_t vehicleIndex);
    size_t applicationRowCount() const;
};
