/*
 * Creates the output folder, builds one catalogue model in memory and passes it to each step in
 * turn, stopping at the first step that returns an error.
 */
#include "CatalogueWriter.h"

#include "CatalogueContext.h"
#include "SampleCatalogueBuilder.h"

#include <QDir>
#include <QElapsedTimer>

void CatalogueWriter::add(std::unique_ptr<CatalogueStep> step) { m_steps.push_back(std::move(step)); }

QString CatalogueWriter::run(const QString& outDir, CatalogueSize size) {
    QDir dir(outDir);
    if (!dir.mkpath(QStringLiteral("."))) return QStringLiteral("cannot create the folder %1").arg(outDir);

    QElapsedTimer timer;
    timer.start();
    const SampleCatalogue catalogue = SampleCatalogueBuilder(size).build();
    // restart returns the time elapsed and starts again from zero, so each report covers its own
    // stage.
    report(QStringLiteral("catalogue model"), timer.restart());

    const CatalogueContext context{dir, size, catalogue};
    for (const std::unique_ptr<CatalogueStep>& step : m_steps) {
        const QString error = step->write(context);
        // Whatever earlier steps have written stays in the folder.
        if (!error.isEmpty()) return step->name() + QStringLiteral(": ") + error;
        report(step->name(), timer.restart());
    }
    return QString();
}

void CatalogueWriter::report(const QString& stage, qint64 milliseconds) const {
    if (m_progress) m_progress(stage, milliseconds);
}
