/*
 * Builds one Componente row at a time as 21 texts in a single reused array, with a parallel array
 * of NULL marks. A row starts from the vehicle or from blanks, then takes either a part's or a
 * kit's values, then the codes of the kits fitted with it. Two lists remember which parts and kits
 * have already appeared, so the result depends on the order of calls as well as on the arguments.
 */
#include "ApplicationRows.h"

#include <cctype>

namespace {

// Column positions, in the order of CatalogueSchema's Componente table.
enum Column {
    // These names index both m_row and m_null, so their order is the column order. The five that
    // depend on a vehicle must stay first, up to kData, because isBareColumn tests by position.
    kVeicolo,
    kFunzione,
    kNote,
    kModello,
    kData,
    kCodice,
    kTipo,
    kDimensioni,
    kTooth,
    kSize,
    kLength,
    kProfiloIS,
    kProfiloZE,
    kBarcodeIS,
    kBarcodeZE,
    kKit,
    kTZWP,
    kKZTWP,
    kOeComponente,
    kOeKit,
    kDisegno
};

}  // namespace

// The catalogue is held by reference and the seen lists are sized once, so it must outlive this
// object and gain no parts or kits meanwhile.
ApplicationRows::ApplicationRows(const SampleCatalogue& catalogue)
    : m_catalogue(catalogue), m_partSeen(catalogue.parts.size(), false), m_kitSeen(catalogue.kits.size(), false) {}

// The returned reference is to the shared row, which the next call overwrites.
const ApplicationRows::Row& ApplicationRows::rowFor(size_t vehicleIndex, const SampleCatalogue::Fitting& fitting) {
    const SampleCatalogue::Vehicle& vehicle = m_catalogue.vehicles[vehicleIndex];
    // A kit row sets no NULL marks itself and would otherwise inherit those of the part before it.
    m_null.fill(false);
    m_row[kVeicolo] = SampleCatalogue::vehicleId(vehicleIndex);
    m_row[kFunzione] = fitting.function;
    m_row[kNote] = fitting.note;
    // The applications grids show the full model name; the jump finds the vehicle by it.
    m_row[kModello] = vehicle.fullModel;
    m_row[kData] = vehicle.years;
    // A negative part index means the fitting is a kit, and kitRow must then be a valid index.
    if (fitting.part >= 0)
        fillPart(m_catalogue.parts[static_cast<size_t>(fitting.part)], static_cast<size_t>(fitting.part));
    else
        fillKitAsPart(m_catalogue.kits[static_cast<size_t>(fitting.kitRow)]);
    fillKitColumns(fitting);
    // Has to follow the fill calls above, which write this column themselves.
    if (fitting.drawingOverride != nullptr) m_row[kDisegno] = fitting.drawingOverride;
    if (fitting.codeInSmallLetters) {
        // The cast to unsigned char matters: tolower is undefined for negative char values.
        for (char& c : m_row[kCodice]) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return m_row;
}

// This also marks the part as seen, so it counts as the part's first row.
const ApplicationRows::Row& ApplicationRows::bareRowFor(size_t partIndex) {
    for (Column column : {kVeicolo, kFunzione, kNote, kModello, kData}) m_row[column].clear();
    fillPart(m_catalogue.parts[partIndex], partIndex);
    fillKitColumns(SampleCatalogue::Fitting{});
    return m_row;
}

bool ApplicationRows::isBareColumn(size_t column) { return column <= kData; }

void ApplicationRows::fillPart(const SampleCatalogue::Part& part, size_t partIndex) {
    m_row[kCodice] = part.code;
    m_row[kTipo] = SampleCatalogue::typeCode(part.type);
    m_row[kDimensioni] = part.dimensions;
    m_row[kTooth] = part.toothOrRib;
    m_row[kSize] = part.size;
    m_row[kLength] = part.length;
    m_row[kProfiloIS] = part.profileIS;
    m_row[kProfiloZE] = part.profileZE;
    m_row[kBarcodeIS] = part.barcodeIS;
    m_row[kBarcodeZE] = part.barcodeZE;
    // Read before it is set. With hasOe and mixedOeFlag both true, the first row gets "0" and
    // later ones "1"; without hasOe it stays "0".
    const bool first = !m_partSeen[partIndex];
    m_partSeen[partIndex] = true;
    m_row[kOeComponente] = flag(part.hasOe && !(part.mixedOeFlag && first));
    m_row[kDisegno] = flag(part.drawing);
    // The text stays in the row even when the mark is set, so callers must ask isNull as well.
    m_null[kTooth] = (part.nullColumns & SampleCatalogue::kNullToothOrRib) != 0;
    m_null[kSize] = (part.nullColumns & SampleCatalogue::kNullSize) != 0;
    m_null[kLength] = (part.nullColumns & SampleCatalogue::kNullLength) != 0;
    m_null[kProfiloZE] = (part.nullColumns & SampleCatalogue::kNullProfileZE) != 0;
}

void ApplicationRows::fillKitAsPart(const SampleCatalogue::Kit& kit) {
    // A kit stands in the parts list under the belt type of its family.
    m_row[kCodice] = kit.code;
    m_row[kTipo] = kit.kitType == "KZP" ? "PV" : "TB";
    // The row is reused, so these would still show the previous part's values.
    for (Column column : {kDimensioni, kTooth, kSize, kLength, kProfiloIS, kProfiloZE}) m_row[column].clear();
    m_row[kBarcodeIS] = kit.barcode;
    m_row[kBarcodeZE] = kit.barcode;
    m_row[kOeComponente] = flag(kit.hasOe);
    m_row[kDisegno] = "0";
}

// A negative index leaves its code empty. Both miniKit and pumpKit index the pumpKits list.
void ApplicationRows::fillKitColumns(const SampleCatalogue::Fitting& fitting) {
    m_row[kKit] = fitting.kit >= 0 ? m_catalogue.kits[static_cast<size_t>(fitting.kit)].code : std::string();
    m_row[kTZWP] = fitting.miniKit >= 0 ? m_catalogue.pumpKits[static_cast<size_t>(fitting.miniKit)].code
                                        : std::string();
    m_row[kKZTWP] = fitting.pumpKit >= 0 ? m_catalogue.pumpKits[static_cast<size_t>(fitting.pumpKit)].code
                                         : std::string();
    m_row[kOeKit] = kitOeFlag(fitting.kit);
}

// Follows the same first-row rule as fillPart, but counts appearances of the kit in the kKit
// column; rows made by fillKitAsPart do not mark it.
const char* ApplicationRows::kitOeFlag(int kit) {
    if (kit < 0) return "0";
    const SampleCatalogue::Kit& entry = m_catalogue.kits[static_cast<size_t>(kit)];
    const bool first = !m_kitSeen[static_cast<size_t>(kit)];
    m_kitSeen[static_cast<size_t>(kit)] = true;
    return flag(entry.hasOe && !(entry.mixedOeFlag && first));
}
