#pragma once

#include "SampleCatalogue.h"

#include <array>
#include <string>
#include <vector>

// The rows of table Componente: one per vehicle and fitted part, in vehicle order.
// Flags are "0" or "1"; a kit row carries the kit's code as the part code.
class ApplicationRows {
public:
    static constexpr size_t kColumns = 21;
    using Row = std::array<std::string, kColumns>;

    explicit ApplicationRows(const SampleCatalogue& catalogue);

    // The row of one fitting of a vehicle. Rows must be asked for in table order:
    // the first row of a part with a mixed flag differs from the later ones.
    const Row& rowFor(size_t vehicleIndex, const SampleCatalogue::Fitting& fitting);
    // Whether a column of the last row is NULL rather than its text.
    bool isNull(size_t column) const { return m_null[column]; }
    // The one row of a part listed without any vehicle; its NULL columns are empty here, the
    // writer binds them as NULL when the part asks for it.
    const Row& bareRowFor(size_t partIndex);
    static bool isBareColumn(size_t column);

private:
    void fillPart(const SampleCatalogue::Part& part, size_t partIndex);
    void fillKitAsPart(const SampleCatalogue::Kit& kit);
    void fillKitColumns(const SampleCatalogue::Fitting& fitting);
    const char* kitOeFlag(int kit);
    static const char* flag(bool on) { return on ? "1" : "0"; }

    const SampleCatalogue& m_catalogue;
    Row m_row;
    std::array<bool, kColumns> m_null{};
    std::vector<bool> m_partSeen;
    std::vector<bool> m_kitSeen;
};
