/*
 * Supplies the names from fixed tables and from syllables joined by rule, without any randomness,
 * so the same call gives the same names. The fixed tables are built on first use and returned by
 * reference for the rest of the program. The generated lists are new vectors, made by
 * combineSyllables. The order of entries counts: a maker points into modelNames by index, and code
 * that picks an entry at random gets another one after a reordering.
 */
#include "NameBank.h"

// A country can be null as well as empty, so test the pointer before making a std::string from it.
// firstModel is a zero-based index into the 72 model names: Baylock's 54 starts at "Harbor".
// Inserting a model name earlier in that list would shift the slice of each maker behind it.
const std::vector<NameBank::MakerEntry>& NameBank::makers() {
    static const std::vector<MakerEntry> entries{
        {"Baylock", "Stati Uniti", 54, {{"A", 3}, {"C", 2}}},
        {"Cortesa", "Italia", 0, {{"M", 5}}},
        {"Dalhuys", "Paesi Bassi", 0, {{"C", 2}}},
        {"Devanpur", "India", 66, {{"A", 2}, {"T", 2}, {"M", 2}}},
        {"Dubrava", "Repubblica Ceca", 60, {{"A", 2}, {"T", 1}}},
        {"Gravik", "", 0, {{"C", 0}}},
        {"Hallenberg", "Germania", 44, {{"A", 3}, {"AU", 2}, {"C", 4}}},
        {"Hanmiro", "Corea del Sud", 52, {{"A", 3}, {"VC", 1}}},
        {"Heluan", "Cina", 64, {{"A", 3}, {"VC", 1}}},
        {"Hoshiba", "Giappone", 49, {{"A", 3}, {"M", 2}, {"T", 2}}},
        {"Kamenka", "Russia", 62, {{"A", 2}, {"C", 2}, {"T", 2}}},
        {"Kessvar", "Germania", 43, {{"A", 5}, {"VC", 2}}},
        {"Lagunaire", "Costa d'Avorio", 68, {{"AU", 1}, {"VC", 1}}},
        {"Lumerac", "Francia", 30, {{"A", 5}, {"VC", 2}}},
        {"Morvant", "Francia", 34, {{"VC", 0}}},
        {"Navarca", "Spagna", 40, {{"A", 4}, {"VC", 1}}},
        {"Nordhem", "Svezia", 0, {{"AU", 2}, {"C", 3}}},
        {"Officine D'Arzano", "Italia", 12, {{"AU", 2}, {"VC", 2}}},
        {"Orvani", "", 20, {{"A", 2}, {"M", 1}}},
        {"Pellegra", "Italia", 6, {{"A", 0}}},
        {"Skarvik", "Svezia", 56, {{"A", 3}, {"AU", 2}, {"C", 3}}},
        {"Sobotka", "Polonia", 58, {{"A", 2}, {"AU", 1}, {"VC", 1}}},
        {"Sorbel", "Francia", 24, {{"A", 3}}},
        {"Stellbrook", nullptr, 0, {{"AU", 1}, {"T", 1}}},
        {"Takemori", "Giappone", 47, {{"A", 4}, {"M", 3}, {"VC", 2}}},
        {"Trebbio", "Italia", 0, {{"T", 5}}},
        {"Vellani", "Italia", 0, {{"A", 12}, {"VC", 4}}},
        {"Vellani Industriale", "Italia", 4, {{"C", 3}, {"VC", 3}}},
        {"Wexbury", "Regno Unito", 36, {{"A", 2}, {"T", 2}}},
    };
    return entries;
}

namespace {

std::vector<std::string> combineSyllables(const std::vector<const char*>& heads, const std::vector<const char*>& tails,
                                          int count, size_t step) {
    std::vector<std::string> names;
    const size_t total = heads.size() * tails.size();
    // Visits the head and tail pairs in strides so that neighbouring names differ. The step must
    // share no factor with the total, or pairs would repeat before all are used. The loop ends at
    // the total, so a larger count gives a shorter list than asked for.
    for (size_t i = 0; static_cast<int>(names.size()) < count && i < total; ++i) {
        const size_t k = (i * step) % total;
        names.push_back(std::string(heads[k % heads.size()]) + tails[k / heads.size()]);
    }
    return names;
}

}  // namespace

std::vector<std::string> NameBank::generatedMakers(int count) {
    static const std::vector<const char*> heads{"Bral", "Cerv", "Dorm", "Essk", "Farn", "Grel", "Hurv",
                                                "Jesk", "Kolv", "Lenn", "Murv", "Nesk", "Pold", "Rusk",
                                                "Sarv", "Tolk", "Urv",  "Veld", "Wirk", "Zolt"};
    static const std::vector<const char*> tails{"avon", "ellik", "imar", "odane", "usta", "erbo"};
    // Twenty heads and six tails allow 120 names. With step 7 the pairs run 0, 7, 14, 21, giving
    // Bralavon, Jeskavon, Sarvavon, then Cervellik, since 21 is head 1 and tail 1.
    return combineSyllables(heads, tails, count, 7);
}

// tipo is null for some brands and needs the same test as a maker's country. The prefixes differ
// from one another.
const std::vector<NameBank::BrandEntry>& NameBank::brands() {
    static const std::vector<BrandEntry> entries{
        {"Cinturex", "AM", "CX", 2},   {"Cordafix", nullptr, "CF", 2},       {"Dentafil", nullptr, "DF", 1},
        {"Girotec", "AM", "GT", 2},    {"Kordana", "AM", "KD", 0},           {"Nastrix", "AM", "NX", 0},
        {"Polvent", nullptr, "PL", 1}, {"Ricambi dell'Adda", "AM", "RA", 2}, {"Rotavia", "AM", "RV", 0},
        {"Synchrona", "AM", "SY", 1},  {"Trasvalle", "AM", "TV", 2},         {"Velmotek", "AM", "VM", 0},
    };
    return entries;
}

std::vector<std::string> NameBank::generatedBrands(int count) {
    static const std::vector<const char*> heads{"Acro", "Belto",  "Cingo", "Drivo", "Flexo", "Giro",
                                                "Moto", "Nastro", "Ponto", "Rulo",  "Tenso", "Volto"};
    static const std::vector<const char*> tails{"line", "mek", "parts", "flex", "dyn", "tech", "ric"};
    // Twelve heads and seven tails allow 84 names, and 5 shares no factor with 84. Pair 15 is head
    // 3 and tail 1: Drivomek.
    return combineSyllables(heads, tails, count, 5);
}

const std::vector<std::string>& NameBank::modelNames() {
    static const std::vector<std::string> names{
        "Aletta", "Brisca",    "Pavena",  "Tessa",   "Orsola",  "Varena",  "Calvera", "Dorina", "Esmera",
        "Fiorda", "Galena",    "Helvia",  "Jarvena", "Kelda",   "Lutra",   "Mirabo",  "Nerina", "Quarzo",
        "Rivola", "Ulmara",    "Zorina",  "Corvina", "Lumen",   "Solenne", "Tavola",  "Cinzia", "Delfa",
        "Ermeta", "Falca",     "Gorgona", "Ilvana",  "Larima",  "Mosella", "Nuvola",  "Olmeta", "Risana",
        "Tirsa",  "Ursina",    "Velina",  "Zefira",  "Cantera", "Sorolla", "Albera",  "Aurin",  "Strahl",
        "Talweg", "Birkau",    "Hikaru",  "Sorano",  "Kaede",   "Minato",  "Yuzora",  "Sejin",  "Dalbit",
        "Harbor", "Ridgeback", "Kestrel", "Lindow",  "Marlo",   "Pikwa",   "Sosna",   "Rubin",  "Zarya",
        "Borea",  "Lianhua",   "Baiyun",  "Sagar",   "Tarang",  "Abidon",  "Savane",  "Polder", "Ossel",
    };
    return names;
}

const std::vector<std::string>& NameBank::modelSuffixes() {
    // The first suffix is empty, so the plain base name is among the variants. The others carry
    // their own leading space and can be appended directly; 72 bases and 12 suffixes allow 864
    // names.
    static const std::vector<std::string> suffixes{"",     " II",    " SW",    " Coupé", " III", " Cabrio",
                                                   " 4x4", " Sport", " Break", " Plus",  " IV",  " City"};
    return suffixes;
}

const std::vector<std::string>& NameBank::notes() {
    // The repeated empty texts are weights: with an even pick, 3 rows in 8 get no note.
    static const std::vector<std::string> texts{
        "",        "", "", "From engine no. 0412876", "Up to chassis no. ZV305118", "Heavy duty", "Left-hand drive",
        "With P/S"};
    return texts;
}
