#pragma once

#include "CatalogueSize.h"
#include "SampleCatalogue.h"

#include <QDir>

// What every output step gets: the folder to fill and the catalogue to describe.
struct CatalogueContext {
    QDir outDir;
    CatalogueSize size = CatalogueSize::Small;
    const SampleCatalogue& catalogue;
};
