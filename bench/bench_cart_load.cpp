// Opening the cart window on a long cart file, timed from the open-cart command to the window
// painted with its grid filled, and closing it again (which writes the file back): a cart of
// 1,000 lines and one of 100,000 lines. The figure to
// compare is the time per line, which must stay about the same for both (loading is linear).
// Beside each, in the same run, the limit: reading and decoding the same file alone.
//
// The window's helper connects to the full catalogue (PRAVELLO_BENCH_CATALOGUE, made by
// "pravello-catalogue DIR --size full"); the cart file and the layout file lie in a folder of
// the benchmark's own, which is the current folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchRun.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartFile.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"
#include "platform/testing/RecordingMessageBoxes.h"

namespace {

const int kEnglish = 9;

struct Setup {
    BenchRun run;
    QTemporaryDir folder;
    std::unique_ptr<CAppContext> app;
    std::unique_ptr<platform::RecordingMessageBoxes> boxes;
};

Setup* g_setup = nullptr;

bool Prepare(Setup& setup) {
    if (!setup.run.MakeWorkingCopy()) return false;
    QFile::remove(setup.folder.filePath(QStringLiteral("config.ini")));
    if (!QFile::copy(BenchRun::CatalogueFolder() + QStringLiteral("/config.ini"),
                     setup.folder.filePath(QStringLiteral("config.ini")))) {
        std::fprintf(stderr, "the full catalogue has no config.ini\n");
        return false;
    }
    QDir::setCurrent(setup.folder.path());
    setup.app = std::make_unique<CAppContext>();
    setup.app->m_languageManager.SetLanguage(kEnglish);
    setup.boxes = std::make_unique<platform::RecordingMessageBoxes>();
    CScreenHelper::SetFatalErrorHandler(
        [](const QString& message) { std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData()); });
    return true;
}

void WriteCart(int lines) {
    QFile file(QString::fromLatin1(CCartFile::kFileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(BenchRun::CartFile(lines));
}

void ReportPerLine(benchmark::State& state, int lines, qint64 totalNs) {
    state.counters["lines"] = lines;
    const double iterations = std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["ms_per_line"] = static_cast<double>(totalNs) / 1e6 / iterations / lines;
}

void BM_OpenCartWindow(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    WriteCart(lines);
    platform::Dialog screen;
    screen.show();
    int rows = 0;
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CCarrelloDlg cart;
        cart.CreateModeless(&screen);
        cart.show();
        cart.repaint();
        rows = cart.GetGrid()->RowCount();
        totalNs += timer.nsecsElapsed();
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (rows != lines) state.SkipWithError("the cart window did not show every line");
    if (!g_setup->boxes->Boxes().empty()) state.SkipWithError("the cart window showed a message");
    ReportPerLine(state, lines, totalNs);
    state.SetLabel("open cart to painted window");
}

// Closing the window over the same cart: the lines written back to the file and the window
// gone, timed from the close command until the screen under it is painted again.
void BM_CloseCartWindow(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    WriteCart(lines);
    platform::Dialog screen;
    screen.show();
    qint64 totalNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cart = std::make_unique<CCarrelloDlg>();
        cart->CreateModeless(&screen);
        cart->show();
        cart->repaint();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        cart->OnClose();
        cart.reset();
        screen.repaint();
        totalNs += timer.nsecsElapsed();
    }
    if (CCartFile::Load(QString::fromLatin1(CCartFile::kFileName)).items.size() != static_cast<size_t>(lines))
        state.SkipWithError("the cart file did not keep every line");
    ReportPerLine(state, lines, totalNs);
    state.SetLabel("close cart to the screen under it painted");
}

void BM_ReadCartFileAlone(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    WriteCart(lines);
    size_t items = 0;
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const CCartFile::LoadResult cart = CCartFile::Load(QString::fromLatin1(CCartFile::kFileName));
        items = cart.items.size();
        benchmark::DoNotOptimize(items);
        totalNs += timer.nsecsElapsed();
    }
    if (items != static_cast<size_t>(lines)) state.SkipWithError("the cart file did not read whole");
    ReportPerLine(state, lines, totalNs);
    state.SetLabel("limit: the file read and decoded");
}

BENCHMARK(BM_OpenCartWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CloseCartWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReadCartFileAlone)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int BenchProgram(BenchApplication& application) {
    Setup setup;
    if (!Prepare(setup)) return 1;
    g_setup = &setup;
    return application.RunBenchmarks();
}
