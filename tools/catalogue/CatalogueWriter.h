#pragma once

#include "CatalogueSize.h"
#include "CatalogueStep.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Builds the sample catalogue of a size and runs the output steps over it, in the
// order they were added, into one folder.
class CatalogueWriter {
public:
    // Told after each stage: its name and how long it took.
    using Progress = std::function<void(const QString& stage, qint64 milliseconds)>;

    void add(std::unique_ptr<CatalogueStep> step);
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Returns an empty string on success, else the failing step's name and message.
    QString run(const QString& outDir, CatalogueSize size);

private:
    void report(const QString& stage, qint64 milliseconds) const;

    std::vector<std::unique_ptr<CatalogueStep>> m_steps;
    Progress m_progress;
};
