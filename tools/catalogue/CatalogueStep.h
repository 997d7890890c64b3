#pragma once

#include <QString>

struct CatalogueContext;

// One output of the catalogue folder ("dati.prv", "config.ini", the help
// documents, the pictures, the language files). A step writes its files into
// the context's folder and must give the same bytes for the same catalogue.
class CatalogueStep {
public:
    virtual ~CatalogueStep() = default;

    // A short name for progress lines and error messages.
    virtual QString name() const = 0;
    // Writes the output; returns an empty string on success, else what went wrong.
    virtual QString write(const CatalogueContext& context) = 0;
};
