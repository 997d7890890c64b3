/*
 * Creates the catalogue's parts and groups their indices into pools from which the families draw.
 * The add methods append a part to the catalogue and record its index by code; belts and
 * components also enter a pool. Parts are appended and not removed here, so an index stays valid
 * while a reference may not. fillPools must run before draw. Creation uses one generator and
 * running serials, so changing the order of the add calls changes the parts that follow.
 */
#include "PartFactory.h"

#include "Ean13.h"

namespace {

const std::vector<std::string> kToothProfiles{"RP", "RS", "RT", "RH"};
const std::vector<int> kBeltWidths{17, 18, 19, 20, 22, 23, 25, 26, 27, 28, 30, 32};

}  // namespace

PartFactory::PartFactory(SampleCatalogue& catalogue, std::uint64_t seed) : m_catalogue(catalogue), m_rng(seed) {}

// Car and heavy ribbed belts cannot share a code, because their rib ranges do not overlap. The raw
// edge ranges do, at widths 17 to 22 and lengths 900 to 1100. Codes are unique across pools, so
// the scooter pool, filled first, keeps such a belt and the farm pool has to roll another.
void PartFactory::fillPools(const PoolSizes& sizes) {
    addTimingBelts(sizes.carTiming);
    addRibbedBelts(Pool::CarRibbed, sizes.carRibbed, 3, 7, 600, 2500);
    addRibbedBelts(Pool::HeavyRibbed, sizes.heavyRibbed, 8, 12, 1400, 2800);
    addRawBelts(Pool::ScooterRaw, sizes.scooterRaw, 17, 30, 700, 1100);
    addRawBelts(Pool::FarmRaw, sizes.farmRaw, 10, 22, 900, 2500);
    addComponents(Pool::Tensioner, sizes.tensioner);
    addComponents(Pool::Idler, sizes.idler);
    addComponents(Pool::AutoTensioner, sizes.autoTensioner);
    addComponents(Pool::Damper, sizes.damper);
    addComponents(Pool::WaterPump, sizes.waterPump);
}

// The pool must hold at least one part. The position comes from the caller's generator, so drawing
// does not disturb the one that creates parts. Marking the part as fitted records that some row
// uses it.
int PartFactory::draw(Pool pool, Rng& rng) {
    const std::vector<int>& members = m_pools[pool];
    const int index = members[static_cast<size_t>(rng.skewed(static_cast<int>(members.size())))];
    m_catalogue.parts[static_cast<size_t>(index)].fitted = true;
    return index;
}

int PartFactory::poolSize(Pool pool) const {
    const auto found = m_pools.find(pool);
    return found == m_pools.end() ? 0 : static_cast<int>(found->second.size());
}

void PartFactory::addTimingBelts(int count) {
    // Dimension triples repeat; retries stay bounded by the attempts.
    for (int attempt = 0; poolSize(Pool::CarTiming) < count && attempt < count * 20; ++attempt) {
        SampleCatalogue::Part part;
        part.type = SampleCatalogue::PartType::TB;
        const int teeth = m_rng.between(85, 199);
        const int width = m_rng.pick(kBeltWidths);
        const std::string& profile = m_rng.pick(kToothProfiles);
        // With 120 teeth, profile RP and width 25, the code is 120RP25 and the dimensions are "120
        // x 25".
        part.code = std::to_string(teeth) + profile + std::to_string(width);
        part.toothOrRib = std::to_string(teeth);
        part.size = std::to_string(width);
        part.dimensions = part.toothOrRib + " x " + part.size;
        part.profileIS = part.profileZE = profile;
        addBelt(Pool::CarTiming, part);
    }
}

void PartFactory::addRibbedBelts(Pool pool, int count, int minRibs, int maxRibs, int minLength, int maxLength) {
    for (int attempt = 0; poolSize(pool) < count && attempt < count * 20; ++attempt) {
        SampleCatalogue::Part part;
        part.type = SampleCatalogue::PartType::PV;
        const int ribs = m_rng.between(minRibs, maxRibs);
        // Rolling in steps of five keeps lengths at multiples of 5: limits 600 and 2500 become 120
        // and 500, and a roll of 347 gives 1735. With 6 ribs the code is 6PK1735.
        const int length = m_rng.between(minLength / 5, maxLength / 5) * 5;
        part.code = std::to_string(ribs) + "PK" + std::to_string(length);
        part.toothOrRib = std::to_string(ribs);
        part.length = std::to_string(length);
        part.dimensions = part.toothOrRib + " x " + part.length;
        part.profileIS = part.profileZE = "PK";
        addBelt(pool, part);
    }
}

void PartFactory::addRawBelts(Pool pool, int count, int minWidth, int maxWidth, int minLength, int maxLength) {
    for (int attempt = 0; poolSize(pool) < count && attempt < count * 20; ++attempt) {
        SampleCatalogue::Part part;
        part.type = SampleCatalogue::PartType::RE;
        const int width = m_rng.between(minWidth, maxWidth);
        const int length = m_rng.between(minLength / 5, maxLength / 5) * 5;
        part.code = std::to_string(width) + "RX" + std::to_string(length);
        // A raw edge belt has neither teeth nor ribs, so toothOrRib stays unset and the width goes
        // into size.
        part.size = std::to_string(width);
        part.length = std::to_string(length);
        part.dimensions = part.size + " x " + part.length;
        part.profileIS = part.profileZE = "RX";
        addBelt(pool, part);
    }
}

int PartFactory::addBelt(Pool pool, SampleCatalogue::Part part) {
    // Checking first means that a duplicate takes no barcode and no further rolls. The barcode
    // serial and the index both come from the size of the parts vector, so both must be read
    // before the part is appended.
    if (m_byCode.contains(part.code)) return -1;
    giveBarcodes(part, m_rng);
    part.hasOe = m_rng.percent(75);
    const int index = static_cast<int>(m_catalogue.parts.size());
    m_byCode[part.code] = index;
    m_pools[pool].push_back(index);
    m_catalogue.parts.push_back(std::move(part));
    return index;
}

int PartFactory::addProfileVariant(int belt) {
    // Works on a copy, since the new belt keeps the teeth and width, and appending may move the
    // original.
    SampleCatalogue::Part part = m_catalogue.parts[static_cast<size_t>(belt)];
    for (const std::string& profile : kToothProfiles) {
        // Tries the profiles in list order and takes the first free code: for 120RP25 that is
        // 120RS25 if unused. If all four exist, the given belt's own index is returned and nothing
        // is added.
        part.code = part.toothOrRib + profile + part.size;
        if (!m_byCode.contains(part.code)) {
            part.profileIS = part.profileZE = profile;
            // giveBarcodes leaves a field untouched when it skips a market, so without clearing,
            // the variant could keep the original's barcode.
            part.barcodeIS.clear();
            part.barcodeZE.clear();
            part.fitted = true;
            return addBelt(Pool::CarTiming, part);
        }
    }
    return belt;
}

// The part enters no pool, so draw cannot return it; callers must keep the index. A code already
// taken gives -1. Its barcodes use the shared generator, so adding one changes the rolls for later
// parts.
int PartFactory::addFixedPart(SampleCatalogue::Part part) {
    if (m_byCode.contains(part.code)) return -1;
    giveBarcodes(part, m_rng);
    part.hasOe = false;
    const int index = static_cast<int>(m_catalogue.parts.size());
    m_byCode[part.code] = index;
    m_catalogue.parts.push_back(std::move(part));
    return index;
}

void PartFactory::addComponents(Pool pool, int count) {
    for (int i = 0; i < count; ++i) addComponent(pool, m_rng.percent(pool == Pool::WaterPump ? 50 : 70));
}

int PartFactory::addComponent(Pool pool, bool drawing) {
    SampleCatalogue::Part part;
    part.type = SampleCatalogue::PartType::CO;
    // Each pool counts up from its own base, so the codes need no duplicate check among
    // themselves: the first tensioner is ZT10100, the next ZT10101. A new pool's count starts at 0
    // through operator[].
    const int number = componentBase(pool) + m_componentCount[pool]++;
    part.code = componentPrefix(pool) + std::to_string(number);
    part.dimensions = componentDimensions(pool, m_rng);
    part.drawing = drawing;
    part.hasOe = m_rng.percent(70);
    giveBarcodes(part, m_rng);
    const int index = static_cast<int>(m_catalogue.parts.size());
    m_byCode[part.code] = index;
    m_pools[pool].push_back(index);
    m_catalogue.parts.push_back(std::move(part));
    return index;
}

void PartFactory::giveBarcodes(SampleCatalogue::Part& part, Rng& rng) {
    // The two columns are the EANs of two market packagings; some parts are not
    // sold in one of the markets and have no barcode there.
    const std::uint64_t serial = m_catalogue.parts.size() + 1;
    if (!rng.percent(3)) part.barcodeZE = Ean13::make("290", serial);
    if (!rng.percent(8)) part.barcodeIS = Ean13::make("291", serial);
}

std::string PartFactory::componentPrefix(Pool pool) {
    switch (pool) {
    case Pool::Tensioner:
        return "ZT";
    case Pool::Idler:
        return "ZI";
    case Pool::AutoTensioner:
        return "ZA";
    case Pool::Damper:
        return "ZD";
    default:
        return "ZW";
    }
}

// The bases lie 10000 apart, so the numbers of two pools stay distinct up to 10000 parts each.
// Water pumps use the default branch here and in componentPrefix.
int PartFactory::componentBase(Pool pool) {
    switch (pool) {
    case Pool::Tensioner:
        return 10100;
    case Pool::Idler:
        return 20100;
    case Pool::AutoTensioner:
        return 30100;
    case Pool::Damper:
        return 40100;
    default:
        return 50100;
    }
}

// An empty text means that no dimensions are given, as for water pumps and about half of the
// automatic tensioners. For a tensioner, rolls of 14 and 28 give "70 x 28"; for a damper, 30 and 6
// give "150 x 6PK".
std::string PartFactory::componentDimensions(Pool pool, Rng& rng) {
    switch (pool) {
    case Pool::Tensioner:
    case Pool::Idler:
        return std::to_string(rng.between(11, 19) * 5) + " x " + std::to_string(rng.between(20, 34));
    case Pool::AutoTensioner:
        return rng.percent(50) ? ""
                               : std::to_string(rng.between(12, 16) * 5) + " x " + std::to_string(rng.between(24, 30));
    case Pool::Damper:
        return std::to_string(rng.between(26, 36) * 5) + " x " + std::to_string(rng.between(4, 8)) + "PK";
    default:
        return "";
    }
}
