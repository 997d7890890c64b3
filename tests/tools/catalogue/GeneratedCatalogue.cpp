/*
 * Builds the small catalogue on first use and shares it: the folder, the path of its data file and
 * the database opened on that file all rest on one generation per program.
 */
#include "GeneratedCatalogue.h"

#include "CatalogueDatabase.h"
#include "CatalogueWriter.h"
#include "StandardOutputs.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

const QString& GeneratedCatalogue::folder() {
    static QTemporaryDir dir;
    // The initializer runs once, so a failed generation is remembered as an empty path and not
    // tried again.
    static const QString path = [] {
        const QString target = dir.filePath(QStringLiteral("catalogue"));
        const QString error = generate(target);
        return error.isEmpty() ? target : QString();
    }();
    return path;
}

QString GeneratedCatalogue::datiPath() { return QDir(folder()).filePath(QStringLiteral("dati.prv")); }

const CatalogueDatabase& GeneratedCatalogue::database() {
    // The argument calls folder() first, so the temporary folder is constructed before db and
    // removed after it.
    static const CatalogueDatabase db(datiPath());
    return db;
}

QString GeneratedCatalogue::generate(const QString& folder, CatalogueSize size) {
    CatalogueWriter writer;
    for (std::unique_ptr<CatalogueStep>& step : StandardOutputs::create()) writer.add(std::move(step));
    return writer.run(folder, size);
}
