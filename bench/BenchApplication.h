#pragma once
#include <memory>

class QApplication;

namespace benchmark {
class BenchmarkReporter;
}

// The application object of a benchmark that makes widgets, on the offscreen platform unless the
// environment names another, and the run of the benchmarks the program registered.
class BenchApplication {
public:
    BenchApplication(int& argc, char** argv);
    ~BenchApplication();
    BenchApplication(const BenchApplication&) = delete;
    BenchApplication& operator=(const BenchApplication&) = delete;

    // Runs the benchmarks the command line selects, shown by the reporter (the library's own when
    // none is given); the program's exit code.
    int RunBenchmarks(benchmark::BenchmarkReporter* reporter = nullptr);
    // What the user waits for after an event's handler: the events it posted, then the paint of
    // every window area it marked for repainting, done now rather than on the platform's next
    // frame.
    static void PaintPending();
    // Drops the offscreen platform's notes on what it cannot do, which would bury the figures.
    static void QuietenPlatformNotes();

private:
    int& m_argc;
    char** m_argv;
    std::unique_ptr<QApplication> m_application;
};
