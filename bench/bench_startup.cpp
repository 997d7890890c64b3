// The start of the program, timed from exec to the language screen painted, on the full catalogue
// (the folder in PRAVELLO_BENCH_CATALOGUE), beside its limits in the same run:
//  - `cp` of the same data file, a process that copies all of it;
//  - copy_file_range of the data file from offset 10, the copy the start-up cannot do without;
//  - the start-up's own copy of the data file from offset 10 (FileTailCopy) both ways: the
//    kernel's copy and the page-aligned buffer, so that the faster one is seen to be the one taken.
// The program's run is this benchmark started again as a child that does what the program's main
// does (the same start-up code: instance lock, settings, working copy, cart file, backdrop,
// language screen) and, once the language screen is painted, reports its peak memory (VmHWM) and
// ends. Targets: within the streamed copy's time + 150 ms, and a peak under 150 MB; with a stale
// 100 MB working copy of a killed run in the system folder, no longer than without.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "BenchApplication.h"
#include "BenchMain.h"
#include "BenchRun.h"
#include "app/CPravelloApp.h"
#include "platform/Application.h"
#include "platform/FileTailCopy.h"

namespace {

const char kChildFlag[] = "--start-up-child";
const double kPeakTargetMb = 150.0;
const int kStaleCopyMb = 100;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The child: the program's main, with a timer that fires in the language screen's event loop,
// the first loop of the run.
int RunChild(int argc, char** argv) {
    BenchApplication::QuietenPlatformNotes();
    platform::Application application(argc, argv);
    CPravelloApp theApp;
    QTimer::singleShot(0, [] {
        BenchApplication::PaintPending();
        std::printf("painted %.1f\n", BenchRun::PeakMb());
        std::fflush(stdout);
        std::_Exit(0);
    });
    theApp.InitInstance();
    std::printf("ended without the language screen\n");
    return 1;
}

// Runs a program and waits for its end; the child's first output line, when asked for.
bool Spawn(const std::vector<std::string>& arguments, std::string* firstLine) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while (spawned == 0 && output.find('\n') == std::string::npos &&
           (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid) return false;
    if (firstLine) *firstLine = output.substr(0, output.find('\n'));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string DataFile() { return (BenchRun::CatalogueFolder() + QStringLiteral("/dati.prv")).toStdString(); }

// A working copy of `megabytes` where the program makes its own, as a run that was killed leaves it.
bool LeaveStaleCopy(const BenchRun* run, int megabytes) {
    QFile stale(run->WorkingCopy());
    if (!stale.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray block(1 << 20, 'S');
    for (int i = 0; i < megabytes; ++i)
        if (stale.write(block) != block.size()) return false;
    // On disk before the clock starts, as a copy of an earlier run is.
    return stale.flush() && ::fsync(stale.handle()) == 0;
}

void BM_StartToLanguageScreen(benchmark::State& state, const BenchRun* run, int staleMegabytes) {
    const std::string self = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    double peak = 0;
    for (auto _ : state) {
        if (staleMegabytes > 0 && !LeaveStaleCopy(run, staleMegabytes)) {
            state.SkipWithError("the stale working copy could not be written");
            return;
        }
        const Clock::time_point start = Clock::now();
        std::string line;
        const bool ok = Spawn({self, kChildFlag}, &line);
        const double ms = MsSince(start);
        if (!ok || line.rfind("painted ", 0) != 0) {
            state.SkipWithError(("the program did not reach the language screen: " + line).c_str());
            return;
        }
        peak = std::stod(line.substr(8));
        state.SetIterationTime(ms / 1000.0);
        QFile::remove(run->WorkingCopy());
    }
    state.counters["peak_MB"] = peak;
    state.counters["peak_target_MB"] = kPeakTargetMb;
    state.SetLabel(staleMegabytes > 0 ? "the same with a stale 100 MB working copy left by a killed run"
                                      : "exec to the language screen painted (target: streamed copy + 150 ms)");
}

void BM_StartToLanguageScreenFresh(benchmark::State& state, const BenchRun* run) {
    BM_StartToLanguageScreen(state, run, 0);
}

void BM_StartToLanguageScreenOverStaleCopy(benchmark::State& state, const BenchRun* run) {
    BM_StartToLanguageScreen(state, run, kStaleCopyMb);
}

void BM_PlainCopy(benchmark::State& state, const BenchRun* run) {
    const std::string target = run->WorkingCopy().toStdString() + ".cp";
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool ok = Spawn({"cp", DataFile(), target}, nullptr);
        state.SetIterationTime(MsSince(start) / 1000.0);
        if (!ok) state.SkipWithError("cp failed");
        ::unlink(target.c_str());
    }
    state.SetLabel("limit: cp of the data file");
}

// The least any start-up can do: the kernel copies the file from offset 10 into a new file.
bool CopyFromOffset(const std::string& source, const std::string& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    loff_t offset = 10;
    ssize_t copied = 1;
    while (in >= 0 && out >= 0 && copied > 0) copied = ::copy_file_range(in, &offset, out, nullptr, 1 << 30, 0);
    const bool ok = in >= 0 && out >= 0 && copied == 0;
    if (in >= 0) ::close(in);
    if (out >= 0) ::close(out);
    return ok;
}

void BM_StreamedCopy(benchmark::State& state, const BenchRun* run) {
    const std::string target = run->WorkingCopy().toStdString() + ".stream";
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool ok = CopyFromOffset(DataFile(), target);
        state.SetIterationTime(MsSince(start) / 1000.0);
        if (!ok) state.SkipWithError("copy_file_range failed");
        ::unlink(target.c_str());
    }
    state.SetLabel("limit: copy_file_range from offset 10");
}

void TimeTailCopy(benchmark::State& state, const BenchRun* run, platform::FileTailCopy::Method method) {
    const QString target = run->WorkingCopy() + QStringLiteral(".tail");
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const auto result = platform::FileTailCopy::Copy(QString::fromStdString(DataFile()), 10, target, method);
        state.SetIterationTime(MsSince(start) / 1000.0);
        if (result != platform::FileTailCopy::Result::Copied) state.SkipWithError("the copy failed");
        QFile::remove(target);
    }
}

void BM_TailCopyKernel(benchmark::State& state, const BenchRun* run) {
    TimeTailCopy(state, run, platform::FileTailCopy::Method::Kernel);
    state.SetLabel("the start-up's copy as it runs");
}

void BM_TailCopyChunks(benchmark::State& state, const BenchRun* run) {
    TimeTailCopy(state, run, platform::FileTailCopy::Method::Chunks);
    state.SetLabel("the start-up's copy through the page-aligned buffer");
}

void RegisterAll(const BenchRun* run) {
    const auto add = [run](const char* name, void (*function)(benchmark::State&, const BenchRun*)) {
        benchmark::RegisterBenchmark(name, function, run)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);
    };
    add("start-up/limit: streamed copy", BM_StreamedCopy);
    add("start-up/limit: cp", BM_PlainCopy);
    add("start-up/copy: as the start-up runs it", BM_TailCopyKernel);
    add("start-up/copy: buffered", BM_TailCopyChunks);
    add("start-up/program", BM_StartToLanguageScreenFresh);
    add("start-up/program, stale copy", BM_StartToLanguageScreenOverStaleCopy);
}

}  // namespace

int BenchChild(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], kChildFlag) == 0 ? RunChild(argc, argv) : -1;
}

int BenchProgram(BenchApplication& application) {
    const BenchRun run;
    if (BenchRun::CatalogueFolder().isEmpty() || !QDir::setCurrent(BenchRun::CatalogueFolder())) {
        std::fprintf(stderr, "PRAVELLO_BENCH_CATALOGUE must name a catalogue folder\n");
        return 1;
    }
    RegisterAll(&run);
    return application.RunBenchmarks();
}
