// Opening every window and screen of the program, on the full catalogue (the folder in
// PRAVELLO_BENCH_CATALOGUE), timed from the start of the opening to the window painted: built,
// initialised, shown and its first paint done. The benchmarks run in the order a user meets the
// windows (language screen, main menu, a vehicle screen, its detail windows, the screens by code
// and by dimension, ...), and each one
// reports in first_ms the first opening of its window in this run, before anything of it was
// made, beside the time of every later opening. The target is under 50 ms for each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchScreenRun.h"
#include "app/CMainMenuDlg.h"
#include "app/CPravelloApp.h"
#include "app/CSelezioneLinguaDlg.h"
#include "cart/CCarrelloDlg.h"
#include "details/CComponentiKitDlg.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "framework/CBackgroundDlg.h"
#include "framework/CHelpDlg.h"
#include "framework/CLegendaDlg.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/kits/CRicercaKitPumpPerCodifica.h"
#include "search/kits/CRicercaMiniKitPerCodifica.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"
#include "search/vehicle/CRicercaAutobusDlg.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CRicercaScooterDlg.h"
#include "search/vehicle/CRicercaTrattoriDlg.h"
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"

namespace {

const int kEnglish = 9;
const double kTargetMs = 50.0;

// Codes of the catalogue that the detail windows show: the part with the most cross references
// and a vehicle it is fitted to, a part with a drawing, a kit with components.
struct Codes {
    QString part;
    QString vehicle;
    QString drawing;
    QString kit;
};

Codes g_codes;

Codes FindCodes(const BenchScreenRun& run) {
    const BenchSqlite& db = run.Sqlite();
    Codes codes;
    codes.part = run.MostCrossReferencedPart();
    codes.vehicle = db.Value(
        QStringLiteral("SELECT Veicolo FROM Componente WHERE [Codice Zelvo] = '%1' LIMIT 1").arg(codes.part));
    codes.drawing = db.Value(QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE Disegno <> '0' LIMIT 1"));
    codes.kit = db.Value(QStringLiteral("SELECT CodiceKit FROM ComponenteKitDettaglio LIMIT 1"));
    return codes;
}

using Opener = std::function<std::unique_ptr<platform::Dialog>()>;

template <class Window>
std::unique_ptr<platform::Dialog> Shown(std::unique_ptr<Window> window) {
    window->CreateModeless(nullptr);
    window->show();
    return window;
}

template <class Window>
Opener Plain() {
    return [] { return Shown(std::make_unique<Window>()); };
}

// A screen by code opens in the mode the main menu's button gives it: by code, its longest lists.
template <class Screen>
Opener ByCode() {
    return [] {
        auto screen = std::make_unique<Screen>();
        screen->SetSearchMode(QStringLiteral("codice"));
        return Shown(std::move(screen));
    };
}

// One opening as the user waits for it; the window is closed and destroyed untimed.
double OpenOnce(const Opener& open) {
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<platform::Dialog> window = open();
    BenchApplication::PaintPending();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    window.reset();
    BenchApplication::PaintPending();
    return ms;
}

void BM_Open(benchmark::State& state, const Opener& open) {
    // The first opening of the run happens once, however often the benchmark is entered.
    static std::map<const Opener*, double> first;
    if (!first.contains(&open)) first[&open] = OpenOnce(open);
    for (auto _ : state) state.SetIterationTime(OpenOnce(open) / 1000.0);
    state.counters["first_ms"] = first[&open];
    state.counters["target_ms"] = kTargetMs;
}

void Register(const char* name, Opener open) {
    static std::vector<std::unique_ptr<Opener>> openers;
    openers.push_back(std::make_unique<Opener>(std::move(open)));
    const Opener* opener = openers.back().get();
    benchmark::RegisterBenchmark(name, [opener](benchmark::State& state) { BM_Open(state, *opener); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
}

void RegisterWindows() {
    Register("open/backdrop", [] {
        auto window = std::make_unique<CBackgroundDlg>();
        window->Create();
        window->show();
        return std::unique_ptr<platform::Dialog>(std::move(window));
    });
    Register("open/language screen", Plain<CSelezioneLinguaDlg>());
    Register("open/main menu", Plain<CMainMenuDlg>());
    Register("open/cars screen", Plain<CRicercaAutomobiliDlg>());
    Register("open/cross-reference window", [] {
        auto window = std::make_unique<CCorrispondenzeDlg>();
        window->SetPartCode(g_codes.part);
        window->SetVehicle(g_codes.vehicle);
        window->Create(nullptr);
        window->show();
        return std::unique_ptr<platform::Dialog>(std::move(window));
    });
    Register("open/drawing window", [] {
        auto window = std::make_unique<CDisegnoDlg>();
        window->SetCodes(g_codes.drawing, QStringLiteral("0"));
        window->Create(nullptr);
        window->show();
        return std::unique_ptr<platform::Dialog>(std::move(window));
    });
    Register("open/kit component window", [] {
        auto window = std::make_unique<CComponentiKitDlg>();
        window->SetKitCode(g_codes.kit);
        window->SetComponentNo(QStringLiteral("0"));
        return Shown(std::move(window));
    });
    Register("open/cart window", Plain<CCarrelloDlg>());
    Register("open/legend window", Plain<CLegendaDlg>());
    Register("open/help window", Plain<CHelpDlg>());
    Register("open/light commercial screen", Plain<CRicercaVeicoliCommercialiDlg>());
    Register("open/trucks screen", Plain<CRicercaCamionDlg>());
    Register("open/buses screen", Plain<CRicercaAutobusDlg>());
    Register("open/tractors screen", Plain<CRicercaTrattoriDlg>());
    Register("open/scooters screen", Plain<CRicercaScooterDlg>());
    Register("open/belts-by-code screen", ByCode<CRicercaCinghiePerCodifica>());
    Register("open/components-by-code screen", ByCode<CRicercaComponentiPerCodifica>());
    Register("open/kit screen", ByCode<CRicercaKitPerCodifica>());
    Register("open/kit-with-pump screen", ByCode<CRicercaKitPumpPerCodifica>());
    Register("open/mini-kit screen", ByCode<CRicercaMiniKitPerCodifica>());
    Register("open/belts-by-dimension screen", Plain<CRicercaCinghiePerDimensione>());
}

}  // namespace

int BenchProgram(BenchApplication& application) {
    BenchScreenRun run;
    // The main menu and the screens reach the run's whole application.
    if (!run.Prepare(kEnglish, [] { return std::make_unique<CPravelloApp>(); })) return 1;
    g_codes = FindCodes(run);
    RegisterWindows();
    return application.RunBenchmarks();
}
