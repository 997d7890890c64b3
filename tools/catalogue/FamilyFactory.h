#pragma once

#include "PartFactory.h"
#include "Rng.h"
#include "SampleCatalogue.h"

#include <map>
#include <string>
#include <vector>

// Makes the engine families: the application rows that every vehicle with that
// engine shares (belts, tensioners, pulleys, kits, water pumps), and the kits
// that the families' parts make up.
class FamilyFactory {
public:
    enum class VehicleClass { Car, Heavy, Farm, Scooter };

    FamilyFactory(SampleCatalogue& catalogue, PartFactory& parts, std::uint64_t seed);

    // Kits that a family must have, for vehicles placed by hand.
    struct Options {
        bool timingKit = false;
        bool pumpKit = false;
        bool miniKit = false;
        bool ribbedKit = false;
    };

    static VehicleClass classOf(const std::string& vehicleType);
    // A new family for one engine of that class; returns its index.
    int makeFamily(VehicleClass vehicleClass);
    int makeFamily(VehicleClass vehicleClass, const Options& options);
    int makeEmptyFamily();
    // A family of `rows` rows drawn from every pool, for the vehicle with a very long parts list.
    int makeLargeFamily(int rows);
    // Poly-V kits also stand in the poly-V code list, which holds at most 1000 codes.
    void setRibbedKitLimit(int limit) { m_ribbedKitLimit = limit; }

private:
    using Fitting = SampleCatalogue::Fitting;
    using Pool = PartFactory::Pool;

    void addTimingDrive(std::vector<Fitting>& rows, const Options& options, Rng& rng);
    void addAccessoryDrive(std::vector<Fitting>& rows, const Options& options, Rng& rng);
    void addHeavyDrive(std::vector<Fitting>& rows, Rng& rng);
    void addFarmDrive(std::vector<Fitting>& rows, Rng& rng);
    void addScooterDrive(std::vector<Fitting>& rows, Rng& rng);
    Fitting fit(const char* function, int part, const std::string& note = std::string()) const;
    int makeKit(const std::string& kitType, const std::vector<int>& belts, const std::vector<int>& components,
                Rng& rng);
    void giveKitPictures(SampleCatalogue::Kit& kit, const std::vector<std::string>& shown, Rng& rng);
    int makePumpKit(int kit, int pump, Rng& rng);
    int makeMiniKit(int belt, int pump, Rng& rng);
    int countKits(const std::string& kitType) const;
    const std::string& code(int part) const;

    SampleCatalogue& m_catalogue;
    PartFactory& m_parts;
    std::uint64_t m_seed;
    int m_ribbedKitLimit = 1000;
    int m_miniKits = 0;
    std::map<std::string, int> m_kitCounts;
};
