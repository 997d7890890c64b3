// The part screens by code on the full catalogue, timed from the user's choice in the code list
// to the screen painted with the part's code, values, OE flag and applications grid:
//  - on the belt screen, the belt with the most applications;
//  - on the component screen, the component with the most applications;
//  - and the belt screen's list of timing-belt codes dropped down.
// Beside each, the limit measured in the same run: the same SQL (the code's resolution, its value
// labels, its OE flag and its applications) through the SQLite C API. The target is under 50 ms.
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE, made by
// "pravello-catalogue DIR --size full". The screens run in that folder; the working copy of its
// database and the user's ODBC files go to a temporary folder.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchOdbc.h"
#include "BenchScreenRun.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"
#include "search/queries/CApplicationsQuery.h"
#include "search/queries/CCodeQueries.h"

namespace {

const int kEnglish = 9;
const double kTargetMs = 50.0;
const QString kSuffix = QStringLiteral("ZE");  // English reads the ZE columns

// A plain connection to the run's working copy: the limit's own.
const BenchSqlite* g_sqlite = nullptr;
const BenchScreenRun* g_run = nullptr;

// The code of those types fitted to the most distinct vehicle rows, and its type.
QStringList MostApplied(const QStringList& types) {
    const QString sql =
        QStringLiteral(
            "SELECT [Codice Zelvo], [Tipo Componente] FROM Componente WHERE [Tipo Componente] IN ('%1') "
            "AND Modello <> '' GROUP BY [Codice Zelvo] ORDER BY COUNT(DISTINCT Modello || '|' || Data "
            "|| '|' || Funzione || '|' || Note) DESC, [Codice Zelvo] LIMIT 1")
            .arg(types.join(QStringLiteral("', '")));
    return {g_sqlite->Value(sql, 0), g_sqlite->Value(sql, 1)};
}

// The list entry of the code, after the radio button of its type, as the user picks them.
platform::ComboBox* CodeList(CCodeSearchDlg& screen, const QString& type, int* pIndex, const QString& code) {
    const std::vector<CCodeScreenProfile::TypeChoice>& choices = screen.GetProfile().typeChoices;
    for (int i = 0; i < static_cast<int>(choices.size()); ++i)
        if (choices[static_cast<size_t>(i)].strType == type) screen.OnChoice(i);
    platform::ComboBox* list = screen.GetList(screen.ShowCodeCombo());
    *pIndex = list ? list->FindStringExact(-1, code) : -1;
    return list;
}

// The SQL that showing a code runs, in the screen's order.
QStringList ShowingQueries(const CCodeScreenProfile& profile, const QString& code) {
    QStringList queries{CCodeQueries::CodeOfCode(profile.codeTable, code, profile.partTypes),
                        CApplicationsQuery::ByCode(code)};
    for (const CCodeScreenProfile::ValueLabel& label : profile.values)
        queries << CCodeQueries::ValueOfCode(label.value, profile.codeTable, kSuffix, code);
    queries << CCodeQueries::OeFlag(profile.strOeColumn, profile.strApplicationColumn, code);
    return queries;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void TimeShowing(benchmark::State& state, CCodeSearchDlg& screen, const QStringList& types) {
    const QStringList part = MostApplied(types);
    screen.SetSearchMode(QStringLiteral("codice"));
    screen.CreateModeless(nullptr);
    screen.show();
    QCoreApplication::processEvents();
    int index = -1;
    platform::ComboBox* list = CodeList(screen, part.value(1), &index, part.value(0));
    if (!list || index < 0) {
        state.SkipWithError("the part with the most applications is not in the code list");
        return;
    }
    BenchScreenRun::TimeChoice(state, *list, index);
    if (screen.GetCodeValue()->GetText() != part.value(0)) state.SkipWithError("the screen shows another code");
    state.counters["applications"] = screen.GetGrid()->RowCount();
    state.counters["target_ms"] = kTargetMs;
    state.counters["peak_rss_mb"] = PeakMegabytes();
    state.SetLabel((part.value(1) + QStringLiteral(" ") + part.value(0)).toStdString());
}

// The same statements, each run by `rows` (the rows it returned, or -1).
void TimeQueries(benchmark::State& state, const CCodeScreenProfile& profile, const QStringList& types,
                 const std::function<qint64(const QString&)>& rows) {
    const QStringList part = MostApplied(types);
    const QStringList queries = ShowingQueries(profile, part.value(0));
    qint64 applications = 0;
    for (auto _ : state) {
        for (const QString& sql : queries) {
            const qint64 read = rows(sql);
            if (read < 0) state.SkipWithError("a query failed");
            if (sql == queries[1]) applications = read;
        }
    }
    state.counters["applications"] = static_cast<double>(applications);
    state.SetLabel((part.value(1) + QStringLiteral(" ") + part.value(0)).toStdString());
}

// The limit: every row read as text on a plain SQLite connection.
void TimeDirect(benchmark::State& state, const CCodeScreenProfile& profile, const QStringList& types) {
    TimeQueries(state, profile, types, [](const QString& sql) { return g_sqlite->ReadAsText(sql).rows; });
}

// The driver's share: every row fetched through the program's ODBC driver and nothing more.
void TimeDriver(benchmark::State& state, const CCodeScreenProfile& profile, const QStringList& types) {
    const BenchOdbc odbc(g_run->Context());
    if (!odbc.IsOpen()) state.SkipWithError("the program's data source does not open");
    TimeQueries(state, profile, types, [&](const QString& sql) { return odbc.FetchRows(sql); });
}

// The belt screen's code list of timing belts dropped down by the user, until the open list is
// painted, then closed again (untimed).
void BM_DropDownTimingBeltCodes(benchmark::State& state) {
    CRicercaCinghiePerCodifica screen;
    screen.SetSearchMode(QStringLiteral("codice"));
    screen.CreateModeless(nullptr);
    screen.show();
    BenchApplication::PaintPending();
    int index = -1;
    platform::ComboBox* list = CodeList(screen, QStringLiteral("TB"), &index, QString());
    if (!list || list->GetCount() == 0) {
        state.SkipWithError("the screen shows no timing-belt codes");
        return;
    }
    for (auto _ : state) {
        list->showPopup();
        BenchApplication::PaintPending();
        state.PauseTiming();
        list->hidePopup();
        BenchApplication::PaintPending();
        state.ResumeTiming();
    }
    state.counters["codes"] = list->GetCount();
    state.counters["target_ms"] = kTargetMs;
    state.SetLabel("drop down the timing-belt code list");
}

const QStringList kBeltTypes{QStringLiteral("TB"), QStringLiteral("PV"), QStringLiteral("RE")};
const QStringList kComponentTypes{QStringLiteral("CO")};

// The screen's time and, beside it, the limit of the same part.
template <class Screen>
void RegisterScreen(const std::string& name, const QStringList& types) {
    benchmark::RegisterBenchmark(("BM_Show" + name).c_str(),
                                 [types](benchmark::State& state) {
                                     Screen screen;
                                     TimeShowing(state, screen, types);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    // The same statements beside it: through the SQLite C API, and through the driver alone.
    using Timer = void (*)(benchmark::State&, const CCodeScreenProfile&, const QStringList&);
    for (const auto& [suffix, timer] : {std::pair<const char*, Timer>{"_SqliteLimit", TimeDirect},
                                        std::pair<const char*, Timer>{"_DriverFetch", TimeDriver}}) {
        benchmark::RegisterBenchmark(("BM_Show" + name + suffix).c_str(),
                                     [types, timer = timer](benchmark::State& state) {
                                         const Screen screen;
                                         timer(state, screen.GetProfile(), types);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
}

}  // namespace

int BenchProgram(BenchApplication& application) {
    BenchScreenRun run;
    if (!run.Prepare(kEnglish)) return 1;
    g_sqlite = &run.Sqlite();
    g_run = &run;
    RegisterScreen<CRicercaCinghiePerCodifica>("BeltWithMostApplications", kBeltTypes);
    RegisterScreen<CRicercaComponentiPerCodifica>("ComponentWithMostApplications", kComponentTypes);
    benchmark::RegisterBenchmark("BM_DropDownTimingBeltCodes", BM_DropDownTimingBeltCodes)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    return application.RunBenchmarks();
}
