/*
 * Builds a fresh list of steps on each call and hands their ownership to the caller; the database
 * comes first and the pictures last.
 */
#include "StandardOutputs.h"

#include "DatabaseStep.h"
#include "PictureStep.h"
#include "ResourceCopyStep.h"

std::vector<std::unique_ptr<CatalogueStep>> StandardOutputs::create() {
    std::vector<std::unique_ptr<CatalogueStep>> steps;
    steps.push_back(std::make_unique<DatabaseStep>());
    steps.push_back(ResourceCopyStep::helpDocuments());
    steps.push_back(ResourceCopyStep::languageFiles());
    steps.push_back(ResourceCopyStep::layoutFile());
    steps.push_back(std::make_unique<PictureStep>());
    return steps;
}
