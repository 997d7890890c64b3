#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "BenchApplication.h"
#include "BenchRun.h"
#include "BenchSqlite.h"

class CAppContext;

namespace benchmark {
class State;
}
namespace platform {
class ComboBox;
}

// The run of a screen benchmark as the start-up leaves it: the full catalogue as the current
// folder, the working copy of its database in the run's own system folder, the run's context in
// one interface language, layout errors written to stderr rather than ending the program, and the
// same working copy open through the SQLite C API for the limits.
class BenchScreenRun {
public:
    // Makes the run's context once the working copy exists; a plain CAppContext by default.
    using MakeContext = std::function<std::unique_ptr<CAppContext>()>;

    BenchScreenRun();
    ~BenchScreenRun();
    BenchScreenRun(const BenchScreenRun&) = delete;
    BenchScreenRun& operator=(const BenchScreenRun&) = delete;

    // False, with the reason on stderr, when the catalogue cannot be copied or opened.
    bool Prepare(int nLanguage, const MakeContext& makeContext = {});
    const BenchRun& Run() const { return m_run; }
    CAppContext& Context() const { return *m_app; }
    const BenchSqlite& Sqlite() const { return *m_sqlite; }
    // The part with the most OE cross references, the one whose cross-reference window is largest.
    QString MostCrossReferencedPart() const;

    // A screen made, shown and painted, as the user first sees it.
    template <class Screen>
    static std::unique_ptr<Screen> ShownScreen() {
        auto screen = std::make_unique<Screen>();
        screen->CreateModeless(nullptr);
        screen->show();
        BenchApplication::PaintPending();
        return screen;
    }

    // Times the user's choice of a list entry until what it changed on the screen is painted,
    // once per iteration of the state.
    static void TimeChoice(benchmark::State& state, platform::ComboBox& list, int nIndex);

private:
    BenchRun m_run;
    std::unique_ptr<CAppContext> m_app;
    std::unique_ptr<BenchSqlite> m_sqlite;
};
