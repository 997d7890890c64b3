#pragma once

#include "FamilyFactory.h"
#include "Rng.h"
#include "SampleCatalogue.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Makes a maker's vehicles of one type: models in one to three generations,
// each generation with a few engines; vehicles with the same engine share their
// engine family and so their parts.
class VehicleFactory {
public:
    VehicleFactory(SampleCatalogue& catalogue, FamilyFactory& families, std::uint64_t seed, int newEnginePercent);

    void addModels(int maker, const std::string& type, int models);
    // One vehicle as given; the full model name is made from the others.
    void addVehicle(int maker, const std::string& type, const std::string& model, const std::string& engine,
                    const std::string& years, int family);
    static std::string makerCode(const std::string& makerName);
    static std::string yearText(int fromMonth, int fromYear, int toMonth, int toYear);

private:
    struct Engine {
        std::string text;
        int family;
    };
    using Key = std::pair<int, std::string>;

    void addGeneration(int maker, const std::string& type, const std::string& model, const std::string& years,
                       Rng& rng);
    const Engine& engineFor(int maker, const std::string& type, Rng& rng);
    std::string modelName(int maker, const std::string& type, int index, Rng& rng) const;
    std::string engineText(int maker, const std::string& type, int index, Rng& rng) const;

    SampleCatalogue& m_catalogue;
    FamilyFactory& m_families;
    std::uint64_t m_seed;
    int m_newEnginePercent;
    std::map<Key, int> m_modelCount;
    std::map<Key, std::vector<Engine>> m_engines;
};
