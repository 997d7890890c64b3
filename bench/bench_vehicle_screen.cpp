// The two actions of a vehicle screen that read the most, on the full catalogue, timed from the
// user's action to both grids filled:
//  - choosing the maker with the most vehicle rows (Vellani on the cars screen), which refills
//    and sorts the vehicle grid and empties the parts grid;
//  - choosing the vehicle row with the most parts (the truck with 5,000 part rows), which finds
//    the vehicle and fills the 13-column parts grid with its icons, flags and underlined kit codes.
// The target is under 50 ms each.
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE, made by
// "pravello-catalogue DIR --size full". The screens run in that folder; the working copy of its
// database and the user's ODBC files go to a temporary folder.
#include <benchmark/benchmark.h>

#include <QString>
#include <memory>

#include "BenchApplication.h"
#include "BenchScreenRun.h"
#include "framework/CGridCtrl.h"
#include "platform/ComboBox.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"

namespace {

const int kEnglish = 9;
const double kTargetMs = 50.0;

// The user picks the maker in the list: the list reports the choice and the screen handles it.
void ChooseMaker(CVehicleSearchDlg& screen, const QString& maker) {
    platform::ComboBox* list = screen.GetMakerList();
    const int index = list->FindStringExact(-1, maker);
    list->SetCurSel(index);
    emit list->activated(index);
}

int RowOf(const CGridCtrl& grid, const QString& model, const QString& engine, const QString& year) {
    for (int row = 0; row < grid.RowCount(); ++row)
        if (grid.GetItemText(row, 0) == model && grid.GetItemText(row, 1) == engine && grid.GetItemText(row, 2) == year)
            return row;
    return -1;
}

void ReportTarget(benchmark::State& state, const char* what) {
    state.counters["target_ms"] = kTargetMs;
    state.SetLabel(what);
}

void BM_ChooseMakerWithMostVehicles(benchmark::State& state) {
    CRicercaAutomobiliDlg screen;
    screen.CreateModeless(nullptr);
    for (auto _ : state) {
        ChooseMaker(screen, QStringLiteral("Vellani"));
        benchmark::DoNotOptimize(screen.GetVehicleGrid()->RowCount());
    }
    state.counters["vehicle_rows"] = screen.GetVehicleGrid()->RowCount();
    ReportTarget(state, "cars screen, maker Vellani");
}

void BM_ChooseVehicleWithMostParts(benchmark::State& state) {
    CRicercaCamionDlg screen;
    screen.CreateModeless(nullptr);
    ChooseMaker(screen, QStringLiteral("Hallenberg"));
    const int row = RowOf(*screen.GetVehicleGrid(), QStringLiteral("HLX 40.640 Service Chassis"),
                          QStringLiteral("16.0 D (HL1609)"), QStringLiteral("01/2015 -"));
    if (row < 0) {
        state.SkipWithError("the vehicle with the most parts is not in the catalogue");
        return;
    }
    for (auto _ : state) {
        // What the vehicle grid's notification runs for a press on the row.
        screen.OnVehicleGridClick(row, 0);
        benchmark::DoNotOptimize(screen.GetPartsGrid()->RowCount());
    }
    state.counters["part_rows"] = screen.GetPartsGrid()->RowCount();
    ReportTarget(state, "trucks screen, vehicle 112001");
}

BENCHMARK(BM_ChooseMakerWithMostVehicles)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChooseVehicleWithMostParts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    BenchApplication application(argc, argv);
    Q_INIT_RESOURCE(pravello_bitmaps);
    BenchScreenRun run;
    if (!run.Prepare(kEnglish)) return 1;
    return application.RunBenchmarks();
}
