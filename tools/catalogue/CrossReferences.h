#pragma once

#include "SampleCatalogue.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The rows of [Corrispondenza Tutta]: for every code of the maker, the codes of
// the vehicle makers (original equipment, Tipo 'OE') and of competitors (Tipo
// 'AM' or NULL) that stand for it. They are computed code by code when written,
// since the full catalogue holds over a million of them.
class CrossReferences {
public:
    struct Reference {
        std::string maker;
        std::string code;
        const char* tipo = nullptr;  // nullptr = NULL
    };
    struct Owner {
        std::string zelvoCode;
        std::string partType;  // [Tipo Componente]
        bool hasOe = false;
        const std::vector<int>* oeMakers = nullptr;
        int ownerClass = 0;     // 0 belt, 1 component, 2 kit of any kind: shapes the competitor codes
        bool generated = true;  // false for a code that only hand-made references name
    };

    explicit CrossReferences(const SampleCatalogue& catalogue);

    // Every code that has references, sorted by code.
    const std::vector<Owner>& owners() const { return m_owners; }
    // The references of one code, sorted by maker and code.
    std::vector<Reference> referencesOf(const Owner& owner) const;
    size_t countOf(const Owner& owner) const;
    size_t total() const;

private:
    struct Plan {
        int competitors = 0;
        std::vector<int> oeCodesPerMaker;
    };

    Plan planFor(const Owner& owner) const;
    std::string oeCode(int maker, std::uint64_t& state) const;
    std::string competitorCode(const SampleCatalogue::Brand& brand, const Owner& owner, std::uint64_t& state) const;
    static std::uint64_t keyOf(const std::string& code);
    void addOwners();

    const SampleCatalogue& m_catalogue;
    std::vector<Owner> m_owners;
    std::multimap<std::string, const SampleCatalogue::ExtraReference*> m_extras;
};
