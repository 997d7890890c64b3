#pragma once

#include "CatalogueSize.h"

#include <QString>

class CatalogueDatabase;

// The small catalogue, generated once per test program into a temporary folder.
class GeneratedCatalogue {
public:
    static const QString& folder();
    static QString datiPath();
    static const CatalogueDatabase& database();

    // Generates a catalogue of the standard outputs into `folder`; returns the error text.
    static QString generate(const QString& folder, CatalogueSize size = CatalogueSize::Small);
};
