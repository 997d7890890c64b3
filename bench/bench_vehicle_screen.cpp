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

#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchOdbc.h"
#include "BenchScreenRun.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CCrossReferenceQuery.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "platform/ComboBox.h"
#include "search/queries/CVehicleQueries.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"

namespace {

const int kEnglish = 9;
const double kTargetMs = 50.0;

using Row = CVehicleQueries::VehicleRow;

const Row kLargestVehicle{"Hallenberg", "C", "HLX 40.640 Service Chassis", "16.0 D (HL1609)", "01/2015 -"};

// The codes the detail windows show: the part with the most cross references and a vehicle it
// is fitted to, and the kit with the most.
struct Codes {
    QString part;
    QString vehicle;
    QString kit;
};

BenchScreenRun* g_run = nullptr;
Codes g_codes;

const BenchSqlite& Sqlite() { return g_run->Sqlite(); }

Codes FindCodes(const BenchScreenRun& run) {
    const BenchSqlite& db = run.Sqlite();
    Codes codes;
    codes.part = run.MostCrossReferencedPart();
    codes.vehicle = db.Value(
        QStringLiteral("SELECT MIN(Veicolo) FROM Componente WHERE [Codice Zelvo] = '%1'").arg(codes.part));
    codes.kit = db.Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' "
                       "AND [Tipo Componente] = 'KIT' GROUP BY [Codice Zelvo] ORDER BY COUNT(*) DESC LIMIT 1"));
    return codes;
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

void Report(benchmark::State& state, const char* what, const char* rowsName, double rows) {
    state.counters["target_ms"] = kTargetMs;
    state.counters[rowsName] = rows;
    state.SetLabel(what);
}

// --- The actions --------------------------------------------------------------------------------

void BM_ChooseMakerWithMostVehicles(benchmark::State& state) {
    const auto screen = BenchScreenRun::ShownScreen<CRicercaAutomobiliDlg>();
    for (auto _ : state) {
        ChooseMaker(*screen, QStringLiteral("Vellani"));
        BenchApplication::PaintPending();
    }
    Report(state, "cars screen, maker Vellani", "rows", screen->GetVehicleGrid()->RowCount());
}

void BM_ChooseVehicleWithMostParts(benchmark::State& state) {
    const auto screen = BenchScreenRun::ShownScreen<CRicercaCamionDlg>();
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
        window.SetKitCode(g_codes.kit);
    } else {
        window.SetPartCode(g_codes.part);
        window.SetVehicle(g_codes.vehicle);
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

size_t RowCount(const QString& sql) { return static_cast<size_t>(std::max<qint64>(Sqlite().ReadAsText(sql).rows, 0)); }

void BM_SqliteMaker(benchmark::State& state) {
    const QString sql = CVehicleQueries::VehicleRows(QStringLiteral("Vellani"), QStringLiteral("A"));
    TimeSql(
        state, [&] { return RowCount(sql); }, "same SQL: maker Vellani");
}

void BM_SqliteVehicle(benchmark::State& state) {
    const QString idSql = CVehicleQueries::VehicleId(kLargestVehicle);
    const QString partsSql = CVehicleQueries::PartsOfVehicle(g_run->Context().GetBarcodeSuffix());
    TimeSql(
        state,
        [&] {
            QString id;
            Sqlite().ReadAsText(idSql, &id);
            return RowCount(partsSql + CAppContext::EscapeSqlLiteral(id) + QLatin1Char('\''));
        },
        "same SQL: vehicle-id query, then its parts");
}

// The same SQL fetched through the program's ODBC driver and nothing more: the driver's share.
void BM_DriverMaker(benchmark::State& state) {
    const BenchOdbc odbc(g_run->Context());
    if (!odbc.IsOpen()) state.SkipWithError("the program's data source does not open");
    const QString sql = CVehicleQueries::VehicleRows(QStringLiteral("Vellani"), QStringLiteral("A"));
    TimeSql(
        state, [&] { return static_cast<size_t>(std::max<qint64>(odbc.FetchRows(sql), 0)); },
        "driver fetch: maker Vellani");
}

void BM_DriverVehicle(benchmark::State& state) {
    const BenchOdbc odbc(g_run->Context());
    if (!odbc.IsOpen()) state.SkipWithError("the program's data source does not open");
    const QString idSql = CVehicleQueries::VehicleId(kLargestVehicle);
    const QString partsSql = CVehicleQueries::PartsOfVehicle(g_run->Context().GetBarcodeSuffix()) +
                             CAppContext::EscapeSqlLiteral(Sqlite().Value(idSql)) + QLatin1Char('\'');
    TimeSql(
        state,
        [&] {
            odbc.FetchRows(idSql);
            return static_cast<size_t>(std::max<qint64>(odbc.FetchRows(partsSql), 0));
        },
        "driver fetch: vehicle-id query, then its parts");
}

size_t CrossReferenceRows(const CCrossReferenceQuery& query) {
    QString key;
    const qint64 first = Sqlite().ReadAsText(query.m_strSql, &key).rows;
    if (query.m_strDetailSql.isEmpty() || first <= 0) return static_cast<size_t>(std::max<qint64>(first, 0));
    return RowCount(query.m_strDetailSql + CAppContext::EscapeSqlLiteral(key) + QLatin1Char('\''));
}

void BM_SqliteCrossReferences(benchmark::State& state, bool kit) {
    const CCrossReferenceQuery query = kit ? CCrossReferenceQuery::For(g_codes.kit, QString(), QString())
                                           : CCrossReferenceQuery::For(QString(), g_codes.part, g_codes.vehicle);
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
    add("driver/choose maker Vellani", BM_DriverMaker);
    add("action/choose vehicle with most parts", BM_ChooseVehicleWithMostParts);
    add("limit/choose vehicle with most parts", BM_SqliteVehicle);
    add("driver/choose vehicle with most parts", BM_DriverVehicle);
    add("action/cross references of a part", [](benchmark::State& state) { BM_CrossReferences(state, false); });
    add("limit/cross references of a part", [](benchmark::State& state) { BM_SqliteCrossReferences(state, false); });
    add("action/cross references of a kit", [](benchmark::State& state) { BM_CrossReferences(state, true); });
    add("limit/cross references of a kit", [](benchmark::State& state) { BM_SqliteCrossReferences(state, true); });
}

}  // namespace

int BenchProgram(BenchApplication& application) {
    BenchScreenRun run;
    if (!run.Prepare(kEnglish)) return 1;
    g_run = &run;
    g_codes = FindCodes(run);
    if (g_codes.part.isEmpty()) return 1;
    RegisterAll();
    return application.RunBenchmarks();
}
