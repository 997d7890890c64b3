#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {

// The offscreen platform says for every window what it cannot do; that would bury the figures.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

BenchApplication::BenchApplication(int& argc, char** argv) : m_argc(argc), m_argv(argv) {
    QuietenPlatformNotes();
    // Set before the application exists: it picks its platform when it is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
}

BenchApplication::~BenchApplication() = default;

int BenchApplication::RunBenchmarks(benchmark::BenchmarkReporter* reporter) {
    benchmark::Initialize(&m_argc, m_argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}

void BenchApplication::PaintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        // A window's update request paints its marked areas into its backing store and flushes it.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &request);
    }
}

void BenchApplication::QuietenPlatformNotes() { qInstallMessageHandler(QuietPlatformNotes); }
