#pragma once

#include "CatalogueStep.h"

#include <QString>

#include <functional>
#include <memory>

// Copies the files of a folder (normally a folder of the program's Qt resources)
// into the catalogue folder under names of the catalogue's own. A missing folder
// copies nothing: the generator also builds before those resources exist.
class ResourceCopyStep : public CatalogueStep {
public:
    // The target path relative to the catalogue folder, or an empty string to skip the file.
    using TargetName = std::function<QString(const QString& fileName)>;

    ResourceCopyStep(QString name, QString sourceDir, TargetName targetName);

    // ":/help/*.rtf" into "Help/".
    static std::unique_ptr<ResourceCopyStep> helpDocuments(const QString& sourceDir = QStringLiteral(":/help"));
    // ":/layout/config.ini" into the catalogue's own folder, byte for byte.
    static std::unique_ptr<ResourceCopyStep> layoutFile(const QString& sourceDir = QStringLiteral(":/layout"));
    // ":/strings/languageXX.txt" to "languageXX.lng".
    static std::unique_ptr<ResourceCopyStep> languageFiles(const QString& sourceDir = QStringLiteral(":/strings"));

    QString name() const override { return m_name; }
    QString write(const CatalogueContext& context) override;

private:
    static QString copyFile(const QString& from, const QString& to);

    QString m_name;
    QString m_sourceDir;
    TargetName m_targetName;
};
