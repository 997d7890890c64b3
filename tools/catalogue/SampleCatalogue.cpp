#include "SampleCatalogue.h"

const char* SampleCatalogue::typeCode(PartType type) {
    switch (type) {
    case PartType::TB:
        return "TB";
    case PartType::PV:
        return "PV";
    case PartType::RE:
        return "RE";
    case PartType::CO:
        return "CO";
    }
    return "CO";
}

std::string SampleCatalogue::vehicleId(size_t vehicleIndex) {
    // Ids of one width: as texts they sort like numbers, so an index over the
    // vehicle column keeps the rows of a part in the order they were written.
    return std::to_string(100001 + vehicleIndex);
}

size_t SampleCatalogue::applicationRowCount() const {
    size_t rows = 0;
    for (const Vehicle& vehicle : vehicles) rows += families[static_cast<size_t>(vehicle.family)].fittings.size();
    return rows;
}
