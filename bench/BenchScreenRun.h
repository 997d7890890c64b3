#pragma once
#include <memory>

#include "BenchRun.h"

class CAppContext;

// A screen benchmark's run as the start-up leaves it: the full catalogue as the current folder,
// its working copy in the run's system folder, the run's context in English, and layout errors
// told on stderr.
class BenchScreenRun {
public:
    BenchScreenRun();
    ~BenchScreenRun();
    BenchScreenRun(const BenchScreenRun&) = delete;
    BenchScreenRun& operator=(const BenchScreenRun&) = delete;

    // False, with the reason on stderr, when the full catalogue cannot be used.
    bool Prepare();

    const BenchRun& Run() const { return m_run; }
    CAppContext& App() const { return *m_pApp; }

private:
    BenchRun m_run;
    std::unique_ptr<CAppContext> m_pApp;
};
