/*
 * Turns a fixed table of belts into catalogue parts and fits them all to one new vehicle. Each row
 * becomes a part through the part factory, then a fitting that refers to the part by index within
 * a single new family. The vehicle is added last, when that family is complete. A refused code
 * throws midway, with the earlier rows already in the catalogue.
 */
#include "DimensionCases.h"

#include <stdexcept>

namespace {

using Part = SampleCatalogue::Part;
using Type = SampleCatalogue::PartType;

// One row of the table, filled by position, so the field order must match the initialisers.
// nullColumns tells NULL from empty: 212RH28 marks its size as NULL, while 6PK1183 has an empty
// size and no mark.
struct PlacedBelt {
    const char* code;
    Type type;
    const char* toothOrRib;
    const char* size;
    const char* length;
    const char* dimensions;
    const char* profileIS;
    const char* profileZE;
    int nullColumns;
    bool hasOe;
    const char* function;
    const char* note;
};

// Array order is also the order of the fittings. The dimensions text stays complete where a column
// is blank: 209RT25 has no teeth value but still reads 209 x 25.
const PlacedBelt kBelts[] = {
    {"212RP25", Type::TB, "212", "25", "", "212 x 25", "RP", "RP", 0, true, "TIMING BELT", ""},
    // The reinforced belt has the plain belt's tooth profile; one market names both profiles alike.
    {"212RH25", Type::TB, "212", "25", "", "212 x 25", "RH", "RP", 0, false, "TIMING BELT", "Reinforced version"},
    {"212RS25", Type::TB, "212", "25", "", "212 x 25", "STS", "RS", 0, true, "TIMING BELT", "Alternative"},
    {"212RT25", Type::TB, "212", "25", "", "212 x 25", "RT", "", SampleCatalogue::kNullProfileZE, false, "TIMING BELT",
     "Up to engine no. 41200"},
    {"212RT19", Type::TB, "212", "19", "", "212 x 19", "RT", "RT", 0, true, "INJECTION PUMP BELT", ""},
    {"212RH28", Type::TB, "212", "", "", "212 x 28", "RH", "RH", SampleCatalogue::kNullSize, false,
     "BALANCER SHAFT BELT", ""},
    {"215RP25", Type::TB, "215", "25", "", "215 x 25", "RP", "RP", 0, true, "TIMING BELT", "From engine no. 41201"},
    {"215RS30", Type::TB, "215", "30", "", "215 x 30", "RS", "RS", 0, false, "INJECTION PUMP BELT",
     "From engine no. 41201"},
    {"218RP22", Type::TB, "218", "", "", "218 x 22", "RP", "RP", 0, false, "BALANCER SHAFT BELT",
     "From engine no. 41201"},
    {"209RT25", Type::TB, "", "25", "", "209 x 25", "RT", "RT", SampleCatalogue::kNullToothOrRib, false, "TIMING BELT",
     "Export version"},
    {"6PK1183", Type::PV, "6", "", "", "6 x 1183", "PK", "PK", 0, true, "ALTERNATOR BELT", ""},
    {"4PK1053", Type::PV, "4", "14", "1053", "4 x 1053", "PK", "PK", 0, true, "AIR CONDITIONING BELT", "Cab with A/C"},
    {"14RX1053", Type::RE, "", "14", "1053", "14 x 1053", "RX", "RX", 0, true, "FAN BELT", ""},
    {"14RX1078", Type::RE, "", "14", "1078", "14 x 1078", "RX", "RX", 0, false, "FAN BELT", "Heavy duty"},
};

// Function and note are not copied, since they belong to the fitting and not to the part.
Part partOf(const PlacedBelt& belt) {
    Part part;
    part.code = belt.code;
    part.type = belt.type;
    part.toothOrRib = belt.toothOrRib;
    part.size = belt.size;
    part.length = belt.length;
    part.dimensions = belt.dimensions;
    part.profileIS = belt.profileIS;
    part.profileZE = belt.profileZE;
    part.nullColumns = belt.nullColumns;
    part.hasOe = belt.hasOe;
    return part;
}

}  // namespace

void DimensionCases::add(SampleCatalogue& catalogue, PartFactory& parts, FamilyFactory& families,
                         VehicleFactory& vehicles, int maker) {
    const int family = families.makeEmptyFamily();
    for (const PlacedBelt& belt : kBelts) {
        const int part = parts.addFixedPart(partOf(belt));
        // A negative index means the factory did not add the part; going on would use it as a
        // subscript.
        if (part < 0) throw std::logic_error(std::string("belt code placed twice: ") + belt.code);
        // Set again on the stored part, so the table's value holds whatever the factory did with
        // the flag.
        catalogue.parts[static_cast<size_t>(part)].hasOe = belt.hasOe;
        SampleCatalogue::Fitting row;
        row.function = belt.function;
        row.note = belt.note;
        row.part = part;
        catalogue.families[static_cast<size_t>(family)].fittings.push_back(row);
    }
    vehicles.addVehicle(maker, "T", "5350 Frutteto", "5.0 D (WX5003)", "02/2016 -", family);
}
