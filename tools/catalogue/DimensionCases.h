#pragma once

#include "FamilyFactory.h"
#include "PartFactory.h"
#include "SampleCatalogue.h"
#include "VehicleFactory.h"

// Belts placed by hand for the search by dimensions, all fitted to one tractor that sorts after
// every other vehicle (so no other vehicle's id moves), with lengths no generated belt has: one pair of teeth and width
// with four codes, of which two share a profile in one market, one has a profile that the two markets name differently
// and one has no profile in one market; the same teeth with other widths, a width left NULL and a teeth count whose
// only width is empty; a timing belt without teeth; a poly-V belt with an empty length and one whose width column is
// filled, matching a raw-edge belt's size and length.
class DimensionCases {
public:
    static void add(SampleCatalogue& catalogue, PartFactory& parts, FamilyFactory& families, VehicleFactory& vehicles,
                    int maker);
};
