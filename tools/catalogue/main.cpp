/*
 * Turns the command line into a catalogue folder: parsed options go to a writer loaded with the
 * standard steps, and timings are printed as it works. Exit code 2 means bad arguments, 1 a failed
 * run and 0 success.
 */
#include "CatalogueOptions.h"
#include "CatalogueWriter.h"
#include "StandardOutputs.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

// pravello-catalogue OUTDIR [--size small|full|double]: writes a complete sample catalogue folder.
int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CatalogueOptions options = CatalogueOptions::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(options.error), qPrintable(CatalogueOptions::usage()));
        return 2;
    }

    CatalogueWriter writer;
    // The temporary list lives until the loop ends, so its pointers can be moved out one by one,
    // keeping their order.
    for (std::unique_ptr<CatalogueStep>& step : StandardOutputs::create()) writer.add(std::move(step));
    // Uses the same column widths as the total line below, so the timings align.
    writer.setProgress([](const QString& stage, qint64 milliseconds) {
        std::printf("%-20s %8.2f s\n", qPrintable(stage), static_cast<double>(milliseconds) / 1000.0);
    });

    QElapsedTimer timer;
    timer.start();
    const QString error = writer.run(options.outDir, options.size);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "pravello-catalogue: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%-20s %8.2f s\n", "total", static_cast<double>(timer.elapsed()) / 1000.0);
    return 0;
}
