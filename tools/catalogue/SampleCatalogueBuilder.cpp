#include "SampleCatalogueBuilder.h"

#include "CountryNames.h"
#include "CrossReferences.h"
#include "DimensionCases.h"
#include "NameBank.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

constexpr std::uint64_t kSeed = 0x5A3E1C0FFEE2007ull;

int compareNoCase(const std::string& a, const std::string& b) {
    // The database compares with NOCASE, which folds ASCII letters only.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

SampleCatalogueBuilder::SampleCatalogueBuilder(CatalogueSize size) : m_volumes(volumesFor(size)) {}

SampleCatalogueBuilder::Volumes SampleCatalogueBuilder::volumesFor(CatalogueSize size) {
    Volumes v;
    if (size == CatalogueSize::Full) {
        v.modelScale = 90;
        v.generatedMakers = 40;
        v.generatedBrands = 68;
        v.minVehicles = 40000;
        v.minApplicationRows = 400000;
        v.minReferences = 1000000;
        v.largeFamilyRows = 5000;
        v.newEnginePercent = 25;
        v.competitorsPerCode = 30;
        // Poly-V belts and poly-V kits together stay under the 1000 codes of the sorted list.
        v.pools = {3000, 520, 200, 300, 500, 2500, 2500, 1500, 1200, 1300};
        return v;
    }
    if (size == CatalogueSize::Double) {
        // Twice the full volumes on the same codes: a maker's rows and a code's references
        // double, the parts of one vehicle stay as they are.
        v = volumesFor(CatalogueSize::Full);
        v.modelScale *= 2;
        v.generatedMakers *= 2;
        v.minVehicles *= 2;
        v.minApplicationRows *= 2;
        v.minReferences *= 2;
        v.competitorsPerCode *= 2;
        return v;
    }
    v.modelScale = 1;
    v.generatedMakers = 0;
    v.generatedBrands = 0;
    v.minVehicles = 0;
    v.minApplicationRows = 0;
    v.minReferences = 0;
    v.largeFamilyRows = 120;
    v.newEnginePercent = 50;
    v.competitorsPerCode = 3;
    v.pools = {36, 30, 14, 8, 8, 16, 14, 10, 8, 10};
    return v;
}

SampleCatalogue SampleCatalogueBuilder::build() {
    m_catalogue.seed = kSeed;
    addCountries();
    addBrands();

    PartFactory parts(m_catalogue, Rng::derive(kSeed, 1));
    parts.fillPools(m_volumes.pools);
    FamilyFactory families(m_catalogue, parts, Rng::derive(kSeed, 2));
    families.setRibbedKitLimit(990 - m_volumes.pools.carRibbed - m_volumes.pools.heavyRibbed);
    VehicleFactory vehicles(m_catalogue, families, Rng::derive(kSeed, 3), m_volumes.newEnginePercent);

    addMakers(vehicles);
    addFixedVehicles(vehicles, families, parts);
    topUp(vehicles);
    addPartScreenCases(parts);
    DimensionCases::add(m_catalogue, parts, families, vehicles, makerIndex("Wexbury"));
    sortVehicles();
    collectUses();
    markMixedFlags();
    addExtraReferences();
    sizeCompetitorReferences();
    return std::move(m_catalogue);
}

void SampleCatalogueBuilder::addCountries() {
    for (const auto& names : CountryNames::rows()) m_catalogue.countries.push_back({names});
}

void SampleCatalogueBuilder::addBrands() {
    for (const NameBank::BrandEntry& entry : NameBank::brands())
        m_catalogue.brands.push_back({entry.name, entry.tipo, entry.prefix, entry.style});
    int n = 0;
    for (const std::string& name : NameBank::generatedBrands(m_volumes.generatedBrands)) {
        std::string prefix = name.substr(0, 2);
        prefix[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(prefix[1])));
        m_catalogue.brands.push_back({name, n % 5 == 4 ? nullptr : "AM", prefix, n % 3});
        ++n;
    }
}

void SampleCatalogueBuilder::addMakers(VehicleFactory& vehicles) {
    for (const NameBank::MakerEntry& entry : NameBank::makers()) {
        SampleCatalogue::Maker maker;
        maker.name = entry.name;
        maker.country = entry.country ? entry.country : "";
        maker.countryNull = entry.country == nullptr;
        maker.firstModel = entry.firstModel;
        for (const NameBank::TypeWeight& weight : entry.types) maker.vehicleTypes.push_back(weight.type);
        m_catalogue.makers.push_back(maker);
        const int index = static_cast<int>(m_catalogue.makers.size()) - 1;
        for (const NameBank::TypeWeight& weight : entry.types)
            vehicles.addModels(index, weight.type, weight.models * m_volumes.modelScale);
    }
    static const std::vector<std::vector<std::string>> typeSets{{"A", "VC"}, {"C", "AU"}, {"A"}, {"T"}, {"A", "M"}};
    int n = 0;
    for (const std::string& name : NameBank::generatedMakers(m_volumes.generatedMakers)) {
        SampleCatalogue::Maker maker;
        maker.name = name;
        maker.country = m_catalogue.countries[1 + static_cast<size_t>(n) % (m_catalogue.countries.size() - 1)].names[0];
        maker.vehicleTypes = typeSets[static_cast<size_t>(n) % typeSets.size()];
        maker.firstModel = n * 7;
        m_catalogue.makers.push_back(maker);
        for (const std::string& type : maker.vehicleTypes)
            vehicles.addModels(static_cast<int>(m_catalogue.makers.size()) - 1, type, 30);
        ++n;
    }
}

void SampleCatalogueBuilder::addFixedVehicles(VehicleFactory& vehicles, FamilyFactory& families, PartFactory& parts) {
    using Class = FamilyFactory::VehicleClass;
    const int vellani = makerIndex("Vellani");
    FamilyFactory::Options allKits;
    allKits.timingKit = allKits.pumpKit = allKits.miniKit = allKits.ribbedKit = true;

    // An engine-less row beside the same model with an engine, both with the same years.
    const int aletta = families.makeFamily(Class::Car, allKits);
    vehicles.addVehicle(vellani, "A", "Aletta", "", "01/2001 - 12/2005", families.makeFamily(Class::Car));
    vehicles.addVehicle(vellani, "A", "Aletta", "1.4 (VL140)", "01/2001 - 12/2005", aletta);
    // Its kit row has a drawing: the last icon still leads to the kit screen.
    for (SampleCatalogue::Fitting& row : m_catalogue.families[static_cast<size_t>(aletta)].fittings) {
        if (row.function == "TIMING BELT KIT") row.drawingOverride = "1";
    }

    vehicles.addVehicle(vellani, "A", "Aletta EV", "EV 60 kW", "05/2020 -", families.makeEmptyFamily());
    vehicles.addVehicle(vellani, "A", "Pavena Grand Tourer Panorama Executive Long Wheelbase", "2.4 D (VL2401)",
                        "02/2009 - 11/2015", families.makeFamily(Class::Car));
    vehicles.addVehicle(vellani, "A", "Spider '78", "2.0 (VL2003)", "01/1978 - 12/1985",
                        families.makeFamily(Class::Car));

    // The same model, engine and years as a car and as a light commercial vehicle.
    const int pavena = families.makeFamily(Class::Car, allKits);
    vehicles.addVehicle(vellani, "A", "Pavena", "1.9 D (VL1902)", "06/1998 - 03/2004", pavena);
    vehicles.addVehicle(vellani, "VC", "Pavena", "1.9 D (VL1902)", "06/1998 - 03/2004", pavena);

    // No year; its tensioner row spells "Kit" in small letters and has no drawing.
    FamilyFactory::Options timingKit;
    timingKit.timingKit = true;
    const int brisca = families.makeFamily(Class::Car, timingKit);
    const int tensioner = parts.addComponent(PartFactory::Pool::Tensioner, false);
    m_catalogue.parts[static_cast<size_t>(tensioner)].fitted = true;
    SampleCatalogue::Fitting smallKit;
    smallKit.function = "Tensioner Kit";
    smallKit.part = tensioner;
    m_catalogue.families[static_cast<size_t>(brisca)].fittings.push_back(smallKit);
    // A second timing belt of the same size with another profile: the profile list offers a choice.
    std::vector<SampleCatalogue::Fitting>& briscaRows = m_catalogue.families[static_cast<size_t>(brisca)].fittings;
    SampleCatalogue::Fitting reinforced = briscaRows.front();
    reinforced.part = parts.addProfileVariant(reinforced.part);
    reinforced.note = "Reinforced version";
    briscaRows.push_back(reinforced);
    vehicles.addVehicle(vellani, "A", "Brisca", "1.6 16V (VL1604)", "", brisca);

    // One badge-engineered model of two makers.
    const int corvina = families.makeFamily(Class::Car, allKits);
    vehicles.addVehicle(makerIndex("Kessvar"), "A", "Corvina", "1.8 T (KS1805)", "03/2004 - 12/2010", corvina);
    vehicles.addVehicle(makerIndex("Lumerac"), "A", "Corvina", "1.8 T (KS1805)", "03/2004 - 12/2010", corvina);

    vehicles.addVehicle(makerIndex("Cortesa"), "M", "Zefiro", "", "", families.makeFamily(Class::Scooter));
    vehicles.addVehicle(makerIndex("Trebbio"), "T", "4085 Vigneto", "4.0 D (TRB40)", "",
                        families.makeFamily(Class::Farm));
    vehicles.addVehicle(makerIndex("Hallenberg"), "C", "HLX 40.640 Service Chassis", "16.0 D (HL1609)", "01/2015 -",
                        families.makeLargeFamily(m_volumes.largeFamilyRows));
    addKitPictureCases(families, vehicles);
}

void SampleCatalogueBuilder::addKitPictureCases(FamilyFactory& families, VehicleFactory& vehicles) {
    using Class = FamilyFactory::VehicleClass;
    const int vellani = makerIndex("Vellani");
    FamilyFactory::Options withPumpKit;
    withPumpKit.pumpKit = true;

    // A kit with pictures 1 and 3 only, and a kit with water pump built on it.
    const int orsola = families.makeFamily(Class::Car, withPumpKit);
    SampleCatalogue::Kit& gapped = m_catalogue.kits[static_cast<size_t>(lastKitOf(orsola))];
    const std::string component = gapped.details.empty() ? gapped.belt1 : gapped.details.back().component;
    gapped.images = {{gapped.code + "-1", "0", gapped.code + "-3", "0"}};
    gapped.details = {{gapped.code + "-1", gapped.belt1},
                      {gapped.code + "-1", component},
                      {gapped.code + "-3", component}};
    vehicles.addVehicle(vellani, "A", "Orsola", "1.2 8V (VL1206)", "04/2006 - 10/2012", orsola);

    // A kit without any picture, and a kit with water pump built on it.
    FamilyFactory::Options withKit;
    withKit.timingKit = true;
    withKit.pumpKit = true;
    const int tessa = families.makeFamily(Class::Car, withKit);
    SampleCatalogue::Kit& bare = m_catalogue.kits[static_cast<size_t>(lastKitOf(tessa))];
    bare.images = {{"0", "0", "0", "0"}};
    bare.details.clear();
    vehicles.addVehicle(vellani, "A", "Tessa", "1.3 D (VL1307)", "09/2011 - 06/2018", tessa);

    // A kit with pictures 1, 2 and 4, each listing its own components, on a van that sorts after
    // every other vehicle of its maker, so that the ids of those stay as they were.
    const int ninfa = families.makeFamily(Class::Car, withKit);
    SampleCatalogue::Kit& lastMissing = m_catalogue.kits[static_cast<size_t>(lastKitOf(ninfa))];
    const std::string& kit = lastMissing.code;
    std::vector<std::string> shown;
    for (const SampleCatalogue::KitDetail& detail : lastMissing.details)
        if (std::find(shown.begin(), shown.end(), detail.component) == shown.end()) shown.push_back(detail.component);
    if (shown.empty()) shown.push_back(lastMissing.belt1);
    lastMissing.images = {{kit + "-1", kit + "-2", "0", kit + "-4"}};
    lastMissing.details = {{kit + "-1", shown.front()},
                           {kit + "-2", shown[std::min<size_t>(1, shown.size() - 1)]},
                           {kit + "-4", shown.back()}};
    vehicles.addVehicle(vellani, "VC", "Vela Van", "1.4 16V (VL1405)", "02/2009 - 11/2015", ninfa);
}

void SampleCatalogueBuilder::topUp(VehicleFactory& vehicles) {
    // The full catalogue promises volumes; the biggest maker grows until they are met.
    const int vellani = makerIndex("Vellani");
    while (m_catalogue.vehicles.size() < m_volumes.minVehicles ||
           m_catalogue.applicationRowCount() < m_volumes.minApplicationRows)
        vehicles.addModels(vellani, "A", 20);
}

// Made after every generated part, so that the generated data stay as they were.
void SampleCatalogueBuilder::addPartScreenCases(PartFactory& parts) {
    // A belt and a component that the catalogue lists without any vehicle.
    SampleCatalogue::Part bareBelt;
    bareBelt.code = "84RH16";
    bareBelt.type = SampleCatalogue::PartType::TB;
    bareBelt.toothOrRib = "84";
    bareBelt.size = "16";
    bareBelt.dimensions = "84 x 16";
    bareBelt.profileIS = bareBelt.profileZE = "RH";
    bareBelt.bareRow = SampleCatalogue::BareRow::Null;
    parts.addFixedPart(bareBelt);
    SampleCatalogue::Part bareComponent;
    bareComponent.code = "ZW59901";
    bareComponent.bareRow = SampleCatalogue::BareRow::Empty;
    parts.addFixedPart(bareComponent);

    // On the Brisca with the reinforced belt: a pulley whose drawing file is named in small
    // letters with a capital extension, and the power-steering belt's code in small letters.
    const int brisca = familyOf("Vellani", "Brisca", "1.6 16V (VL1604)");
    if (brisca < 0) return;
    SampleCatalogue::Part pulley;
    pulley.code = "ZT19901";
    pulley.dimensions = "70 x 26";
    pulley.drawing = true;
    pulley.drawingFile = "zt19901.JPG";
    SampleCatalogue::Fitting row;
    row.function = "DEFLECTION PULLEY";
    row.part = parts.addFixedPart(pulley);
    std::vector<SampleCatalogue::Fitting>& rows = m_catalogue.families[static_cast<size_t>(brisca)].fittings;
    rows.push_back(row);
    for (SampleCatalogue::Fitting& fitting : rows) {
        if (fitting.function == "POWER STEERING BELT" && fitting.part >= 0) fitting.codeInSmallLetters = true;
    }
}

int SampleCatalogueBuilder::familyOf(const std::string& maker, const std::string& model,
                                     const std::string& engine) const {
    const int makerIndexOf = makerIndex(maker);
    for (const SampleCatalogue::Vehicle& vehicle : m_catalogue.vehicles) {
        if (vehicle.maker == makerIndexOf && vehicle.model == model && vehicle.engine == engine) return vehicle.family;
    }
    return -1;
}

void SampleCatalogueBuilder::sortVehicles() {
    auto compare = [this](const SampleCatalogue::Vehicle& a, const SampleCatalogue::Vehicle& b) {
        const std::string& makerA = m_catalogue.makers[static_cast<size_t>(a.maker)].name;
        const std::string& makerB = m_catalogue.makers[static_cast<size_t>(b.maker)].name;
        for (int c : {compareNoCase(makerA, makerB), compareNoCase(a.type, b.type), compareNoCase(a.model, b.model),
                      compareNoCase(a.engine, b.engine), compareNoCase(a.years, b.years)}) {
            if (c != 0) return c;
        }
        return 0;
    };
    std::vector<SampleCatalogue::Vehicle>& list = m_catalogue.vehicles;
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
    // Grid 1 lists the distinct model, engine and year rows of a maker: no twins.
    list.erase(std::unique(list.begin(), list.end(), [&](const auto& a, const auto& b) { return compare(a, b) == 0; }),
               list.end());
}

void SampleCatalogueBuilder::collectUses() {
    m_partUses.assign(m_catalogue.parts.size(), 0);
    m_kitUses.assign(m_catalogue.kits.size(), 0);
    std::vector<std::set<int>> partMakers(m_catalogue.parts.size());
    std::vector<std::set<int>> kitMakers(m_catalogue.kits.size());
    std::vector<std::set<int>> pumpMakers(m_catalogue.pumpKits.size());
    for (const SampleCatalogue::Vehicle& vehicle : m_catalogue.vehicles) {
        for (const SampleCatalogue::Fitting& row : m_catalogue.families[static_cast<size_t>(vehicle.family)].fittings) {
            if (row.part >= 0) {
                ++m_partUses[static_cast<size_t>(row.part)];
                partMakers[static_cast<size_t>(row.part)].insert(vehicle.maker);
            }
            if (row.kit >= 0) {
                ++m_kitUses[static_cast<size_t>(row.kit)];
                kitMakers[static_cast<size_t>(row.kit)].insert(vehicle.maker);
            }
            for (int kit : {row.pumpKit, row.miniKit}) {
                if (kit >= 0) pumpMakers[static_cast<size_t>(kit)].insert(vehicle.maker);
            }
        }
    }
    for (size_t i = 0; i < m_catalogue.parts.size(); ++i) {
        m_catalogue.parts[i].fitted = m_partUses[i] > 0;
        m_catalogue.parts[i].oeMakers.assign(partMakers[i].begin(), partMakers[i].end());
    }
    for (size_t i = 0; i < m_catalogue.kits.size(); ++i)
        m_catalogue.kits[i].oeMakers.assign(kitMakers[i].begin(), kitMakers[i].end());
    for (size_t i = 0; i < m_catalogue.pumpKits.size(); ++i)
        m_catalogue.pumpKits[i].oeMakers.assign(pumpMakers[i].begin(), pumpMakers[i].end());
}

void SampleCatalogueBuilder::markMixedFlags() {
    // One belt, one component and one kit whose first application row says "no
    // OE references" while the others say there are some.
    for (SampleCatalogue::PartType type : {SampleCatalogue::PartType::TB, SampleCatalogue::PartType::CO}) {
        for (size_t i = 0; i < m_catalogue.parts.size(); ++i) {
            SampleCatalogue::Part& part = m_catalogue.parts[i];
            if (part.type == type && part.hasOe && !part.oeMakers.empty() && m_partUses[i] >= 3) {
                part.mixedOeFlag = true;
                break;
            }
        }
    }
    for (size_t i = 0; i < m_catalogue.kits.size(); ++i) {
        if (m_catalogue.kits[i].hasOe && m_kitUses[i] >= 4) {
            m_catalogue.kits[i].mixedOeFlag = true;
            break;
        }
    }
}

void SampleCatalogueBuilder::addExtraReferences() {
    std::vector<const SampleCatalogue::Part*> ribbed;
    std::vector<const SampleCatalogue::Part*> timing;
    for (const SampleCatalogue::Part& part : m_catalogue.parts) {
        if (part.fitted && part.type == SampleCatalogue::PartType::PV) ribbed.push_back(&part);
        if (part.fitted && part.type == SampleCatalogue::PartType::TB) timing.push_back(&part);
    }
    std::vector<SampleCatalogue::ExtraReference>& extras = m_catalogue.extraReferences;
    // Two competitors that both use the belt's own size as their code.
    extras.push_back({ribbed[0]->code, "PV", "Kordana", ribbed[0]->code, "AM"});
    extras.push_back({ribbed[0]->code, "PV", "Nastrix", ribbed[0]->code, "AM"});
    // One competitor code that stands for two of the maker's belts.
    extras.push_back({timing[0]->code, "TB", "Cordafix", "CF-1000", nullptr});
    extras.push_back({timing[1]->code, "TB", "Cordafix", "CF-1000", nullptr});
    // A reference to a code that no part of the catalogue has.
    extras.push_back({"ZT99999", "CO", "Girotec", "GT-99999", "AM"});

    std::vector<const SampleCatalogue::Part*> components;
    for (const SampleCatalogue::Part& part : m_catalogue.parts) {
        if (part.fitted && part.type == SampleCatalogue::PartType::CO) components.push_back(&part);
    }
    auto byCode = [](const SampleCatalogue::Part* a, const SampleCatalogue::Part* b) { return a->code < b->code; };
    std::sort(timing.begin(), timing.end(), byCode);
    std::sort(ribbed.begin(), ribbed.end(), byCode);
    std::sort(components.begin(), components.end(), byCode);
    addSharedReferences(timing, ribbed, components);
    addKitReferences();
}

// Kit references that only the chosen maker or the screen's kind of kit tell apart, one that
// names no kit, and a maker whose name SQL text must carry safely.
void SampleCatalogueBuilder::addKitReferences() {
    std::vector<SampleCatalogue::ExtraReference>& extras = m_catalogue.extraReferences;
    const SampleCatalogue::PumpKit* pump = nullptr;
    const SampleCatalogue::PumpKit* mini = nullptr;
    for (const SampleCatalogue::PumpKit& kit : m_catalogue.pumpKits) {
        if (!pump && kit.kind == "KZTWP") pump = &kit;
        if (!mini && kit.kind == "TZWP") mini = &kit;
    }
    if (m_catalogue.kits.size() < 2 || !pump || !mini) return;
    extras.push_back({m_catalogue.kits[1].code, "KIT", "Kordana", "XK-3030", "AM"});
    extras.push_back({m_catalogue.kits[0].code, "KIT", "Nastrix", "XK-3030", "AM"});
    extras.push_back({pump->code, "KITPUMP", "Kordana", "XK-3030", "AM"});
    extras.push_back({"KZT99999", "KIT", "Girotec", "GT-K999", "AM"});
    extras.push_back({mini->code, "MINIKIT", "D'Arcy Cinghie", "DA'K1", "AM"});
}

// References that only the chosen maker, the OE or competitor choice or the screen's part
// types tell apart, and makers and codes that SQL text must carry safely.
void SampleCatalogueBuilder::addSharedReferences(const std::vector<const SampleCatalogue::Part*>& timing,
                                                 const std::vector<const SampleCatalogue::Part*>& ribbed,
                                                 const std::vector<const SampleCatalogue::Part*>& components) {
    std::vector<SampleCatalogue::ExtraReference>& extras = m_catalogue.extraReferences;
    // One code of two competitors for two belts; the second maker's belt comes first by code.
    extras.push_back({timing[3]->code, "TB", "Kordana", "XS-2020", "AM"});
    extras.push_back({timing[2]->code, "TB", "Nastrix", "XS-2020", "AM"});
    // One competitor code for a poly-V belt and for a component.
    extras.push_back({ribbed[1]->code, "PV", "Girotec", "GT-5000", "AM"});
    extras.push_back({components[1]->code, "CO", "Girotec", "GT-5000", "AM"});
    // One vehicle maker's code once as original equipment and once as a competitor's code.
    extras.push_back({timing[5]->code, "TB", "Vellani", "VL-77000", "OE"});
    extras.push_back({timing[4]->code, "TB", "Vellani", "VL-77000", "AM"});
    // Quotes and Cyrillic letters in makers and codes.
    extras.push_back({timing[6]->code, "TB", "D'Arcy Cinghie", "DA'100", "AM"});
    extras.push_back({components[2]->code, "CO", "Ремкор", "РК-300", "AM"});
    extras.push_back({ribbed[2]->code, "PV", "Kordana", "KD\"7", "AM"});
}

void SampleCatalogueBuilder::sizeCompetitorReferences() {
    m_catalogue.competitorReferencesPerCode = m_volumes.competitorsPerCode;
    const CrossReferences references(m_catalogue);
    while (references.total() < m_volumes.minReferences) ++m_catalogue.competitorReferencesPerCode;
}

int SampleCatalogueBuilder::makerIndex(const std::string& name) const {
    for (size_t i = 0; i < m_catalogue.makers.size(); ++i) {
        if (m_catalogue.makers[i].name == name) return static_cast<int>(i);
    }
    return 0;
}

int SampleCatalogueBuilder::lastKitOf(int family) const {
    int kit = -1;
    for (const SampleCatalogue::Fitting& row : m_catalogue.families[static_cast<size_t>(family)].fittings) {
        if (row.kitRow >= 0 && m_catalogue.kits[static_cast<size_t>(row.kitRow)].kitType == "KZT") kit = row.kitRow;
    }
    return kit;
}
