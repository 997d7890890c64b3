/*
 * Builds families of application rows and appends them to the shared catalogue, handing back
 * indices instead of pointers. makeFamily picks the drive builders for a vehicle class; these draw
 * parts from PartFactory, so its pools must be filled first. Kits are appended to the catalogue
 * before the rows that refer to them, because a row stores the kit's index and -1 stands for none.
 * Codes and barcodes come from running counts, so the order of calls decides which family gets
 * which number.
 */
#include "FamilyFactory.h"

#include "Ean13.h"
#include "NameBank.h"

#include <algorithm>
#include <cstdio>

namespace {

// The number is padded to at least five digits, so "TZWP" and 101 give TZWP00101. The text is cut
// at 31 characters, far above what the short prefixes here need.
std::string numbered(const char* prefix, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%05d", prefix, number);
    return text;
}

}  // namespace

FamilyFactory::FamilyFactory(SampleCatalogue& catalogue, PartFactory& parts, std::uint64_t seed)
    : m_catalogue(catalogue), m_parts(parts), m_seed(seed) {}

// Types without a branch of their own, such as "A" and "VC" from the name bank, count as cars.
FamilyFactory::VehicleClass FamilyFactory::classOf(const std::string& vehicleType) {
    if (vehicleType == "C" || vehicleType == "AU") return VehicleClass::Heavy;
    if (vehicleType == "T") return VehicleClass::Farm;
    if (vehicleType == "M") return VehicleClass::Scooter;
    return VehicleClass::Car;
}

int FamilyFactory::makeFamily(VehicleClass vehicleClass) { return makeFamily(vehicleClass, Options()); }

int FamilyFactory::makeFamily(VehicleClass vehicleClass, const Options& options) {
    // The generator is derived from the seed and the index this family will get. An extra roll
    // inside one family therefore leaves the rolls of later families alone, though kit numbers and
    // kit barcodes can still move.
    Rng rng(Rng::derive(m_seed, m_catalogue.families.size()));
    SampleCatalogue::Family family;
    switch (vehicleClass) {
    case VehicleClass::Car:
        // The roll stands first in the condition, so it is taken even when an option forces the
        // timing drive. Options reach the car builders only; for the other classes they have no
        // effect.
        if (rng.percent(85) || options.timingKit || options.pumpKit || options.miniKit)
            addTimingDrive(family.fittings, options, rng);
        addAccessoryDrive(family.fittings, options, rng);
        break;
    case VehicleClass::Heavy:
        addHeavyDrive(family.fittings, rng);
        break;
    case VehicleClass::Farm:
        addFarmDrive(family.fittings, rng);
        break;
    case VehicleClass::Scooter:
        addScooterDrive(family.fittings, rng);
        break;
    }
    m_catalogue.families.push_back(std::move(family));
    return static_cast<int>(m_catalogue.families.size()) - 1;
}

// The empty family still takes an index, so it also changes the generator that the next makeFamily
// call derives.
int FamilyFactory::makeEmptyFamily() {
    m_catalogue.families.emplace_back();
    return static_cast<int>(m_catalogue.families.size()) - 1;
}

int FamilyFactory::makeLargeFamily(int rows) {
    static const std::vector<std::pair<Pool, const char*>> sources{
        {Pool::HeavyRibbed, "FAN BELT"},         {Pool::HeavyRibbed, "ALTERNATOR BELT"},
        {Pool::Tensioner, "TENSIONER PULLEY"},   {Pool::Idler, "IDLER PULLEY"},
        {Pool::AutoTensioner, "BELT TENSIONER"}, {Pool::Damper, "CRANKSHAFT PULLEY"},
        {Pool::WaterPump, "WATER PUMP"},         {Pool::CarRibbed, "AIR CONDITIONING BELT"},
    };
    // This generator depends on the seed alone, not on how many families exist, so the place of
    // the call among other makeFamily calls does not change its rolls. With zero rows an empty
    // family is still appended.
    Rng rng(Rng::derive(m_seed, 0x1A46E));
    SampleCatalogue::Family family;
    for (int i = 0; i < rows; ++i) {
        // The sources are used in turn and the variant number rises after each full round: rows 0
        // to 7 are "Variant 1", row 8 is a fan belt again as "Variant 2".
        const auto& source = sources[static_cast<size_t>(i) % sources.size()];
        family.fittings.push_back(fit(source.second, m_parts.draw(source.first, rng),
                                      "Variant " + std::to_string(i / static_cast<int>(sources.size()) + 1)));
    }
    m_catalogue.families.push_back(std::move(family));
    return static_cast<int>(m_catalogue.families.size()) - 1;
}

// Works in three stages: choose the parts, make the kits from them, then write the rows. The kits
// must exist before the rows, since the rows carry their indices.
void FamilyFactory::addTimingDrive(std::vector<Fitting>& rows, const Options& options, Rng& rng) {
    std::vector<int> belts{m_parts.draw(Pool::CarTiming, rng)};
    if (rng.percent(10)) belts.push_back(m_parts.draw(Pool::CarTiming, rng));
    // The tensioner has to stay first: the row loop below names component 0 a tensioner pulley and
    // the later ones idler pulleys.
    std::vector<int> components{m_parts.draw(Pool::Tensioner, rng)};
    for (int n = rng.between(0, 2); n > 0; --n) components.push_back(m_parts.draw(Pool::Idler, rng));

    // In this and the following choices the roll comes before the options, so a forced kit does
    // not skip it. The kit, when made, takes further rolls from the same generator.
    const bool wantKit = rng.percent(75) || options.timingKit || options.pumpKit;
    const int kit = wantKit ? makeKit("KZT", belts, components, rng) : -1;
    const bool wantPump = rng.percent(50) || options.pumpKit || options.miniKit;
    const int pump = wantPump ? m_parts.draw(Pool::WaterPump, rng) : -1;
    const bool wantPumpKit = rng.percent(60) || options.pumpKit;
    // A pump kit extends a timing kit with a pump, so it needs both. The pumpKit option therefore
    // forces all three choices; with a roll alone, a missing kit or pump leaves -1.
    const int pumpKit = (kit >= 0 && pump >= 0 && wantPumpKit) ? makePumpKit(kit, pump, rng) : -1;
    const bool wantMiniKit = rng.percent(30) || options.miniKit;
    // A mini kit pairs the first belt with the pump and does not depend on the timing kit. That is
    // why the miniKit option also forces the pump but not the kit.
    const int miniKit = (pump >= 0 && wantMiniKit) ? makeMiniKit(belts[0], pump, rng) : -1;

    for (size_t i = 0; i < belts.size(); ++i) {
        Fitting row = fit("TIMING BELT", belts[i], i == 0 ? "" : "Injection pump drive");
        row.kit = kit;
        row.pumpKit = pumpKit;
        row.miniKit = miniKit;
        rows.push_back(row);
    }
    for (size_t i = 0; i < components.size(); ++i) {
        Fitting row = fit(i == 0 ? "TENSIONER PULLEY" : "IDLER PULLEY", components[i]);
        // Pulleys are linked to the timing kit alone; the pump kit reaches them through its base
        // kit.
        row.kit = kit;
        rows.push_back(row);
    }
    if (kit >= 0) {
        Fitting row = fit("TIMING BELT KIT", -1);
        // The row for the kit itself has no part, so part is -1 and must not be passed to code().
        // Setting kitRow is what tells it from the rows of parts that merely belong to the kit.
        row.kitRow = row.kit = kit;
        row.pumpKit = pumpKit;
        row.miniKit = miniKit;
        rows.push_back(row);
    }
    if (pump >= 0) {
        // The pump gets no kit link because makeKit was given only belts and pulleys.
        Fitting row = fit("WATER PUMP", pump);
        row.pumpKit = pumpKit;
        row.miniKit = miniKit;
        rows.push_back(row);
    }
}

void FamilyFactory::addAccessoryDrive(std::vector<Fitting>& rows, const Options& options, Rng& rng) {
    const int alternator = m_parts.draw(Pool::CarRibbed, rng);
    const bool wantTensioner = rng.percent(50) || options.ribbedKit;
    const int tensioner = wantTensioner ? m_parts.draw(Pool::AutoTensioner, rng) : -1;
    const bool wantKit = rng.percent(25) || options.ribbedKit;
    // The limit outranks the option: with a limit of 1000, the 1001st poly-V kit is not made even
    // when ribbedKit is set. The tensioner is required because it is the kit's one component
    // besides the belt.
    const int kit = (tensioner >= 0 && wantKit && countKits("KZP") < m_ribbedKitLimit)
                        ? makeKit("KZP", {alternator}, {tensioner}, rng)
                        : -1;
    // In the two-belt case only the belt "With A/C" was put into the kit. The other is a separate
    // draw, so it carries no kit link.
    if (rng.percent(50)) {
        Fitting with = fit("ALTERNATOR BELT", alternator, "With A/C");
        with.kit = kit;
        rows.push_back(with);
        rows.push_back(fit("ALTERNATOR BELT", m_parts.draw(Pool::CarRibbed, rng), "Without A/C"));
    } else {
        Fitting row = fit("ALTERNATOR BELT", alternator, rng.pick(NameBank::notes()));
        row.kit = kit;
        rows.push_back(row);
    }
    if (tensioner >= 0) {
        Fitting row = fit("BELT TENSIONER", tensioner);
        row.kit = kit;
        rows.push_back(row);
    }
    if (kit >= 0) {
        Fitting row = fit("POLY-V BELT KIT", -1);
        row.kitRow = row.kit = kit;
        rows.push_back(row);
    }
    if (rng.percent(30)) rows.push_back(fit("POWER STEERING BELT", m_parts.draw(Pool::CarRibbed, rng)));
    if (rng.percent(35)) rows.push_back(fit("AIR CONDITIONING BELT", m_parts.draw(Pool::CarRibbed, rng)));
    if (rng.percent(25)) rows.push_back(fit("CRANKSHAFT PULLEY", m_parts.draw(Pool::Damper, rng)));
}

// Makes no kits, so these rows keep the default kit fields. The fan belt, the alternator belt and
// at least one idler are certain, and the optional rows bring the total to eight at most.
void FamilyFactory::addHeavyDrive(std::vector<Fitting>& rows, Rng& rng) {
    rows.push_back(fit("FAN BELT", m_parts.draw(Pool::HeavyRibbed, rng)));
    rows.push_back(fit("ALTERNATOR BELT", m_parts.draw(Pool::HeavyRibbed, rng), rng.pick(NameBank::notes())));
    if (rng.percent(60)) rows.push_back(fit("AIR COMPRESSOR BELT", m_parts.draw(Pool::HeavyRibbed, rng)));
    if (rng.percent(70)) rows.push_back(fit("BELT TENSIONER", m_parts.draw(Pool::AutoTensioner, rng)));
    for (int n = rng.between(1, 2); n > 0; --n) rows.push_back(fit("IDLER PULLEY", m_parts.draw(Pool::Idler, rng)));
    if (rng.percent(40)) rows.push_back(fit("CRANKSHAFT PULLEY", m_parts.draw(Pool::Damper, rng)));
    if (rng.percent(40)) rows.push_back(fit("WATER PUMP", m_parts.draw(Pool::WaterPump, rng)));
}

// One certain row and up to four optional ones. The air conditioning belt is drawn from the car
// pool, since the farm pool is filled with raw edge belts.
void FamilyFactory::addFarmDrive(std::vector<Fitting>& rows, Rng& rng) {
    rows.push_back(fit("FAN BELT", m_parts.draw(Pool::FarmRaw, rng)));
    if (rng.percent(60)) rows.push_back(fit("ALTERNATOR BELT", m_parts.draw(Pool::FarmRaw, rng)));
    if (rng.percent(40))
        rows.push_back(fit("AIR CONDITIONING BELT", m_parts.draw(Pool::CarRibbed, rng), "Cab with A/C"));
    if (rng.percent(50)) rows.push_back(fit("IDLER PULLEY", m_parts.draw(Pool::Idler, rng)));
    if (rng.percent(30)) rows.push_back(fit("WATER PUMP", m_parts.draw(Pool::WaterPump, rng)));
}

void FamilyFactory::addScooterDrive(std::vector<Fitting>& rows, Rng& rng) {
    rows.push_back(fit("VARIATOR BELT", m_parts.draw(Pool::ScooterRaw, rng)));
    if (rng.percent(30)) rows.push_back(fit("VARIATOR BELT", m_parts.draw(Pool::ScooterRaw, rng), "Heavy duty"));
}

// Sets the fields common to the rows and leaves the kit links at their defaults; callers that have
// made a kit fill those in afterwards.
SampleCatalogue::Fitting FamilyFactory::fit(const char* function, int part, const std::string& note) const {
    Fitting row;
    row.function = function;
    row.note = note;
    row.part = part;
    return row;
}

int FamilyFactory::makeKit(const std::string& kitType, const std::vector<int>& belts,
                           const std::vector<int>& components, Rng& rng) {
    SampleCatalogue::Kit kit;
    kit.kitType = kitType;
    // The count is read before it is raised below, so the first codes are KZT01100 and KZP03100.
    // The belts must not be empty, because the next line reads the first one.
    kit.code = numbered(kitType.c_str(), (kitType == "KZT" ? 1100 : 3100) + countKits(kitType));
    kit.belt1 = code(belts[0]);
    kit.belt2 = belts.size() > 1 ? code(belts[1]) : "";
    // The serial counts kits of both types together and is read before the kit is appended. The
    // first kit gets 292000000001 plus check digit 6, and the prefix keeps kits apart from parts
    // (290, 291) and pump kits (293).
    if (rng.percent(90)) kit.barcode = Ean13::make("292", m_catalogue.kits.size() + 1);
    kit.hasOe = rng.percent(70);
    std::vector<std::string> shown;
    for (int belt : belts) shown.push_back(code(belt));
    for (int component : components) shown.push_back(code(component));
    giveKitPictures(kit, shown, rng);
    ++m_kitCounts[kitType];
    m_catalogue.kits.push_back(std::move(kit));
    return static_cast<int>(m_catalogue.kits.size()) - 1;
}

void FamilyFactory::giveKitPictures(SampleCatalogue::Kit& kit, const std::vector<std::string>& shown, Rng& rng) {
    // Picture names sort in picture order: the composition grid ties its icons to
    // the pictures by the order in which the database returns the names.
    static const std::vector<int> pictureCounts{1, 1, 1, 2, 2, 2, 2, 3, 3, 4};
    // Repeats in the list are weights: with an even pick, 3 kits in 10 have one picture and 1 in
    // 10 has four. The largest value must fit the slots of kit.images and stay a single digit, as
    // "-10" would sort before "-2".
    const int pictures = rng.pick(pictureCounts);
    for (int n = 0; n < pictures; ++n) {
        const std::string name = kit.code + "-" + std::to_string(n + 1);
        kit.images[static_cast<size_t>(n)] = name;
        if (n == 0) {
            // The first picture shows the whole kit, the later ones a single component. With a
            // belt and a tensioner, picture 2 shows the tensioner, picture 3 the belt and picture
            // 4 the tensioner again.
            for (const std::string& component : shown) kit.details.push_back({name, component});
        } else {
            kit.details.push_back({name, shown[static_cast<size_t>(n) % shown.size()]});
        }
    }
    std::sort(kit.details.begin(), kit.details.end(), [](const auto& a, const auto& b) {
        return a.image != b.image ? a.image < b.image : a.component < b.component;
    });
}

int FamilyFactory::makePumpKit(int kit, int pump, Rng& rng) {
    SampleCatalogue::PumpKit pumpKit;
    // The reference stays valid because this method appends to pumpKits, not to kits. Dropping the
    // three letters of the type turns KZT01100 into KZTWP01100, so a pump kit keeps the number of
    // its base.
    const std::string& base = m_catalogue.kits[static_cast<size_t>(kit)].code;
    pumpKit.code = "KZTWP" + base.substr(3);
    pumpKit.kind = "KZTWP";
    pumpKit.base = base;
    pumpKit.pumpImage = rng.percent(85) ? code(pump) : "0";
    if (rng.percent(90)) pumpKit.barcode = Ean13::make("293", m_catalogue.pumpKits.size() + 1);
    pumpKit.hasOe = rng.percent(60);
    m_catalogue.pumpKits.push_back(std::move(pumpKit));
    return static_cast<int>(m_catalogue.pumpKits.size()) - 1;
}

int FamilyFactory::makeMiniKit(int belt, int pump, Rng& rng) {
    SampleCatalogue::PumpKit miniKit;
    // Mini kits have their own code counter, starting at TZWP00101, but share the pumpKits vector.
    // Their barcode serial comes from that vector's size, so it does not collide with a pump kit's
    // under prefix 293.
    miniKit.code = numbered("TZWP", 101 + m_miniKits++);
    miniKit.kind = "TZWP";
    miniKit.base = code(belt);
    miniKit.pumpImage = rng.percent(80) ? code(pump) : "0";
    if (rng.percent(90)) miniKit.barcode = Ean13::make("293", m_catalogue.pumpKits.size() + 1);
    miniKit.hasOe = rng.percent(50);
    m_catalogue.pumpKits.push_back(std::move(miniKit));
    return static_cast<int>(m_catalogue.pumpKits.size()) - 1;
}

// Uses find because the method is const and operator[] would insert; a type not made yet counts as
// 0.
int FamilyFactory::countKits(const std::string& kitType) const {
    const auto found = m_kitCounts.find(kitType);
    return found == m_kitCounts.end() ? 0 : found->second;
}

// The part must be a real index, not -1. The reference lasts until the parts vector grows, so copy
// the code before adding parts.
const std::string& FamilyFactory::code(int part) const { return m_catalogue.parts[static_cast<size_t>(part)].code; }
