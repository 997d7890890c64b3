// The peak memory of a whole session on the full catalogue (the folder in PRAVELLO_BENCH_CATALOGUE),
// the user's steps in one run of the program's code: the cars screen with the largest maker
// (Vellani), the trucks screen with the vehicle of 5,000 parts and its parts printed to PDF, then
// the cart window over a cart file of 100,000 lines, opened and closed (which writes it back).
// Reported: the peak resident memory (VmHWM) after each step; the target is under 150 MB for the
// whole session.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchScreenRun.h"
#include "app/CPravelloApp.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartFile.h"
#include "framework/CGridCtrl.h"
#include "platform/ComboBox.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"

namespace {

const int kEnglish = 9;
const double kPeakTargetMb = 150.0;
const int kCartLines = 100000;

void ChooseMaker(CVehicleSearchDlg& screen, const QString& maker) {
    platform::ComboBox* list = screen.GetMakerList();
    const int index = list->FindStringExact(-1, maker);
    list->SetCurSel(index);
    emit list->activated(index);
    BenchApplication::PaintPending();
}

bool CarsScreen() {
    const auto screen = BenchScreenRun::ShownScreen<CRicercaAutomobiliDlg>();
    ChooseMaker(*screen, QStringLiteral("Vellani"));
    return screen->GetVehicleGrid()->RowCount() > 0;
}

// The truck of 5,000 parts: its row pressed in the vehicle grid, then the parts printed.
bool TrucksScreenAndPrint(const QString& pdf, platform::RecordingMessageBoxes& boxes) {
    const auto screen = BenchScreenRun::ShownScreen<CRicercaCamionDlg>();
    ChooseMaker(*screen, QStringLiteral("Hallenberg"));
    const CGridCtrl& vehicles = *screen->GetVehicleGrid();
    int row = -1;
    for (int r = 0; r < vehicles.RowCount() && row < 0; ++r)
        if (vehicles.GetItemText(r, 0) == QLatin1String("HLX 40.640 Service Chassis") &&
            vehicles.GetItemText(r, 1) == QLatin1String("16.0 D (HL1609)"))
            row = r;
    if (row < 0) return false;
    screen->OnVehicleGridClick(row, 0);
    BenchApplication::PaintPending();
    const platform::PdfPrinters printers(pdf);
    // Not the vehicle grid, the parts grid.
    boxes.QueueAnswers({false, true});
    screen->OnPrint();
    return screen->GetPartsGrid()->RowCount() >= 5000 && QFile(pdf).size() > 0;
}

void WriteCart(const QString& path, int lines) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(BenchRun::CartFile(lines));
}

// The cart file lies in a folder of the session's own, the current folder while the window is open,
// with a copy of the catalogue's layout file.
bool CartWindow(const QString& folder) {
    const QString previous = QDir::currentPath();
    // The window places its buttons from the catalogue's layout file.
    QFile::copy(previous + QStringLiteral("/config.ini"), folder + QStringLiteral("/config.ini"));
    QDir::setCurrent(folder);
    WriteCart(QString::fromLatin1(CCartFile::kFileName), kCartLines);
    bool shown = false;
    {
        CCarrelloDlg cart;
        cart.CreateModeless(nullptr);
        cart.show();
        BenchApplication::PaintPending();
        shown = cart.GetGrid()->RowCount() == kCartLines;
        cart.OnClose();
        BenchApplication::PaintPending();
    }
    QDir::setCurrent(previous);
    return shown;
}

void BM_SessionPeakMemory(benchmark::State& state) {
    QTemporaryDir folder;
    platform::RecordingMessageBoxes boxes;
    for (auto _ : state) {
        if (!CarsScreen()) state.SkipWithError("the cars screen showed no vehicles of Vellani");
        state.counters["after_cars_MB"] = BenchRun::PeakMb();
        if (!TrucksScreenAndPrint(folder.filePath(QStringLiteral("parts.pdf")), boxes))
            state.SkipWithError("the vehicle of 5,000 parts was not shown and printed");
        state.counters["after_print_MB"] = BenchRun::PeakMb();
        if (!CartWindow(folder.path())) state.SkipWithError("the cart window did not show every line");
        state.counters["after_cart_MB"] = BenchRun::PeakMb();
    }
    for (const platform::RecordingMessageBoxes::Box& box : boxes.Boxes())
        if (box.kind == platform::RecordingMessageBoxes::Kind::Inform)
            state.SkipWithError("the session showed a message");
    state.counters["peak_MB"] = BenchRun::PeakMb();
    state.counters["peak_target_MB"] = kPeakTargetMb;
    state.SetLabel("cars, Vellani, the 5,000-part truck printed, a 100,000-line cart");
}

BENCHMARK(BM_SessionPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int BenchProgram(BenchApplication& application) {
    BenchScreenRun run;
    if (!run.Prepare(kEnglish, [] { return std::make_unique<CPravelloApp>(); })) return 1;
    return application.RunBenchmarks();
}
