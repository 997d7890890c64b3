// The catalogue's SELECTs through CAccessDatabase (unixODBC and the SQLite3 driver) against the
// same SELECTs through the SQLite C API, both producing the same rows of text.
//
// The full catalogue is the folder in PRAVELLO_BENCH_CATALOGUE ("dati.prv" there: 10 bytes, then
// the SQLite database). Without it the benchmark makes a catalogue of the same shape itself: one
// vehicle with 5,000 fitted parts among about 100,000 part rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchRun.h"
#include "BenchSqlite.h"
#include "data/CAccessDatabase.h"
#include "data/CRecordRow.h"
#include "data/CSqlLiteral.h"

namespace {

// Together these give 5,000 + 4,000 * 24 = 101,000 part rows, with one vehicle far larger than the
// others.
const int kLargeVehicleParts = 5000;
const int kOtherVehicles = 4000;
const int kPartsPerOtherVehicle = 24;
// The two targets decide the words "met" and "MISSED" in the closing report; the exit code does
// not depend on them.
const double kPartsTargetMs = 20.0;
const double kRatioTarget = 2.5;

// The name becomes part of two benchmark names, "odbc/" and "direct/" plus the name, which the
// report later uses to look up the times. "parts_of_vehicle" is also looked for literally in
// PathsAgree and PrintComparison, so renaming that query means changing those places as well.
struct Query {
    std::string name;
    QString sql;
};

// ---- the catalogue made here ------------------------------------------------------------------

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    // SQLite allocates the message, so it is released with sqlite3_free; it may be null, hence the
    // "?".
    std::fprintf(stderr, "SQLite: %s\n", error ? error : "?");
    sqlite3_free(error);
    return false;
}

// The INSERT statements name no columns, so the column order here must match the binding order in
// InsertVehicles and the value order in PartRow.
const char* const kSchema = R"sql(
CREATE TABLE Casa (Casa TEXT COLLATE NOCASE, [Tipo Veicolo] TEXT COLLATE NOCASE, Nazione TEXT COLLATE NOCASE);
CREATE TABLE Veicolo (ID TEXT COLLATE NOCASE, Casa TEXT COLLATE NOCASE, Modello TEXT COLLATE NOCASE,
  Motore TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, [Tipo Veicolo] TEXT COLLATE NOCASE,
  [Modello Completo] TEXT COLLATE NOCASE);
CREATE TABLE Componente (Veicolo TEXT COLLATE NOCASE, Funzione TEXT COLLATE NOCASE, Note TEXT COLLATE NOCASE,
  Modello TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, [Codice Zelvo] TEXT COLLATE NOCASE,
  [Tipo Componente] TEXT COLLATE NOCASE, [Dimensioni Zelvo] TEXT COLLATE NOCASE, [Tooth or Rib] TEXT COLLATE NOCASE,
  [Size Zelvo] TEXT COLLATE NOCASE, [Length Zelvo] TEXT COLLATE NOCASE, ProfiloZE TEXT COLLATE NOCASE,
  ProfiloIS TEXT COLLATE NOCASE, BarcodeZE TEXT COLLATE NOCASE, BarcodeIS TEXT COLLATE NOCASE,
  Kit TEXT COLLATE NOCASE, TZWP TEXT COLLATE NOCASE, KZTWP TEXT COLLATE NOCASE,
  [Esiste OE Componente] TEXT COLLATE NOCASE, [Esiste OE Kit] TEXT COLLATE NOCASE, Disegno TEXT COLLATE NOCASE);
)sql";

// Made after the rows are in: building each index once over the finished table costs less than
// updating it for every insert.
const char* const kIndexes = R"sql(
CREATE INDEX CasaTipo ON Casa ([Tipo Veicolo]);
CREATE INDEX VeicoloID ON Veicolo (ID);
CREATE INDEX VeicoloCasa ON Veicolo (Casa, [Tipo Veicolo]);
CREATE INDEX VeicoloModello ON Veicolo (Modello);
CREATE INDEX ComponenteVeicolo ON Componente (Veicolo);
CREATE INDEX ComponenteCodice ON Componente ([Codice Zelvo]);
)sql";

// Bind positions count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes at once, which lets
// callers pass temporaries that are gone before the statement is stepped.
void BindText(sqlite3_stmt* statement, int column, const QByteArray& text) {
    sqlite3_bind_text(statement, column, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void InsertVehicles(sqlite3* db) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Veicolo VALUES (?, ?, ?, ?, ?, 'A', ?)", -1, &insert, nullptr);
    // Vehicle 1 becomes maker "Vantara 01", model "Orbis 1", engine "1.2 16V" and years "03/1996 -
    // 12/2001". The remainder by 40 spreads the vehicles over 40 makers, while each model name is
    // used once.
    for (int id = 1; id <= kOtherVehicles + 1; ++id) {
        const QByteArray maker = QStringLiteral("Vantara %1").arg(id % 40, 2, 10, QLatin1Char('0')).toUtf8();
        const QByteArray model = QStringLiteral("Orbis %1").arg(id).toUtf8();
        const QByteArray engine = QStringLiteral("1.%1 16V").arg(id % 9 + 1).toUtf8();
        const QByteArray year = QStringLiteral("03/%1 - 12/%2").arg(1995 + id % 20).arg(2000 + id % 20).toUtf8();
        BindText(insert, 1, QByteArray::number(id));
        BindText(insert, 2, maker);
        BindText(insert, 3, model);
        BindText(insert, 4, engine);
        BindText(insert, 5, year);
        BindText(insert, 6, model + " " + engine);
        sqlite3_step(insert);
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // The makers are drawn from the vehicles just inserted, so this has to follow the loop;
    // DISTINCT leaves one row for each of the 40.
    Exec(db, "INSERT INTO Casa SELECT DISTINCT Casa, 'A', 'Italia' FROM Veicolo ORDER BY Casa");
}

// One part row: 21 text values of realistic length, some of them empty.
std::vector<QByteArray> PartRow(int vehicle, int n) {
    // Row 0 has the code 6PK800 and row 1 has CT801; the numbers start again after 1,700 rows.
    const QByteArray code = (n % 3 == 0 ? "6PK" : "CT") + QByteArray::number(800 + n % 1700);
    // Always 13 digits: vehicle 1, row 0 gives "80" + "10000000977". Barcodes are not unique
    // across vehicles, since vehicle 2, row 0 and vehicle 1, row 977 both reach 10000001954.
    const QByteArray ean = QByteArray("80") + QByteArray::number(10000000000LL + vehicle * 977LL + n).right(11);
    const char* const functions[] = {"Distribuzione", "Alternatore", "KIT distribuzione",
                                     "Servosterzo",   "Pompa acqua", "Tendicinghia"};
    // Values stand in the column order of Componente. A default QByteArray() is null and is stored
    // as SQL NULL, so row 0 has no note but does have the kit "KT1000".
    return {QByteArray::number(vehicle),
            functions[n % 6],
            n % 5 == 0 ? QByteArray() : QByteArray("Motore 1.9 JTD 16V - dal 03/2004, senza climatizzatore"),
            "Orbis " + QByteArray::number(vehicle),
            "03/2004 - 12/2010",
            code,
            n % 3 == 0 ? "PV" : "CO",
            QByteArray::number(n % 200 + 6) + "x" + QByteArray::number(n % 2000 + 700),
            QByteArray::number(n % 200 + 6),
            "25,4",
            QByteArray::number(n % 2000 + 700),
            "PK",
            "PK",
            ean,
            ean,
            n % 4 == 0 ? "KT" + QByteArray::number(1000 + n % 900) : QByteArray(),
            n % 7 == 0 ? "TZ" + QByteArray::number(200 + n % 90) : QByteArray(),
            n % 9 == 0 ? "WP" + QByteArray::number(300 + n % 80) : QByteArray(),
            n % 2 == 0 ? "1" : "0",
            n % 4 == 0 ? "1" : "0",
            n % 3 == 0 ? "0" : "1"};
}

void InsertParts(sqlite3* db) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Componente VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert,
                       nullptr);
    for (int vehicle = 1; vehicle <= kOtherVehicles + 1; ++vehicle) {
        // Vehicle 1 is the large one; the 4,000 others get 24 parts each.
        const int parts = vehicle == 1 ? kLargeVehicleParts : kPartsPerOtherVehicle;
        for (int n = 0; n < parts; ++n) {
            const std::vector<QByteArray> row = PartRow(vehicle, n);
            for (int column = 0; column < static_cast<int>(row.size()); ++column) {
                // The test is for null, not for empty: an empty but non-null value would be stored
                // as empty text.
                if (row[column].isNull())
                    sqlite3_bind_null(insert, column + 1);
                else
                    BindText(insert, column + 1, row[column]);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
}

bool MakeCatalogue(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) return false;
    // One transaction spans all the inserts; without it SQLite would commit each of the roughly
    // 100,000 rows by itself, which is far slower.
    bool ok = Exec(db, kSchema) && Exec(db, "BEGIN");
    if (ok) {
        InsertVehicles(db);
        InsertParts(db);
        ok = Exec(db, "COMMIT") && Exec(db, kIndexes);
    }
    sqlite3_close(db);
    return ok;
}

// ---- the queries ------------------------------------------------------------------------------

QString Quoted(const QString& value) { return QLatin1Char('\'') + CSqlLiteral::Escape(value) + QLatin1Char('\''); }

// Takes the values for the WHERE clauses from the data itself, so the same queries suit a named
// catalogue and the one made here. The vehicle with the most parts is found first, then its maker,
// type, model, engine and years. In the catalogue made here that is vehicle "1" with 5,000 parts,
// maker "Vantara 01" and type "A".
std::vector<Query> CatalogueQueries(const BenchSqlite& db, int* largeVehicleParts) {
    std::vector<CRecordRow> rows;
    db.Rows(QStringLiteral("SELECT Veicolo, COUNT(*) AS n FROM Componente GROUP BY Veicolo ORDER BY n DESC LIMIT 1"),
            rows);
    const QString vehicle = rows.empty() ? QString() : rows.front().GetValue(0);
    *largeVehicleParts = rows.empty() ? 0 : rows.front().GetValue(1).toInt();
    // This call replaces the contents of rows, so the vehicle and its part count had to be taken
    // out beforehand.
    db.Rows(QStringLiteral("SELECT Casa, [Tipo Veicolo], Modello, Motore, Data FROM Veicolo WHERE ID = ") +
                Quoted(vehicle),
            rows);
    const CRecordRow info = rows.empty() ? CRecordRow() : rows.front();
    const QString maker = info.GetValue(0);
    const QString type = info.GetValue(1);

    std::vector<Query> queries = {
        {"parts_of_vehicle",
         QStringLiteral("SELECT [Funzione], [Note], [Codice Zelvo], [Dimensioni Zelvo], ProfiloZE, BarcodeZE, [Kit], "
                        "TZWP, KZTWP, [Esiste OE Componente], [Esiste OE Kit], Disegno FROM Componente WHERE "
                        "Veicolo = ") +
             Quoted(vehicle)},
        {"vehicle_id", QStringLiteral("SELECT ID FROM Veicolo WHERE Modello = ") + Quoted(info.GetValue(2)) +
                           QStringLiteral(" AND Motore = ") + Quoted(info.GetValue(3)) +
                           QStringLiteral(" AND Data = ") + Quoted(info.GetValue(4))},
        {"makers_of_type", QStringLiteral("SELECT Casa FROM Casa WHERE [Tipo Veicolo] = ") + Quoted(type)},
        {"makers_with_vehicles",
         QStringLiteral("SELECT DISTINCT Casa FROM Veicolo WHERE [Tipo Veicolo] = ") + Quoted(type)},
        {"models_of_maker", QStringLiteral("Select DISTINCT Modello, Motore, Data FROM Veicolo WHERE Casa = ") +
                                Quoted(maker) + QStringLiteral(" AND [Tipo Veicolo] = ") + Quoted(type)},
    };
    // The schema made here has no such table. Adding the query regardless would make PathsAgree
    // fail and end the run before anything is timed.
    if (!db.Value(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'Corrispondenza Tutta'")).isEmpty())
        queries.push_back(
            {"cross_reference_makers",
             QStringLiteral("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE [Tipo Componente] = 'CO'")});
    return queries;
}

// Compares column names as well as values, and row by row in order. The timed queries have no
// ORDER BY, so both paths must also return their rows in the same sequence to pass.
bool SameRows(const std::vector<CRecordRow>& a, const std::vector<CRecordRow>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].GetNames() != b[i].GetNames() || a[i].GetValues() != b[i].GetValues()) return false;
    }
    return true;
}

// ---- reporting --------------------------------------------------------------------------------

// The console output, plus each run's time kept for the comparison at the end.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    // The base class prints first, so the usual console table still appears; the times are then
    // kept by benchmark name.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as mean and median are left out, as are runs that ended in an error.
            // When a benchmark is repeated, the last repetition replaces the earlier ones. The
            // adjusted time is per iteration in the benchmark's own unit, which is milliseconds
            // because every benchmark here is registered with kMillisecond.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_ms[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    double Ms(const std::string& name) const {
        const auto found = m_ms.find(name);
        // Zero means that no time was kept under this name, and PrintComparison relies on that to
        // drop a query from its table.
        return found == m_ms.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_ms;
};

void PrintComparison(const ComparingReporter& reporter, const std::vector<Query>& queries, int rows,
                     int largeVehicleParts) {
    std::printf("\n%-24s %12s %12s %8s\n", "query", "odbc ms", "direct ms", "ratio");
    for (const Query& query : queries) {
        const double odbc = reporter.Ms("odbc/" + query.name);
        const double direct = reporter.Ms("direct/" + query.name);
        if (odbc <= 0 || direct <= 0) continue;  // left out by --benchmark_filter
        // A ratio above 1 means ODBC is slower: 15 ms against 6 ms prints 2.50.
        std::printf("%-24s %12.3f %12.3f %8.2f\n", query.name.c_str(), odbc, direct, odbc / direct);
    }
    const double odbc = reporter.Ms("odbc/parts_of_vehicle");
    const double direct = reporter.Ms("direct/parts_of_vehicle");
    // Without a direct time the ratio is set to 0 rather than divided by zero.
    const double ratio = direct > 0 ? odbc / direct : 0.0;
    // The 12 is fixed text that matches the select list of "parts_of_vehicle"; a change to that
    // list needs the same change here.
    std::printf("\nparts of the largest vehicle: %d rows x 12 columns (%d fitted)\n", rows, largeVehicleParts);
    std::printf("  through ODBC %.2f ms (target < %.0f ms): %s\n", odbc, kPartsTargetMs,
                odbc < kPartsTargetMs ? "met" : "MISSED");
    std::printf("  ODBC / direct %.2f (target <= %.1f): %s\n", ratio, kRatioTarget,
                ratio <= kRatioTarget ? "met" : "MISSED");
    // Connecting has no direct counterpart and is not among the queries, so it gets a line of its
    // own instead of a table row.
    std::printf("registering and connecting once: %.3f ms\n", reporter.Ms("odbc/connect"));
}

// The working copy the benchmarks read: the named catalogue's, else a catalogue made here.
bool PrepareCatalogue(const BenchRun& run, const QString& copy) {
    // Once a catalogue is named, failing to copy it ends the run; there is no fall back to
    // generated data, whose figures could be mistaken for those of the named one.
    if (!BenchRun::CatalogueFolder().isEmpty()) {
        if (!run.MakeWorkingCopy()) return false;
        std::printf("catalogue: %s\n", qPrintable(BenchRun::CatalogueFolder() + QStringLiteral("/dati.prv")));
        return true;
    }
    if (!MakeCatalogue(copy)) return false;
    std::printf("catalogue: made here (PRAVELLO_BENCH_CATALOGUE not set): %d-part vehicle, %d part rows\n",
                kLargeVehicleParts, kLargeVehicleParts + kOtherVehicles * kPartsPerOtherVehicle);
    return true;
}

// Whether both paths give the same rows for every query; `partsRows` gets the row count of the
// largest vehicle's parts.
bool PathsAgree(CAccessDatabase& odbc, const BenchSqlite& direct, const std::vector<Query>& queries, int* partsRows) {
    // Runs before any timing, so that the figures compare two paths known to give equal results.
    // It stops at the first query that fails or differs.
    for (const Query& query : queries) {
        std::vector<CRecordRow> rows;
        // The order of the tests matters: ExecuteQuery fills the rows that GetRows returns, and
        // Rows fills the local vector, before SameRows compares the two.
        if (!odbc.ExecuteQuery(query.sql, true) || !direct.Rows(query.sql, rows) || !SameRows(odbc.GetRows(), rows)) {
            std::fprintf(stderr, "%s: the two paths disagree\n", query.name.c_str());
            return false;
        }
        if (query.name == "parts_of_vehicle") *partsRows = static_cast<int>(rows.size());
    }
    return true;
}

// Registering only stores the lambdas; they run later, inside RunBenchmarks. The two connections
// are captured by reference and must still be open then, while each lambda holds its own copy of
// the query.
void RegisterQueries(CAccessDatabase& odbc, const BenchSqlite& direct, const std::vector<Query>& queries) {
    for (const Query& query : queries) {
        benchmark::RegisterBenchmark(("odbc/" + query.name).c_str(), [&odbc, query](benchmark::State& state) {
            for (auto _ : state) {
                // An error ends the remaining iterations and marks the run, so ComparingReporter
                // keeps no time for it.
                if (!odbc.ExecuteQuery(query.sql, true)) state.SkipWithError("query failed");
                benchmark::DoNotOptimize(odbc.GetRows().data());
            }
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("direct/" + query.name).c_str(), [&direct, query](benchmark::State& state) {
            for (auto _ : state) {
                // ReadAsText makes each cell text but builds no CRecordRow, unlike the Rows call
                // used for the check. The printed ratio therefore sets finished rows on the ODBC
                // side against bare cell reads on this one.
                if (direct.ReadAsText(query.sql).rows < 0) state.SkipWithError("query failed");
            }
        })->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int BenchProgram(BenchApplication& application) {
    // Declared first because it redirects HOME before the data source is registered, and because
    // locals are destroyed in reverse: both connections are gone before the temporary folder
    // holding the database is removed.
    const BenchRun run;
    const QString copy = run.WorkingCopy();
    if (!PrepareCatalogue(run, copy)) return 1;

    const BenchSqlite direct(copy);
    if (!direct.IsOpen()) return 1;
    CAccessDatabase odbc;
    if (!odbc.CreateDataSource(QStringLiteral("SQLite3"), copy) || !odbc.OpenDatabase()) return 1;

    int largeVehicleParts = 0;
    const std::vector<Query> queries = CatalogueQueries(direct, &largeVehicleParts);
    int partsRows = 0;
    // When the paths disagree the program exits with 1 and times nothing.
    if (!PathsAgree(odbc, direct, queries, &partsRows)) return 1;
    RegisterQueries(odbc, direct, queries);

    // What every window with a helper pays when it opens: register the data source and connect.
    benchmark::RegisterBenchmark("odbc/connect", [&copy](benchmark::State& state) {
        // The object is made inside the loop, so each iteration registers and connects afresh, and
        // its destruction is part of the measured time.
        for (auto _ : state) {
            CAccessDatabase db;
            if (!db.CreateDataSource(QStringLiteral("SQLite3"), copy) || !db.OpenDatabase())
                state.SkipWithError("connection failed");
        }
    })->Unit(benchmark::kMillisecond);

    // It must be the reporter passed to RunBenchmarks, as PrintComparison reads the times it
    // gathered during that run.
    ComparingReporter reporter;
    const int result = application.RunBenchmarks(&reporter);
    PrintComparison(reporter, queries, partsRows, largeVehicleParts);

    odbc.Close();
    return result;
}
