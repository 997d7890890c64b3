// The kit screen by code on the full catalogue, timed from the user's choice in the code list to
// the screen painted with the kit's code, barcode, OE flag, applications, composition, belts and
// thumbnails: the kit with the most applications and pictures. Beside it, the limit measured in
// the same run: the same SQL through the SQLite C API. The target is under 50 ms; the full
// catalogue has no picture files, so no picture is decoded (with decoding the target is 100 ms).
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE, made by
// "pravello-catalogue DIR --size full". The screen runs in that folder; the working copy of its
// database and the user's ODBC files go to a temporary folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchScreenRun.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "search/kits/CKitScreenCore.h"
#include "search/kits/CRicercaKitPerCodifica.h"

namespace {

const int kEnglish = 9;
const double kTargetMs = 50.0;

const BenchSqlite* g_sqlite = nullptr;

// The kit fitted to the most distinct vehicle rows, among those with the most pictures, and its type.
QStringList MostAppliedKit() {
    const QString sql = QStringLiteral(
        "SELECT c.[Kit], k.[Tipo Kit] FROM Componente c JOIN [Componente Kit] k ON k.[Codice Zelvo] = c.[Kit] "
        "WHERE c.Modello <> '' GROUP BY c.[Kit] ORDER BY (k.Image <> '0') + (k.[Image a] <> '0') + "
        "(k.[Image b] <> '0') + (k.[Image c] <> '0') DESC, COUNT(DISTINCT c.Modello || '|' || c.Data || '|' || "
        "c.Funzione || '|' || c.Note) DESC, c.[Kit] LIMIT 1");
    return {g_sqlite->Value(sql, 0), g_sqlite->Value(sql, 1)};
}

// What showing a kit asks the database, in the screen's order.
QStringList ShowingQueries(const QString& kit) {
    const QString q = QLatin1Char('\'') + QString(kit).replace(QLatin1Char('\''), QStringLiteral("''")) +
                      QLatin1Char('\'');
    QStringList queries{"SELECT [Codice Zelvo] FROM [Componente Kit] WHERE [Codice Zelvo] = " + q +
                            " AND ([Tipo Kit] = 'KZT' OR "
                            "[Tipo Kit] = 'KZP') ORDER BY [Codice Zelvo]",
                        "SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE [Kit] = " + q +
                            " AND Modello <> ''",
                        "SELECT Barcode FROM [Componente Kit] WHERE [Codice Zelvo] = " + q,
                        "SELECT [Esiste OE Kit] FROM Componente WHERE [Kit] = " + q + " ORDER BY [Esiste OE Kit] DESC",
                        "SELECT [Cinghia 1],[Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = " + q};
    for (const char* column : {"Image", "[Image a]", "[Image b]", "[Image c]"})
        queries << QStringLiteral("SELECT %1 FROM [Componente Kit] WHERE [Codice Zelvo] = ").arg(column) + q;
    queries << "SELECT DISTINCT Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = " + q;
    queries << "SELECT DISTINCT Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = " + q;
    return queries;
}

void BM_ShowKitWithMostApplications(benchmark::State& state) {
    const QStringList kit = MostAppliedKit();
    CRicercaKitPerCodifica screen;
    screen.SetSearchMode(QStringLiteral("codice"));
    screen.CreateModeless(nullptr);
    screen.show();
    QCoreApplication::processEvents();
    if (kit.value(1) == QLatin1String("KZP")) screen.OnChoice(1);
    platform::ComboBox* list = screen.GetList(screen.ShowCodeCombo());
    const int index = list ? list->FindStringExact(-1, kit.value(0)) : -1;
    if (index < 0) {
        state.SkipWithError("the kit is not in the code list");
        return;
    }
    BenchScreenRun::TimeChoice(state, *list, index, screen);
    if (screen.GetCodeValue()->GetText() != kit.value(0)) state.SkipWithError("the screen shows another code");
    const auto* core = dynamic_cast<const CKitScreenCore*>(screen.GetExtras());
    state.counters["applications"] = screen.GetGrid()->RowCount();
    state.counters["pictures"] = core ? core->GetThumbnailNames().size() : 0;
    state.counters["target_ms"] = kTargetMs;
    state.SetLabel(kit.value(0).toStdString());
}

void BM_ShowKitWithMostApplications_SqliteLimit(benchmark::State& state) {
    const QStringList kit = MostAppliedKit();
    const QStringList queries = ShowingQueries(kit.value(0));
    std::vector<CRecordRow> rows;
    for (auto _ : state) {
        for (const QString& sql : queries)
            if (!g_sqlite->Rows(sql, rows)) state.SkipWithError("a query failed");
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetLabel(kit.value(0).toStdString());
}

}  // namespace

int BenchProgram(BenchApplication& application) {
    BenchScreenRun run;
    if (!run.Prepare(kEnglish)) return 1;
    g_sqlite = &run.Sqlite();
    benchmark::RegisterBenchmark("BM_ShowKitWithMostApplications", BM_ShowKitWithMostApplications)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("BM_ShowKitWithMostApplications_SqliteLimit",
                                 BM_ShowKitWithMostApplications_SqliteLimit)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    return application.RunBenchmarks();
}
