#pragma once

#include "CatalogueSize.h"
#include "FamilyFactory.h"
#include "PartFactory.h"
#include "SampleCatalogue.h"
#include "VehicleFactory.h"

#include <string>

// Builds the invented catalogue of a size: countries, makers, vehicles and their
// engine families, the maker's parts and kits, competitor brands, and a handful
// of hand-placed vehicles and codes for the branches the screens take.
class SampleCatalogueBuilder {
public:
    explicit SampleCatalogueBuilder(CatalogueSize size);

    // Call once: the catalogue is moved out of the builder.
    SampleCatalogue build();

private:
    struct Volumes {
        int modelScale = 1;  // models per maker type = the small count times this
        int generatedMakers = 0;
        int generatedBrands = 0;
        size_t minVehicles = 0;
        size_t minApplicationRows = 0;
        size_t minReferences = 0;
        int largeFamilyRows = 0;     // rows of the vehicle with the longest parts list
        int newEnginePercent = 50;   // chance that a model generation brings a new engine
        int competitorsPerCode = 0;  // average competitor references of a code, before topping up
        PartFactory::PoolSizes pools{};
    };

    static Volumes volumesFor(CatalogueSize size);
    void addCountries();
    void addBrands();
    void addMakers(VehicleFactory& vehicles);
    void addFixedVehicles(VehicleFactory& vehicles, FamilyFactory& families, PartFactory& parts);
    void addKitPictureCases(FamilyFactory& families, VehicleFactory& vehicles);
    void topUp(VehicleFactory& vehicles);
    void addPartScreenCases(PartFactory& parts);
    int familyOf(const std::string& maker, const std::string& model, const std::string& engine) const;
    void sortVehicles();
    void collectUses();
    void markMixedFlags();
    void addExtraReferences();
    void addKitReferences();
    void addSharedReferences(const std::vector<const SampleCatalogue::Part*>& timing,
                             const std::vector<const SampleCatalogue::Part*>& ribbed,
                             const std::vector<const SampleCatalogue::Part*>& components);
    void sizeCompetitorReferences();
    int makerIndex(const std::string& name) const;
    int lastKitOf(int family) const;

    Volumes m_volumes;
    SampleCatalogue m_catalogue;
    std::vector<int> m_partUses;
    std::vector<int> m_kitUses;
};
