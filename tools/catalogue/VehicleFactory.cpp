/*
 * Fills the catalogue with vehicles, working down from models to generations to engines. addModels
 * seeds one random stream per model and passes it through naming, dating and engine choice, so the
 * draws of one model don't shift those of the next. Two maps keyed by maker and type persist
 * between calls: one continues the model numbering, the other holds the engines made so far. Later
 * vehicles reuse those engines with their family, so a model's engines depend on the models made
 * before it.
 */
#include "VehicleFactory.h"

#include "NameBank.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace {

const std::vector<std::string> kVanSuffixes{" Van", " Cargo", " Combi", " Pick-up"};
const std::vector<std::string> kBusNames{"Urbis", "Intercity", "Scolaro", "Linea", "Tourer", "Navetta"};
const std::vector<std::string> kTractorSuffixes{"", " Vigneto", " Frutteto", " DT"};
const std::vector<std::string> kScooterNames{"Zefiro", "Lampo",  "Brezza",   "Scatto",
                                             "Girino", "Trotto", "Libeccio", "Grecale"};
const std::vector<int> kScooterSizes{50, 125, 150, 200, 250, 300};
const std::vector<std::string> kCarDisplacements{"1.0", "1.2", "1.3", "1.4", "1.6", "1.8",
                                                 "1.9", "2.0", "2.2", "2.4", "2.5", "3.0"};
const std::vector<std::string> kCarVariants{"", " 8V", " 16V", " D", " TD", " T", " V6"};

// Turns "1.6" into "16" for use inside an engine code.
std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits;
}

}  // namespace

VehicleFactory::VehicleFactory(SampleCatalogue& catalogue, FamilyFactory& families, std::uint64_t seed,
                               int newEnginePercent)
    : m_catalogue(catalogue), m_families(families), m_seed(seed), m_newEnginePercent(newEnginePercent) {}

void VehicleFactory::addModels(int maker, const std::string& type, int models) {
    for (int i = 0; i < models; ++i) {
        const int index = m_modelCount[{maker, type}]++;
        Rng rng(Rng::derive(m_seed, static_cast<std::uint64_t>(maker) * 1000003u +
                                        static_cast<std::uint64_t>(index) * 7u + static_cast<std::uint64_t>(type[0])));
        const std::string model = modelName(maker, type, index, rng);
        const int generations = rng.between(1, 3);
        int year = rng.between(1986, 2016);
        // Generations follow without overlap, and only the last can be open-ended. Starting in
        // 2012 with a span of 8 gives 2012 to 2020; the next starts in 2021, and a span of 5
        // reaches 2026, past 2024, so its end becomes 0 and the loop stops at 2027.
        for (int g = 0; g < generations && year <= 2023; ++g) {
            const int span = rng.between(4, 8);
            const int fromMonth = rng.between(1, 12);
            const int toMonth = rng.between(1, 12);
            const int toYear = year + span;
            addGeneration(maker, type, model, yearText(fromMonth, year, toMonth, toYear > 2024 ? 0 : toYear), rng);
            year = toYear + 1;
        }
    }
}

void VehicleFactory::addGeneration(int maker, const std::string& type, const std::string& model,
                                   const std::string& years, Rng& rng) {
    // Engines are compared by text, so a repeated draw adds no second identical vehicle and a
    // generation may end up with fewer than it drew. The first draw always goes in.
    std::set<std::string> engines;
    for (int n = rng.between(1, 3); n > 0; --n) {
        const Engine& engine = engineFor(maker, type, rng);
        if (engines.insert(engine.text).second) addVehicle(maker, type, model, engine.text, years, engine.family);
    }
}

// The reference points into the maker's engine list and holds only until the next call, which may
// grow that list. An empty list forces a new engine, so the random pick below always has something
// to choose from.
const VehicleFactory::Engine& VehicleFactory::engineFor(int maker, const std::string& type, Rng& rng) {
    std::vector<Engine>& engines = m_engines[{maker, type}];
    if (engines.empty() || rng.percent(m_newEnginePercent)) {
        std::string text = engineText(maker, type, static_cast<int>(engines.size()), rng);
        engines.push_back({std::move(text), m_families.makeFamily(FamilyFactory::classOf(type))});
        return engines.back();
    }
    return engines[static_cast<size_t>(rng.below(static_cast<int>(engines.size())))];
}

void VehicleFactory::addVehicle(int maker, const std::string& type, const std::string& model, const std::string& engine,
                                const std::string& years, int family) {
    SampleCatalogue::Vehicle vehicle;
    vehicle.maker = maker;
    vehicle.type = type;
    vehicle.model = model;
    vehicle.engine = engine;
    vehicle.years = years;
    vehicle.family = family;
    // The maker number is used as an index into the catalogue's makers, so the maker must be there
    // first.
    vehicle.fullModel = m_catalogue.makers[static_cast<size_t>(maker)].name + " " + model;
    if (!engine.empty()) vehicle.fullModel += " " + engine;
    m_catalogue.vehicles.push_back(std::move(vehicle));
}

// Takes the first character as it is, in upper case, then the next consonant: "Borea" gives "BR".
// A name with no later consonant gives one character. The name must not be empty.
std::string VehicleFactory::makerCode(const std::string& makerName) {
    std::string code(1, static_cast<char>(std::toupper(static_cast<unsigned char>(makerName[0]))));
    for (size_t i = 1; i < makerName.size() && code.size() < 2; ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(makerName[i])));
        if (c >= 'A' && c <= 'Z' && std::string("AEIOU").find(c) == std::string::npos) code += c;
    }
    return code;
}

// An end year of 0 means no end: "05/2021 -", with the end month ignored.
std::string VehicleFactory::yearText(int fromMonth, int fromYear, int toMonth, int toYear) {
    char text[40];
    if (toYear == 0)
        std::snprintf(text, sizeof text, "%02d/%04d -", fromMonth, fromYear);
    else
        std::snprintf(text, sizeof text, "%02d/%04d - %02d/%04d", fromMonth, fromYear, toMonth, toYear);
    return text;
}

std::string VehicleFactory::modelName(int maker, const std::string& type, int index, Rng& rng) const {
    const std::vector<std::string>& bases = NameBank::modelNames();
    const std::vector<std::string>& suffixes = NameBank::modelSuffixes();
    const size_t first = static_cast<size_t>(m_catalogue.makers[static_cast<size_t>(maker)].firstModel);
    // Each maker walks the shared names from its own starting point and wraps round. The suffix
    // changes only after a full round, so a base name returns with a different ending; once the
    // suffixes run out, the round number takes their place.
    const size_t base = (first + static_cast<size_t>(index)) % bases.size();
    const size_t round = static_cast<size_t>(index) / bases.size();
    const std::string series = round < suffixes.size() ? suffixes[round] : " " + std::to_string(round);
    if (type == "A") return bases[base] + series;
    if (type == "VC") return bases[base] + kVanSuffixes[static_cast<size_t>(index) % kVanSuffixes.size()] + series;
    const std::string maker2 = makerCode(m_catalogue.makers[static_cast<size_t>(maker)].name);
    if (type == "C")
        return maker2 + "X " + std::to_string(rng.between(7, 44)) + "." + std::to_string(rng.between(18, 64) * 10) +
               (index >= 10 ? " " + std::to_string(index) : "");
    // Index 12 gives "Urbis 11.12": name 12 % 6 = 0, number 9 + 2, and the index itself from 10 on
    // to keep names apart.
    if (type == "AU")
        return kBusNames[static_cast<size_t>(index) % kBusNames.size()] + " " + std::to_string(9 + index % 10) +
               (index >= 10 ? "." + std::to_string(index) : "");
    // Index 8 with a draw of 12 gives "5120 Vigneto": 3 + 8 % 6 = 5, then 120, then suffix 8 / 6 =
    // 1.
    if (type == "T")
        return std::to_string(3 + index % 6) + std::to_string(rng.between(6, 24) * 10) +
               kTractorSuffixes[static_cast<size_t>(index / 6) % kTractorSuffixes.size()];
    // The engine carries the displacement: one scooter model comes in several sizes.
    const size_t names = kScooterNames.size();
    const size_t scooterRound = static_cast<size_t>(index) / names;
    return kScooterNames[static_cast<size_t>(index) % names] +
           (scooterRound < suffixes.size() ? suffixes[scooterRound] : " " + std::to_string(scooterRound));
}

std::string VehicleFactory::engineText(int maker, const std::string& type, int index, Rng& rng) const {
    const std::string code = makerCode(m_catalogue.makers[static_cast<size_t>(maker)].name);
    char text[64];
    if (type == "M") {
        // The 6 must match the number of entries in kScooterSizes.
        std::snprintf(text, sizeof text, "%d %s", kScooterSizes[static_cast<size_t>(rng.below(6))],
                      rng.percent(30) ? "2T" : "4T");
        return text + (index >= 2 ? " (" + code + std::to_string(index) + ")" : std::string());
    }
    if (type == "A" || type == "VC") {
        const std::string& displacement = rng.pick(kCarDisplacements);
        const std::string& variant = rng.pick(kCarVariants);
        // The index is the count of engines already made, which keeps texts distinct: "1.6 16V
        // (BR163)" is 1.6 litres, engine 3.
        std::snprintf(text, sizeof text, "%s%s (%s%s%d)", displacement.c_str(), variant.c_str(), code.c_str(),
                      digitsOf(displacement).c_str(), index);
        return text;
    }
    const double litres = type == "T" ? rng.between(30, 75) / 10.0 : rng.between(48, 160) / 10.0;
    std::snprintf(text, sizeof text, "%.1f D (%s%d%d)", litres, code.c_str(), static_cast<int>(litres * 10), index);
    return text;
}
