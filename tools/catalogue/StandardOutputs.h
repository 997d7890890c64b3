#pragma once

#include "CatalogueStep.h"

#include <memory>
#include <vector>

// The outputs of a complete catalogue folder, in the order they are written.
// A new output is one CatalogueStep class and one line in create().
class StandardOutputs {
public:
    static std::vector<std::unique_ptr<CatalogueStep>> create();
};
