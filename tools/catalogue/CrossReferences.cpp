/*
 * Computes the cross-references of each code on demand from the catalogue's seed and the code
 * itself. The constructor indexes the hand-made references and then builds the sorted owner list.
 * For one owner, planFor decides how many references there are; countOf adds the numbers up
 * without making any text, while referencesOf follows the same plan to produce the rows. Owners
 * and extras hold pointers into the catalogue, so it must outlive this object and its vectors must
 * not be changed meanwhile.
 */
#include "CrossReferences.h"

#include "Rng.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

// Upper limit of vehicle makers per owner: with 14 makers listed, the first 10 get codes and the
// other four are left out.
constexpr size_t kMaxOeMakers = 10;

// Takes one number from a stream whose position is held in the caller's state. The generator is
// rebuilt from that state and stepped, and the output is stored back, so the next draw continues
// from there. The order of draws therefore decides the values: adding one shifts those after it in
// the same stream.
int draw(std::uint64_t& state, int low, int high) {
    Rng rng(state);
    state = rng.next();
    return rng.between(low, high);
}

// Static empty list, so that oeMakers of a hand-made owner points to something valid instead of
// being null.
const std::vector<int> kNoMakers;

}  // namespace

CrossReferences::CrossReferences(const SampleCatalogue& catalogue) : m_catalogue(catalogue) {
    for (const SampleCatalogue::ExtraReference& extra : catalogue.extraReferences)
        m_extras.emplace(extra.zelvoCode, &extra);
    // Must follow the loop above, because addOwners also reads m_extras.
    addOwners();
}

// Collects fitted parts, kits and pump kits. A part that is not fitted is skipped here and can
// only come in through a hand-made reference, then as a non-generated owner.
void CrossReferences::addOwners() {
    for (const SampleCatalogue::Part& part : m_catalogue.parts) {
        if (part.fitted)
            m_owners.push_back({part.code, SampleCatalogue::typeCode(part.type), part.hasOe, &part.oeMakers,
                                part.type == SampleCatalogue::PartType::CO ? 1 : 0, true});
    }
    for (const SampleCatalogue::Kit& kit : m_catalogue.kits)
        m_owners.push_back({kit.code, "KIT", kit.hasOe, &kit.oeMakers, 2, true});
    for (const SampleCatalogue::PumpKit& kit : m_catalogue.pumpKits)
        m_owners.push_back({kit.code, kit.kind == "KZTWP" ? "KITPUMP" : "MINIKIT", kit.hasOe, &kit.oeMakers, 2, true});

    // The merge below searches with lower_bound, which needs this order.
    std::sort(m_owners.begin(), m_owners.end(),
              [](const Owner& a, const Owner& b) { return a.zelvoCode < b.zelvoCode; });
    // Hand-made references may name a code that the catalogue lacks.
    for (const auto& entry : m_extras) {
        const auto at = std::lower_bound(m_owners.begin(), m_owners.end(), entry.first,
                                         [](const Owner& owner, const std::string& code) {
                                             return owner.zelvoCode < code;
                                         });
        // Inserting at the lower bound keeps the list sorted. A code with several hand-made
        // references is added once, since the second one finds the owner just inserted; the part
        // type comes from the first.
        if (at == m_owners.end() || at->zelvoCode != entry.first)
            m_owners.insert(at, {entry.first, entry.second->partType, false, &kNoMakers, 1, false});
    }
}

// Starts its own stream from the seed and the code, so countOf and referencesOf get the same plan
// for an owner.
CrossReferences::Plan CrossReferences::planFor(const Owner& owner) const {
    Plan plan;
    // An empty plan leaves such a code with its hand-made references only.
    if (!owner.generated) return plan;
    std::uint64_t state = Rng::derive(m_catalogue.seed ^ 0xC0DE, keyOf(owner.zelvoCode));
    const int average = m_catalogue.competitorReferencesPerCode;
    const int brands = static_cast<int>(m_catalogue.brands.size());
    // With an average of 20 the draw runs from 10 to 30. The cap matters because referencesOf
    // picks distinct brands and would run past the end of its list without it.
    plan.competitors = std::min(brands, draw(state, average / 2, average + average / 2));
    if (owner.hasOe) {
        const size_t makers = std::min(kMaxOeMakers, owner.oeMakers->size());
        // A draw below 20 out of 0 to 99 gives the maker two codes, about one in five.
        for (size_t i = 0; i < makers; ++i) plan.oeCodesPerMaker.push_back(draw(state, 0, 99) < 20 ? 2 : 1);
    }
    return plan;
}

// Must stay equal to the size of what referencesOf returns: 12 competitors, maker counts 1, 2, 1
// and 3 hand-made rows give 19 in both.
size_t CrossReferences::countOf(const Owner& owner) const {
    const Plan plan = planFor(owner);
    const size_t oe = static_cast<size_t>(std::accumulate(plan.oeCodesPerMaker.begin(), plan.oeCodesPerMaker.end(), 0));
    return static_cast<size_t>(plan.competitors) + oe + m_extras.count(owner.zelvoCode);
}

size_t CrossReferences::total() const {
    size_t sum = 0;
    for (const Owner& owner : m_owners) sum += countOf(owner);
    return sum;
}

std::vector<CrossReferences::Reference> CrossReferences::referencesOf(const Owner& owner) const {
    const Plan plan = planFor(owner);
    std::vector<Reference> references;
    // A second constant gives the texts a stream apart from the plan's. Vehicle makers' codes and
    // competitors' codes share it, in that order.
    std::uint64_t state = Rng::derive(m_catalogue.seed ^ 0x7E47, keyOf(owner.zelvoCode));

    for (size_t i = 0; i < plan.oeCodesPerMaker.size(); ++i) {
        const int maker = (*owner.oeMakers)[i];
        for (int n = 0; n < plan.oeCodesPerMaker[i]; ++n)
            references.push_back({m_catalogue.makers[static_cast<size_t>(maker)].name, oeCode(maker, state), "OE"});
    }
    // A partial shuffle picks distinct brands.
    std::vector<int> brands(m_catalogue.brands.size());
    std::iota(brands.begin(), brands.end(), 0);
    for (int i = 0; i < plan.competitors; ++i) {
        // Step i draws from position i onward and swaps the pick into place i, so earlier picks
        // cannot return. From 0 1 2 3, drawing position 2 first gives 2 1 0 3, and the next draw
        // chooses among 1 0 3.
        const int j = draw(state, i, static_cast<int>(brands.size()) - 1);
        std::swap(brands[static_cast<size_t>(i)], brands[static_cast<size_t>(j)]);
        const SampleCatalogue::Brand& brand = m_catalogue.brands[static_cast<size_t>(brands[static_cast<size_t>(i)])];
        references.push_back({brand.name, competitorCode(brand, owner, state), brand.tipo});
    }
    const auto extras = m_extras.equal_range(owner.zelvoCode);
    for (auto it = extras.first; it != extras.second; ++it)
        references.push_back({it->second->maker, it->second->code, it->second->tipo});

    std::sort(references.begin(), references.end(), [](const Reference& a, const Reference& b) {
        return a.maker != b.maker ? a.maker < b.maker : a.code < b.code;
    });
    return references;
}

std::string CrossReferences::oeCode(int maker, std::uint64_t& state) const {
    char text[40];
    const std::string& name = m_catalogue.makers[static_cast<size_t>(maker)].name;
    const char letter = static_cast<char>('A' + draw(state, 0, 25));
    // The maker's index fixes the layout, so the codes of one maker look alike. The letter is
    // drawn beforehand even for layouts that do not print it.
    switch (maker % 6) {
    case 0:
        std::snprintf(text, sizeof text, "%03d %03d %03d", draw(state, 0, 999), draw(state, 0, 999),
                      draw(state, 0, 999));
        break;
    case 1:
        std::snprintf(text, sizeof text, "%04d.%02d", draw(state, 0, 9999), draw(state, 0, 99));
        break;
    case 2:
        std::snprintf(text, sizeof text, "%05d-%05d", draw(state, 0, 99999), draw(state, 0, 99999));
        break;
    case 3:
        // Clearing bit 0x20 turns a lower-case ASCII letter into its capital: 'f' is 0x66 and
        // becomes 0x46, 'F'.
        std::snprintf(text, sizeof text, "%c%c%06d", name[0] & ~0x20, letter, draw(state, 0, 999999));
        break;
    case 4:
        std::snprintf(text, sizeof text, "%04d%04d", draw(state, 1000, 9999), draw(state, 0, 9999));
        break;
    default:
        std::snprintf(text, sizeof text, "%02d%c %03d %03d", draw(state, 10, 99), letter, draw(state, 0, 999),
                      draw(state, 0, 999));
        break;
    }
    return text;
}

std::string CrossReferences::competitorCode(const SampleCatalogue::Brand& brand, const Owner& owner,
                                            std::uint64_t& state) const {
    char text[48];
    // The brand's style picks the layout. In style 0 a belt reuses the owner's code and draws
    // nothing, while a kit gets a K: prefix AB and a draw of 42 give ABK00042. Style 1 prints six
    // digits without the prefix.
    switch (brand.style) {
    case 0:
        // Belt makers often write the belt's own dimensions into the code.
        if (owner.ownerClass == 0)
            std::snprintf(text, sizeof text, "%s %s", brand.prefix.c_str(), owner.zelvoCode.c_str());
        else
            std::snprintf(text, sizeof text, "%s%s%05d", brand.prefix.c_str(), owner.ownerClass == 2 ? "K" : "",
                          draw(state, 0, 99999));
        break;
    case 1:
        std::snprintf(text, sizeof text, "%06d", draw(state, 100000, 999999));
        break;
    default:
        std::snprintf(text, sizeof text, "%s-%d", brand.prefix.c_str(), draw(state, 1000, 99999));
        break;
    }
    return text;
}

std::uint64_t CrossReferences::keyOf(const std::string& code) {
    // FNV-1a: the references of a code must not depend on the code's position.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended into the upper bits
    // of the hash. The multiplication wraps at 64 bits, which the algorithm relies on.
    for (unsigned char c : code) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}
