#pragma once

#include "CatalogueStep.h"

#include <QByteArray>

#include <string>

class SampleCatalogue;

// "dati.prv": a 10-byte signature, then the SQLite database of the ten tables.
// The database is built in a temporary file beside the target and the result
// replaces the target in one rename.
class DatabaseStep : public CatalogueStep {
public:
    static const QByteArray& signature();
    static QString fileName() { return QStringLiteral("dati.prv"); }

    QString name() const override { return fileName(); }
    QString write(const CatalogueContext& context) override;

private:
    static void buildDatabase(const std::string& path, const SampleCatalogue& catalogue);
    static QString writeWithSignature(const QString& databasePath, const QString& targetPath);
};
