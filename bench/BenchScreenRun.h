#pragma once
#include <memory>

#include "BenchRun.h"

class CAppContext;

// The run of a screen benchmark as the start-up leaves it: the full catalogue as the current
// folder, the working copy of its database in the run's own system folder, the run's context in
// one interface language, and layout errors written to stderr rather than ending the program.
class BenchScreenRun {
public:
    BenchScreenRun();
    ~BenchScreenRun();
    BenchScreenRun(const BenchScreenRun&) = delete;
    BenchScreenRun& operator=(const BenchScreenRun&) = delete;

    // False, with the reason on stderr, when the catalogue cannot be copied.
    bool Prepare(int nLanguage);
    const BenchRun& Run() const { return m_run; }

private:
    BenchRun m_run;
    std::unique_ptr<CAppContext> m_app;
};
