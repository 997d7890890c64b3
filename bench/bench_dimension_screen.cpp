// The cascade steps of the belts-by-dimension screen on the full catalogue, timed from the user's
// choice to the screen's controls filled and painted:
//  - a change of belt type (the radio button): both full dimension lists of the type, the first
//    pair's narrowed list, codes and profiles, and the first belt with its applications;
//  - a change of the first dimension: the narrowed second list, codes, profiles and the belt;
//  - a change of the second dimension: the narrowed first list, codes, profiles and the belt.
// The dimensions chosen are those of the poly-V belt with the most application rows (3PK1685).
// Beside each step, the limit: the same SQL texts through the SQLite C API on the same working
// copy, read to the last row. The target is under 50 ms each.
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE, made by
// "pravello-catalogue DIR --size full".
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchScreenRun.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"
#include "search/parts/CDimensionScreenLayout.h"
#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/queries/CApplicationsQuery.h"
#include "search/queries/CBeltDimensionCascade.h"

namespace {

using Layout = CDimensionScreenLayout;
using Cascade = CBeltDimensionCascade;

const int kEnglish = 9;
const double kTargetMs = 50.0;
const QString kRibs = QStringLiteral("3");
const QString kOtherRibs = QStringLiteral("4");
const QString kLength = QStringLiteral("1685");
const QString kOtherLength = QStringLiteral("2060");

struct Setup {
    BenchScreenRun run;
    std::unique_ptr<CRicercaCinghiePerDimensione> screen;
};

Setup* g_setup = nullptr;

CRicercaCinghiePerDimensione& Screen() { return *g_setup->screen; }

// The user picks an entry: the list drops down (the first list refills itself then), the user
// clicks, the list reports the choice, and the screen is painted.
void Choose(int nListId, const QString& entry) {
    platform::ComboBox* list = Screen().GetList(nListId);
    if (nListId == Layout::kFirstList) Screen().OnFirstDimensionDropDown();
    const int index = list->FindStringExact(-1, entry);
    list->SetCurSel(index);
    emit list->activated(index);
}

void Paint() { Screen().repaint(); }

void ReportTarget(benchmark::State& state, const QString& what) {
    state.counters["target_ms"] = kTargetMs;
    state.counters["application_rows"] = Screen().GetGrid()->RowCount();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetLabel(what.toStdString());
}

// --- The screen ---------------------------------------------------------------------------------

void BM_ChangeBeltType(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const int other = (type + 1) % Layout::kBeltTypes;
    for (auto _ : state) {
        state.PauseTiming();
        Screen().OnBeltType(other);
        state.ResumeTiming();
        Screen().OnBeltType(type);
        Paint();
    }
    ReportTarget(
        state,
        QStringLiteral("radio button of type %1, code %2").arg(type).arg(Screen().GetCascade().GetShown().strCode));
}

void BM_ChangeFirstDimension(benchmark::State& state) {
    Screen().OnBeltType(Cascade::kPolyVBelts);
    bool other = false;
    for (auto _ : state) {
        Choose(Layout::kFirstList, other ? kOtherRibs : kRibs);
        Paint();
        other = !other;
    }
    ReportTarget(state, QStringLiteral("poly-V ribs %1 and %2 in turn").arg(kRibs, kOtherRibs));
}

void BM_ChangeSecondDimension(benchmark::State& state) {
    Screen().OnBeltType(Cascade::kPolyVBelts);
    Choose(Layout::kFirstList, kRibs);
    bool other = false;
    for (auto _ : state) {
        Choose(Layout::kSecondList, other ? kOtherLength : kLength);
        Paint();
        other = !other;
    }
    ReportTarget(state, QStringLiteral("poly-V ribs %1, lengths %2 and %3 in turn").arg(kRibs, kLength, kOtherLength));
}

// --- The limit: the same SQL through the SQLite C API -------------------------------------------

// The SQL texts of one step, as the screen sends them: a cascade of its own records them while
// it takes the step, and the applications query of the belt it shows follows.
QStringList RecordStep(const std::function<void(Cascade&)>& before, const std::function<void(Cascade&)>& step) {
    CScreenHelper helper(nullptr, /*bNoBar=*/true, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/false);
    QStringList texts;
    bool bRecording = false;
    Cascade::Source source{[&](const QString& sql) {
                               if (bRecording) texts << sql;
                               return helper.QueryList(sql);
                           },
                           [&](const QString& sql) {
                               if (bRecording) texts << sql;
                               return helper.QueryValue(sql, true);
                           }};
    Cascade cascade(std::move(source), App().GetBarcodeSuffix());
    cascade.Start();
    before(cascade);
    bRecording = true;
    step(cascade);
    if (cascade.GetShown().bShown) texts << CApplicationsQuery::ByCode(cascade.GetShown().strCode);
    return texts;
}

void Pick(Cascade& cascade, const Cascade::List& list, const QString& entry, Cascade::Changes (Cascade::*choose)(int)) {
    (cascade.*choose)(static_cast<int>(list.entries.indexOf(entry)));
}

// Every cell of every text, read as text.
int64_t RunThroughSqlite(const BenchSqlite& db, const QStringList& texts) {
    int64_t values = 0;
    for (const QString& sql : texts) values += db.ReadAsText(sql).cells;
    return values;
}

void RunLimit(benchmark::State& state, const QStringList& texts, const char* what) {
    int64_t values = 0;
    for (auto _ : state) values = RunThroughSqlite(g_setup->run.Sqlite(), texts);
    state.counters["statements"] = static_cast<double>(texts.size());
    state.counters["values"] = static_cast<double>(values);
    state.SetLabel(what);
}

void BM_SqliteChangeBeltType(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const QStringList texts = RecordStep([type](Cascade& c) { c.ChooseType((type + 1) % Layout::kBeltTypes); },
                                         [type](Cascade& c) { c.ChooseType(type); });
    RunLimit(state, texts, "the radio button's SQL");
}

void BM_SqliteChangeFirstDimension(benchmark::State& state) {
    const QStringList texts = RecordStep(
        [](Cascade& c) {
            c.ChooseType(Cascade::kPolyVBelts);
            c.DropDownFirst();
            Pick(c, c.GetFirst(), kOtherRibs, &Cascade::ChooseFirst);
        },
        [](Cascade& c) {
            c.DropDownFirst();
            Pick(c, c.GetFirst(), kRibs, &Cascade::ChooseFirst);
        });
    RunLimit(state, texts, "the first dimension's SQL");
}

void BM_SqliteChangeSecondDimension(benchmark::State& state) {
    const QStringList texts = RecordStep(
        [](Cascade& c) {
            c.ChooseType(Cascade::kPolyVBelts);
            c.DropDownFirst();
            Pick(c, c.GetFirst(), kRibs, &Cascade::ChooseFirst);
            Pick(c, c.GetSecond(), kOtherLength, &Cascade::ChooseSecond);
        },
        [](Cascade& c) { Pick(c, c.GetSecond(), kLength, &Cascade::ChooseSecond); });
    RunLimit(state, texts, "the second dimension's SQL");
}

BENCHMARK(BM_ChangeBeltType)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SqliteChangeBeltType)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ChangeFirstDimension)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SqliteChangeFirstDimension)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ChangeSecondDimension)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SqliteChangeSecondDimension)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int BenchProgram(BenchApplication& application) {
    Setup setup;
    if (!setup.run.Prepare(kEnglish)) return 1;
    setup.screen = std::make_unique<CRicercaCinghiePerDimensione>();
    setup.screen->CreateModeless(nullptr);
    setup.screen->show();
    g_setup = &setup;
    const int result = application.RunBenchmarks();
    setup.screen.reset();
    g_setup = nullptr;
    return result;
}
