// The vehicle screens' parts grid filled by CScreenHelper::FillResultsGrid from the full catalogue:
// the two-stage form (vehicle id, then the twelve values of every part fitted to it) for the
// vehicle with the most fitted rows, as the screen runs it; then one repaint of the visible page.
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE ("dati.prv" there: 10 bytes, then
// the SQLite database), made with `pravello-catalogue DIR --size full`.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "BenchApplication.h"
#include "BenchGrid.h"
#include "BenchMain.h"
#include "BenchRun.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"

namespace {

const QRect kPartsGridRect(10, 362, 830, 153);

const QString kPartsQuery = QStringLiteral(
    "SELECT [Funzione], [Note], [Codice Zelvo], [Dimensioni Zelvo], ProfiloZE, BarcodeZE, [Kit], TZWP, KZTWP, "
    "[Esiste OE Componente], [Esiste OE Kit], Disegno FROM Componente WHERE Veicolo = '");

// A run in a folder of its own (HOME with the data source, the system folder with the working
// copy), the screen with its parts grid and its helper.
class Run {
public:
    Run() {
        if (!m_benchRun.MakeWorkingCopy()) std::exit(1);
        m_window.resize(850, 605);
        m_grid.Create(kPartsGridRect, &m_window, 1013);
        m_grid.SetImageList(BenchGrid::Icons());
        m_grid.SetListMode(true);
        m_grid.SetGridLines(platform::GridLines::Horizontal);
        m_grid.SetFocusFrame(false);
        m_grid.SetSingleRowSelection(true);
        m_helper = std::make_unique<CScreenHelper>(&m_window, /*bNoBar=*/true, /*bOpenDb=*/true,
                                                   /*bArrowOnPrintHome=*/false);
        m_vehicle = m_helper->QueryValue("SELECT Veicolo FROM Componente GROUP BY Veicolo ORDER BY COUNT(*) DESC",
                                         /*bFilter=*/false);
        m_window.show();
        QApplication::processEvents();
    }

    std::optional<std::vector<unsigned char>> Fill() {
        return m_helper->FillResultsGrid("SELECT ID FROM Veicolo WHERE ID = '" + m_vehicle + "'", &m_grid,
                                         /*nColWidth=*/116, /*nExtra=*/2, /*nIconWidth=*/35, kPartsQuery,
                                         /*nFlagFields=*/2, /*bIconColumn=*/true, /*nExtraFlags=*/1, /*bFilter=*/false);
    }

    CGridCtrl& Grid() { return m_grid; }

private:
    BenchRun m_benchRun;
    CAppContext m_app;
    platform::Dialog m_window;
    CGridCtrl m_grid;
    std::unique_ptr<CScreenHelper> m_helper;
    QString m_vehicle;
};

// Made on first use and ended before the application, whose widgets it holds.
std::unique_ptr<Run> g_run;

Run& TheRun() {
    if (!g_run) g_run = std::make_unique<Run>();
    return *g_run;
}

void BM_FillPartsGridFromCatalogue(benchmark::State& state) {
    Run& run = TheRun();
    for (auto _ : state) {
        const auto flags = run.Fill();
        benchmark::DoNotOptimize(flags);
    }
    state.counters["rows"] = run.Grid().RowCount();
    state.counters["columns"] = run.Grid().ColumnCount();
}
BENCHMARK(BM_FillPartsGridFromCatalogue)->Unit(benchmark::kMillisecond);

void BM_RepaintVisiblePage(benchmark::State& state) {
    Run& run = TheRun();
    run.Fill();
    QApplication::processEvents();
    run.Grid().SetFocusCell(3, 2);
    BenchGrid::TimeRepaint(state, run.Grid().viewport());
}
BENCHMARK(BM_RepaintVisiblePage)->Unit(benchmark::kMillisecond);

}  // namespace

int BenchProgram(BenchApplication& application) {
    const int result = application.RunBenchmarks();
    g_run.reset();
    return result;
}
