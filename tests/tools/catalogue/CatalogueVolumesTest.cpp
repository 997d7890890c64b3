// The full catalogue's volumes, checked on the model without writing the database.
#include "CrossReferences.h"
#include "PictureList.h"
#include "SampleCatalogue.h"
#include "SampleCatalogueBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

// The catalogue is built at the first call and kept until the program ends, so the tests that ask
// for it share one full build. It is handed out as const because a change made by one test would
// reach the others.
const SampleCatalogue& full() {
    static const SampleCatalogue catalogue = SampleCatalogueBuilder(CatalogueSize::Full).build();
    return catalogue;
}

// Walks from each vehicle through its family to the fitted rows, so a part or kit that no
// vehicle's family refers to is left out. The set counts a code once however many vehicles carry
// it.
std::set<std::string> fittedCodes(const SampleCatalogue& catalogue, SampleCatalogue::PartType type,
                                  const char* kitType) {
    std::set<std::string> codes;
    for (const SampleCatalogue::Vehicle& vehicle : catalogue.vehicles) {
        for (const SampleCatalogue::Fitting& row : catalogue.families[static_cast<size_t>(vehicle.family)].fittings) {
            // A negative index means the row names no such part or kit. It has to be tested before
            // the cast, since -1 as size_t would point far outside the vector. One row can add
            // both a part code and a kit code.
            if (row.part >= 0 && catalogue.parts[static_cast<size_t>(row.part)].type == type)
                codes.insert(catalogue.parts[static_cast<size_t>(row.part)].code);
            if (row.kitRow >= 0 && catalogue.kits[static_cast<size_t>(row.kitRow)].kitType == kitType)
                codes.insert(catalogue.kits[static_cast<size_t>(row.kitRow)].code);
        }
    }
    return codes;
}

}  // namespace

TEST(CatalogueVolumes, TheFullCatalogueHasTheBenchmarkVolumes) {
    const SampleCatalogue& catalogue = full();
    EXPECT_GE(catalogue.vehicles.size(), 40000u);
    EXPECT_GE(catalogue.applicationRowCount(), 400000u);
    EXPECT_GE(CrossReferences(catalogue).total(), 1000000u);
}

TEST(CatalogueVolumes, OneVehicleHasFiveThousandPartsAndOneMakerManyVehicles) {
    const SampleCatalogue& catalogue = full();
    size_t longest = 0;
    std::map<int, size_t> perMaker;
    for (const SampleCatalogue::Vehicle& vehicle : catalogue.vehicles) {
        // Fittings belong to the family and are shared by its vehicles, so a vehicle's list is as
        // long as its family's.
        longest = std::max(longest, catalogue.families[static_cast<size_t>(vehicle.family)].fittings.size());
        ++perMaker[vehicle.maker];
    }
    EXPECT_GE(longest, 5000u);
    size_t most = 0;
    for (const auto& entry : perMaker) most = std::max(most, entry.second);
    EXPECT_GE(most, 10000u);
}

TEST(CatalogueVolumes, ThePolyVCodeListStaysWithinItsThousandEntries) {
    // The belts-by-code screen sorts the poly-V codes, kits of that type included, in an array of 1000.
    for (CatalogueSize size : {CatalogueSize::Small, CatalogueSize::Full}) {
        // One branch yields a reference and the other a temporary, so the conditional copies the
        // full catalogue; the shared one stays untouched.
        const SampleCatalogue catalogue = size == CatalogueSize::Full
                                              ? full()
                                              : SampleCatalogueBuilder(CatalogueSize::Small).build();
        EXPECT_LE(fittedCodes(catalogue, SampleCatalogue::PartType::PV, "KZP").size(), 1000u);
    }
}

TEST(CatalogueVolumes, TheSmallCatalogueStaysSmall) {
    const SampleCatalogue catalogue = SampleCatalogueBuilder(CatalogueSize::Small).build();
    EXPECT_GE(catalogue.vehicles.size(), 200u);
    EXPECT_LE(catalogue.vehicles.size(), 1000u);
    EXPECT_LE(catalogue.applicationRowCount(), 10000u);
}

TEST(CatalogueVolumes, BuildingTwiceGivesTheSameCatalogue) {
    // Built afresh on purpose: calling full() twice would compare one object with itself.
    const SampleCatalogue a = SampleCatalogueBuilder(CatalogueSize::Full).build();
    const SampleCatalogue& b = full();
    ASSERT_EQ(a.vehicles.size(), b.vehicles.size());
    ASSERT_EQ(a.parts.size(), b.parts.size());
    // Samples indexes 0, 997, 1994 and so on, which makes 41 comparisons for 40000 vehicles. The
    // size assertions above keep the same index valid in both catalogues.
    for (size_t i = 0; i < a.vehicles.size(); i += 997)
        EXPECT_EQ(a.vehicles[i].fullModel + a.vehicles[i].years, b.vehicles[i].fullModel + b.vehicles[i].years);
    for (size_t i = 0; i < a.parts.size(); i += 101)
        EXPECT_EQ(a.parts[i].code + a.parts[i].barcodeZE, b.parts[i].code + b.parts[i].barcodeZE);
    EXPECT_EQ(a.competitorReferencesPerCode, b.competitorReferencesPerCode);
}

// The full catalogue draws the pictures of a few kits only, each kit with all its pictures: the
// kits with the most pictures and, among those, the most applications, which the kit screen's
// benchmark shows.
TEST(CatalogueVolumes, TheFullCatalogueDrawsThePicturesOfTheMostShownKits) {
    const SampleCatalogue& catalogue = full();
    const std::vector<PictureList::Entry> entries = PictureList::of(catalogue, CatalogueSize::Full);
    std::set<std::string> files;
    for (const PictureList::Entry& entry : entries) {
        EXPECT_TRUE(entry.kitPicture) << entry.path.toStdString();
        files.insert(entry.path.toStdString());
    }

    // An image named "0" is an empty slot and is not counted.
    const auto pictures = [](const SampleCatalogue::Kit& kit) {
        return std::count_if(kit.images.begin(), kit.images.end(), [](const std::string& n) { return n != "0"; });
    };
    // Applications are counted as distinct texts of model, years, function and note, so vehicles
    // that agree in all four count once. The bar keeps "ab" with "c" apart from "a" with "bc".
    std::vector<std::set<std::string>> applications(catalogue.kits.size());
    for (const SampleCatalogue::Vehicle& vehicle : catalogue.vehicles)
        for (const SampleCatalogue::Fitting& row : catalogue.families[static_cast<size_t>(vehicle.family)].fittings)
            if (row.kit >= 0 && !vehicle.fullModel.empty())
                applications[static_cast<size_t>(row.kit)].insert(vehicle.fullModel + "|" + vehicle.years + "|" +
                                                                  row.function + "|" + row.note);
    long most = 0;
    for (const SampleCatalogue::Kit& kit : catalogue.kits) most = std::max<long>(most, pictures(kit));
    ASSERT_EQ(most, 4);

    size_t drawn = 0;
    size_t fewestDrawn = SIZE_MAX;
    size_t mostUndrawn = 0;
    for (size_t i = 0; i < catalogue.kits.size(); ++i) {
        const SampleCatalogue::Kit& kit = catalogue.kits[i];
        size_t present = 0;
        for (const std::string& image : kit.images) {
            if (image == "0") continue;
            // Each picture stands for two files, the picture and its thumbnail. A kit with 4
            // pictures must therefore reach 0 or 8 here; 5 would mean it was drawn in part.
            const std::string base = "immagine kit " + image;
            present += files.count("Immagini Kit/" + base + ".jpg") +
                       files.count("Immagini Kit/Thumbs/" + base + ".bmp");
        }
        SCOPED_TRACE(kit.code);
        EXPECT_TRUE(present == 0 || present == 2 * static_cast<size_t>(pictures(kit)));
        if (present == 0) {
            // Kits with fewer pictures lose on the first criterion, so only undrawn kits with the
            // full number compete on applications.
            if (pictures(kit) == most) mostUndrawn = std::max(mostUndrawn, applications[i].size());
            continue;
        }
        ++drawn;
        EXPECT_EQ(pictures(kit), most);
        fewestDrawn = std::min(fewestDrawn, applications[i].size());
    }
    EXPECT_EQ(drawn, PictureList::kBenchmarkedKits);
    EXPECT_LE(entries.size(), size_t{2} * 4 * PictureList::kBenchmarkedKits);
    // A tie passes: if the weakest drawn kit and the strongest undrawn one both have 12
    // applications, either choice is right.
    EXPECT_GE(fewestDrawn, mostUndrawn);
    EXPECT_GT(fewestDrawn, 10u);
}
