// The kit screen by code on the full catalogue, timed from the user's choice in the code list to
// the screen painted with the kit's code, barcode, OE flag, applications, composition, belts and
// thumbnails: the kit with the most applications among those with the most pictures. Twice:
//  - without picture decoding, in a folder that holds the catalogue without its kit pictures
//    (target under 50 ms);
//  - with picture decoding, in the catalogue folder, where the generator drew that kit's pictures
//    (target under 100 ms).
// Beside each, the limit measured in the same run: the same SQL through the SQLite C API, and for
// the second also the decoding of the same thumbnail files by the same loader, outside the screen.
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE, made by
// "pravello-catalogue DIR --size full". The screen runs in that folder; the working copy of its
// database and the user's ODBC files go to a temporary folder.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchScreenRun.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "platform/FileSystem.h"
#include "platform/PictureControl.h"
#include "search/kits/CKitScreenCore.h"
#include "search/kits/CRicercaKitPerCodifica.h"

namespace {

const int kEnglish = 9;
const double kTargetMs = 50.0;
const double kDecodingTargetMs = 100.0;
const char kPictureFolder[] = "Immagini Kit";

const BenchSqlite* g_sqlite = nullptr;
QString g_catalogue;
// The catalogue's files without its kit pictures, each a link to the catalogue's own.
std::unique_ptr<QTemporaryDir> g_withoutPictures;

bool MakeFolderWithoutPictures() {
    g_withoutPictures = std::make_unique<QTemporaryDir>();
    if (!g_withoutPictures->isValid()) return false;
    const QDir catalogue(g_catalogue);
    for (const QString& entry : catalogue.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry == QLatin1String(kPictureFolder)) continue;
        if (!QFile::link(catalogue.absoluteFilePath(entry), g_withoutPictures->filePath(entry))) return false;
    }
    return true;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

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

// The files of the kit's thumbnails as the screen finds them in the current folder.
QStringList ThumbnailFiles(const QString& kit) {
    QStringList files;
    for (const char* column : {"Image", "[Image a]", "[Image b]", "[Image c]"}) {
        const QString name = g_sqlite->Value(
            QStringLiteral("SELECT %1 FROM [Componente Kit] WHERE [Codice Zelvo] = '%2'")
                .arg(column, QString(kit).replace(QLatin1Char('\''), QStringLiteral("''"))));
        if (!name.isEmpty() && name != QLatin1String("0"))
            files << platform::FileSystem::Resolve(QStringLiteral("Immagini Kit\\Thumbs\\immagine kit ") + name +
                                                   QStringLiteral(".bmp"));
    }
    return files;
}

int ThumbnailsShown(const CKitScreenCore& core) {
    int shown = 0;
    for (int n = 0; n < static_cast<int>(core.GetProfile().pictures.size()); ++n)
        shown += core.GetThumbnail(n) && core.GetThumbnail(n)->HasPicture();
    return shown;
}

// The user's choice of the kit in the code list until the screen is painted, in the current folder.
void TimeShowing(benchmark::State& state, bool bDecoding) {
    QDir::setCurrent(bDecoding ? g_catalogue : g_withoutPictures->path());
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
    BenchScreenRun::TimeChoice(state, *list, index);
    if (screen.GetCodeValue()->GetText() != kit.value(0)) state.SkipWithError("the screen shows another code");
    const auto* core = dynamic_cast<const CKitScreenCore*>(screen.GetExtras());
    const int pictures = core ? static_cast<int>(core->GetThumbnailNames().size()) : 0;
    const int shown = core ? ThumbnailsShown(*core) : 0;
    if (bDecoding && (pictures == 0 || shown != pictures))
        state.SkipWithError("the catalogue lacks the kit's thumbnails: made by an older generator?");
    if (!bDecoding && shown != 0) state.SkipWithError("a thumbnail was decoded");
    state.counters["applications"] = screen.GetGrid()->RowCount();
    state.counters["pictures"] = pictures;
    state.counters["decoded"] = shown;
    state.counters["target_ms"] = bDecoding ? kDecodingTargetMs : kTargetMs;
    state.counters["peak_rss_mb"] = PeakMegabytes();
    state.SetLabel(kit.value(0).toStdString());
}

// The limit: the same statements on a plain SQLite connection and, with decoding, the same
// thumbnail files loaded by the screen's picture control.
void TimeLimit(benchmark::State& state, bool bDecoding) {
    QDir::setCurrent(g_catalogue);
    const QStringList kit = MostAppliedKit();
    const QStringList queries = ShowingQueries(kit.value(0));
    const QStringList files = bDecoding ? ThumbnailFiles(kit.value(0)) : QStringList();
    platform::PictureControl picture;
    int decoded = 0;
    for (auto _ : state) {
        for (const QString& sql : queries)
            if (g_sqlite->ReadAsText(sql).rows < 0) state.SkipWithError("a query failed");
        decoded = 0;
        for (const QString& file : files) decoded += picture.LoadFile(file);
    }
    if (bDecoding && (files.isEmpty() || decoded != files.size()))
        state.SkipWithError("the catalogue lacks the kit's thumbnails");
    state.counters["decoded"] = decoded;
    state.SetLabel(kit.value(0).toStdString());
}

void Register(const char* name, void (*time)(benchmark::State&, bool), bool bDecoding) {
    benchmark::RegisterBenchmark(name, [time, bDecoding](benchmark::State& state) { time(state, bDecoding); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
}

}  // namespace

int BenchProgram(BenchApplication& application) {
    BenchScreenRun run;
    if (!run.Prepare(kEnglish)) return 1;
    g_catalogue = QDir::currentPath();
    if (!MakeFolderWithoutPictures()) return 1;
    g_sqlite = &run.Sqlite();
    Register("BM_ShowKitWithMostApplications", TimeShowing, /*bDecoding=*/false);
    Register("BM_ShowKitWithMostApplications_SqliteLimit", TimeLimit, /*bDecoding=*/false);
    Register("BM_ShowKitDecodingPictures", TimeShowing, /*bDecoding=*/true);
    Register("BM_ShowKitDecodingPictures_Limit", TimeLimit, /*bDecoding=*/true);
    return application.RunBenchmarks();
}
