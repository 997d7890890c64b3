#include "BenchScreenRun.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdio>

#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"

BenchScreenRun::BenchScreenRun() = default;

BenchScreenRun::~BenchScreenRun() = default;

bool BenchScreenRun::Prepare(int nLanguage) {
    if (!m_run.MakeWorkingCopy()) return false;
    QDir::setCurrent(BenchRun::CatalogueFolder());
    m_app = std::make_unique<CAppContext>();
    m_app->m_languageManager.SetLanguage(nLanguage);
    CScreenHelper::SetFatalErrorHandler(
        [](const QString& message) { std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData()); });
    return true;
}

void BenchScreenRun::TimeChoice(benchmark::State& state, platform::ComboBox& list, int nIndex, QWidget& screen) {
    QImage painted(screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        list.SetCurSel(nIndex);
        emit list.activated(nIndex);
        QCoreApplication::processEvents();
        screen.render(&painted);
        benchmark::DoNotOptimize(painted.constBits());
    }
}
