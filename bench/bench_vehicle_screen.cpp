// The user actions of a vehicle screen that read the most, timed from the event to the painted
// screen (the handler, then the events it posted and the repaint of what it changed), each beside
// its limit in the same run: the same SQL, built by the program's own query builders, on the same
// working copy through the SQLite C API.
//  - choosing the maker with the most vehicle rows (Vellani on the cars screen): the DISTINCT of
//    its model, engine and year rows fills and sorts the vehicle grid;
//  - choosing the vehicle row with the most parts (the truck with 5,000 part rows): the
//    vehicle-id query with maker, type and ORDER BY ID, then the 13-column parts grid;
//  - the cross references of the part with the most of them, for a vehicle it is fitted to, and
//    of a kit, in the open cross-reference window.
// The target is under 50 ms each, growing no faster than the rows on a larger catalogue.
//
// The catalogue is the folder in PRAVELLO_BENCH_CATALOGUE ("pravello-catalogue DIR --size full",
// or --size double to see the growth); the working copy is made by the program's start-up code.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <cstdio>
#include <functional>
#include <memory>

#include "BenchApplication.h"
#include "BenchRun.h"
#include "BenchSqlite.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CCrossReferenceQuery.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CVehicleQueries.h"

namespace {

const int kEnglish = 9;
const double kTargetMs = 50.0;

using Row = CVehicleQueries::VehicleRow;

const Row kLargestVehicle{"Hallenberg", "C", "HLX 40.640 Service Chassis", "16.0 D (HL1609)", "01/2015 -"};

struct Setup {
    BenchRun run;
    std::unique_ptr<CAppContext> app;
    std::unique_ptr<BenchSqlite> sqlite;
    QString part;
    QString vehicle;
    QString kit;
};

Setup* g_setup = nullptr;

QString First(const std::vector<QStringList>& rows) { return rows.empty() ? QString() : rows.front().value(0); }

// The run as the start-up leaves it: the catalogue as current folder, its working copy in the
// system folder, English as the language.
bool Prepare(Setup& setup) {
    if (!setup.run.MakeWorkingCopy()) return false;
    QDir::setCurrent(BenchRun::CatalogueFolder());
    setup.app = std::make_unique<CAppContext>();
    setup.app->m_languageManager.SetLanguage(kEnglish);
    CScreenHelper::SetFatalErrorHandler(
        [](const QString& message) { std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData()); });
    setup.sqlite = std::make_unique<BenchSqlite>(setup.run.WorkingCopy());
    const BenchSqlite& db = *setup.sqlite;
    setup.part = First(
        db.Rows(QStringLiteral("SELECT [Codice Zelvo] FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' "
                               "GROUP BY [Codice Zelvo] ORDER BY COUNT(*) DESC LIMIT 1")));
    setup.vehicle = First(
        db.Rows(QStringLiteral("SELECT MIN(Veicolo) FROM Componente WHERE [Codice Zelvo] = '%1'").arg(setup.part)));
    setup.kit = First(
        db.Rows(QStringLiteral("SELECT [Codice Zelvo] FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' "
                               "AND [Tipo Componente] = 'KIT' GROUP BY [Codice Zelvo] "
                               "ORDER BY COUNT(*) DESC LIMIT 1")));
    return db.IsOpen() && !setup.part.isEmpty();
}

// The user picks the maker in the list: the list reports the choice and the screen handles it.
void ChooseMaker(CVehicleSearchDlg& screen, const QString& maker) {
    platform::ComboBox* list = screen.GetMakerList();
    const int index = list->FindStringExact(-1, maker);
    list->SetCurSel(index);
    emit list->activated(index);
}

int RowOf(const CGridCtrl& grid, const Row& vehicle) {
    for (int row = 0; row < grid.RowCount(); ++row)
        if (grid.GetItemText(row, 0) == vehicle.strModel && grid.GetItemText(row, 1) == vehicle.strEngine &&
            grid.GetItemText(row, 2) == vehicle.strYear)
            return row;
    return -1;
}

template <class Screen>
std::unique_ptr<Screen> ShownScreen() {
    auto screen = std::make_unique<Screen>();
    screen->CreateModeless(nullptr);
    screen->show();
    BenchApplication::PaintPending();
    return screen;
}

void Report(benchmark::State& state, const char* what, const char* rowsName, double rows) {
    state.counters["target_ms"] = kTargetMs;
    state.counters[rowsName] = rows;
    state.SetLabel(what);
}

// --- The actions --------------------------------------------------------------------------------

void BM_ChooseMakerWithMostVehicles(benchmark::State& state) {
    const auto screen = ShownScreen<CRicercaAutomobiliDlg>();
    for (auto _ : state) {
        ChooseMaker(*screen, QStringLiteral("Vellani"));
        BenchApplication::PaintPending();
    }
    Report(state, "cars screen, maker Vellani", "rows", screen->GetVehicleGrid()->RowCount());
}

void BM_ChooseVehicleWithMostParts(benchmark::State& state) {
    const auto screen = ShownScreen<CRicercaCamionDlg>();
    ChooseMaker(*screen, kLargestVehicle.strMaker);
    const int row = RowOf(*screen->GetVehicleGrid(), kLargestVehicle);
    if (row < 0) {
        state.SkipWithError("the vehicle with the most parts is not in the catalogue");
        return;
    }
    for (auto _ : state) {
        // What the vehicle grid's notification runs for a press on the row.
        screen->OnVehicleGridClick(row, 0);
        BenchApplication::PaintPending();
    }
    Report(state, "trucks screen, the vehicle with 5,000 parts", "rows", screen->GetPartsGrid()->RowCount());
}

void BM_CrossReferences(benchmark::State& state, bool kit) {
    CCorrispondenzeDlg window;
    if (kit) {
        window.SetKitCode(g_setup->kit);
    } else {
        window.SetPartCode(g_setup->part);
        window.SetVehicle(g_setup->vehicle);
    }
    window.Create(nullptr);
    window.show();
    BenchApplication::PaintPending();
    for (auto _ : state) {
        window.Refresh();
        BenchApplication::PaintPending();
    }
    Report(state, kit ? "cross-reference window, kit" : "cross-reference window, part of a vehicle", "rows",
           window.GetGrid()->RowCount());
}

// --- The limits: the same SQL through the SQLite C API -----------------------------------------

void TimeSql(benchmark::State& state, const std::function<size_t()>& run, const char* what) {
    size_t rows = 0;
    for (auto _ : state) rows = run();
    Report(state, what, "rows", static_cast<double>(rows));
}

void BM_SqliteMaker(benchmark::State& state) {
    const QString sql = CVehicleQueries::VehicleRows(QStringLiteral("Vellani"), QStringLiteral("A"));
    TimeSql(
        state, [&] { return g_setup->sqlite->Rows(sql).size(); }, "same SQL: maker Vellani");
}

void BM_SqliteVehicle(benchmark::State& state) {
    const QString idSql = CVehicleQueries::VehicleId(kLargestVehicle);
    const QString partsSql = CVehicleQueries::PartsOfVehicle(g_setup->app->GetBarcodeSuffix());
    TimeSql(
        state,
        [&] {
            const QString id = First(g_setup->sqlite->Rows(idSql));
            return g_setup->sqlite->Rows(partsSql + CAppContext::EscapeSqlLiteral(id) + QLatin1Char('\'')).size();
        },
        "same SQL: vehicle-id query, then its parts");
}

size_t CrossReferenceRows(const CCrossReferenceQuery& query) {
    const std::vector<QStringList> first = g_setup->sqlite->Rows(query.m_strSql);
    if (query.m_strDetailSql.isEmpty() || first.empty()) return first.size();
    return g_setup->sqlite->Rows(query.m_strDetailSql + CAppContext::EscapeSqlLiteral(First(first)) + QLatin1Char('\''))
        .size();
}

void BM_SqliteCrossReferences(benchmark::State& state, bool kit) {
    const CCrossReferenceQuery query = kit ? CCrossReferenceQuery::For(g_setup->kit, QString(), QString())
                                           : CCrossReferenceQuery::For(QString(), g_setup->part, g_setup->vehicle);
    TimeSql(
        state, [&] { return CrossReferenceRows(query); },
        kit ? "same SQL: cross references of a kit" : "same SQL: cross references of a part of a vehicle");
}

void RegisterAll() {
    const auto add = [](const char* name, auto function) {
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->MinTime(1.0);
    };
    add("action/choose maker Vellani", BM_ChooseMakerWithMostVehicles);
    add("limit/choose maker Vellani", BM_SqliteMaker);
    add("action/choose vehicle with most parts", BM_ChooseVehicleWithMostParts);
    add("limit/choose vehicle with most parts", BM_SqliteVehicle);
    add("action/cross references of a part", [](benchmark::State& state) { BM_CrossReferences(state, false); });
    add("limit/cross references of a part", [](benchmark::State& state) { BM_SqliteCrossReferences(state, false); });
    add("action/cross references of a kit", [](benchmark::State& state) { BM_CrossReferences(state, true); });
    add("limit/cross references of a kit", [](benchmark::State& state) { BM_SqliteCrossReferences(state, true); });
}

}  // namespace

int main(int argc, char** argv) {
    BenchApplication application(argc, argv);
    Q_INIT_RESOURCE(pravello_bitmaps);
    Setup setup;
    if (!Prepare(setup)) return 1;
    g_setup = &setup;
    RegisterAll();
    const int result = application.RunBenchmarks();
    g_setup = nullptr;
    return result;
}
