/*
 * Builds the surroundings of a screen benchmark in a fixed order: database copy, current folder,
 * context, language, error handler, SQLite connection. Prepare must have returned true before the
 * context, the connection or the part look-up is used, as the pointers behind them are set there.
 */
#include "BenchScreenRun.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <cstdio>

#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"

BenchScreenRun::BenchScreenRun() = default;

BenchScreenRun::~BenchScreenRun() = default;

bool BenchScreenRun::Prepare(int nLanguage, const MakeContext& makeContext) {
    if (!m_run.MakeWorkingCopy()) return false;
    // MakeWorkingCopy goes back to the earlier folder when it ends, so the catalogue folder is
    // entered again here, before the context is made.
    QDir::setCurrent(BenchRun::CatalogueFolder());
    m_app = makeContext ? makeContext() : std::make_unique<CAppContext>();
    m_app->m_languageManager.SetLanguage(nLanguage);
    CScreenHelper::SetFatalErrorHandler(
        [](const QString& message) { std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData()); });
    m_sqlite = std::make_unique<BenchSqlite>(m_run.WorkingCopy());
    if (m_sqlite->IsOpen()) return true;
    std::fprintf(stderr, "cannot open %s\n", qPrintable(m_run.WorkingCopy()));
    return false;
}

QString BenchScreenRun::MostCrossReferencedPart() const {
    return m_sqlite->Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' "
                       "GROUP BY [Codice Zelvo] ORDER BY COUNT(*) DESC LIMIT 1"));
}

void BenchScreenRun::TimeChoice(benchmark::State& state, platform::ComboBox& list, int nIndex) {
    for (auto _ : state) {
        list.SetCurSel(nIndex);
        emit list.activated(nIndex);
        BenchApplication::PaintPending();
    }
}
