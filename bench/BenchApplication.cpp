#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>

BenchApplication::BenchApplication(int& argc, char** argv) : m_argc(argc), m_argv(argv) {
    // Set before the application exists: it picks its platform when it is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
}

BenchApplication::~BenchApplication() = default;

int BenchApplication::RunBenchmarks() {
    benchmark::Initialize(&m_argc, m_argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
