// The vehicle screens' parts grid filled by CScreenHelper::FillResultsGrid from the full catalogue:
// the two-stage form (vehicle id, then the twelve values of every part fitted to it) for the
// vehicle with the most fitted rows, as the screen runs it; then one repaint of the visible page.
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE ("dati.prv" there: 10 bytes, then
// the SQLite database), made with `pravello-catalogue DIR --size full`.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cart/CGridCtrl.h"
#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"
#include "platform/grid/ImageList.h"

namespace {

const int kHeaderBytes = 10;
const QRect kPartsGridRect(10, 362, 830, 153);

const QString kPartsQuery = QStringLiteral(
    "SELECT [Funzione], [Note], [Codice Zelvo], [Dimensioni Zelvo], ProfiloZE, BarcodeZE, [Kit], TZWP, KZTWP, "
    "[Esiste OE Componente], [Esiste OE Kit], Disegno FROM Componente WHERE Veicolo = '");

bool CopyWithoutHeader(const QString& source, const QString& target) {
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || in.size() < kHeaderBytes || !out.open(QIODevice::WriteOnly)) return false;
    in.seek(kHeaderBytes);
    while (!in.atEnd()) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty() || out.write(piece) != piece.size()) return false;
    }
    return true;
}

platform::ImageList Icons() {
    QImage strip(6 * 33, 19, QImage::Format_RGB32);
    strip.fill(Qt::white);
    for (int i = 0; i < 6; ++i)
        for (int y = 3; y < 16; ++y)
            for (int x = 8; x < 25; ++x) strip.setPixel(i * 33 + x, y, qRgb(40 * i, 80, 160));
    return platform::ImageList::FromStrip(strip, 33, 0xFFFFFF);
}

// A run in a folder of its own: HOME (the data source), the system folder with the working copy,
// the screen with its parts grid and its helper.
class Run {
public:
    Run() {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("PRAVELLO_SYSTEM_DIR", QFile::encodeName(m_home.path()));
        const QString catalogue = qEnvironmentVariable("PRAVELLO_BENCH_CATALOGUE");
        if (catalogue.isEmpty() ||
            !CopyWithoutHeader(catalogue + QStringLiteral("/dati.prv"), m_app.GetDatabaseCopyPath())) {
            std::fprintf(stderr, "PRAVELLO_BENCH_CATALOGUE must name a full catalogue folder\n");
            std::exit(1);
        }
        m_window.resize(850, 605);
        m_grid.Create(kPartsGridRect, &m_window, 1013);
        m_grid.SetImageList(Icons());
        m_grid.SetListMode(true);
        m_grid.SetGridLines(platform::GridLines::Horizontal);
        m_grid.SetFocusFrame(false);
        m_grid.SetSingleRowSelection(true);
        m_helper = std::make_unique<CScreenHelper>(&m_window, true, true, false);
        m_vehicle = m_helper->QueryValue(
            "SELECT Veicolo FROM Componente GROUP BY Veicolo ORDER BY COUNT(*) DESC", false);
        m_window.show();
        QApplication::processEvents();
    }

    std::optional<std::vector<unsigned char>> Fill() {
        return m_helper->FillResultsGrid("SELECT ID FROM Veicolo WHERE ID = '" + m_vehicle + "'", &m_grid, 116, 2, 35,
                                         kPartsQuery, 2, true, 1, false);
    }

    CGridCtrl& Grid() { return m_grid; }

private:
    QTemporaryDir m_home;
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
    QWidget* viewport = run.Grid().viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        viewport->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["viewport_w"] = viewport->width();
    state.counters["viewport_h"] = viewport->height();
}
BENCHMARK(BM_RepaintVisiblePage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_run.reset();
    return 0;
}
