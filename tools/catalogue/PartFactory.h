#pragma once

#include "Rng.h"
#include "SampleCatalogue.h"

#include <map>
#include <string>
#include <vector>

// Makes the maker's parts: belts with codes that spell their dimensions
// (123RP25, 6PK1200, 13RX1050) and components numbered by kind (ZT10100), each
// with its two market barcodes. Parts of one kind form a pool that the families
// draw from, popular parts first.
class PartFactory {
public:
    enum class Pool {
        CarTiming,
        CarRibbed,
        HeavyRibbed,
        ScooterRaw,
        FarmRaw,
        Tensioner,
        Idler,
        AutoTensioner,
        Damper,
        WaterPump
    };
    // In the order of Pool.
    struct PoolSizes {
        int carTiming, carRibbed, heavyRibbed, scooterRaw, farmRaw, tensioner, idler, autoTensioner, damper, waterPump;
    };

    PartFactory(SampleCatalogue& catalogue, std::uint64_t seed);

    void fillPools(const PoolSizes& sizes);
    // A part of the pool, favouring the first ones; marks it fitted.
    int draw(Pool pool, Rng& rng);
    int poolSize(Pool pool) const;
    // A component of the pool made apart from the others, for a row that needs special flags.
    int addComponent(Pool pool, bool drawing);
    // A timing belt of the same teeth and width as `belt` with another tooth profile.
    int addProfileVariant(int belt);
    // A part described by hand (code, type, dimensions, profiles), given its two barcodes and
    // no OE references; it joins no pool. -1 when its code is taken.
    int addFixedPart(SampleCatalogue::Part part);

private:
    void addTimingBelts(int count);
    void addRibbedBelts(Pool pool, int count, int minRibs, int maxRibs, int minLength, int maxLength);
    void addRawBelts(Pool pool, int count, int minWidth, int maxWidth, int minLength, int maxLength);
    void addComponents(Pool pool, int count);
    int addBelt(Pool pool, SampleCatalogue::Part part);
    void giveBarcodes(SampleCatalogue::Part& part, Rng& rng);
    static std::string componentPrefix(Pool pool);
    static int componentBase(Pool pool);
    static std::string componentDimensions(Pool pool, Rng& rng);

    SampleCatalogue& m_catalogue;
    Rng m_rng;
    std::map<Pool, std::vector<int>> m_pools;
    std::map<std::string, int> m_byCode;
    std::map<Pool, int> m_componentCount;
};
