#include "BenchScreenRun.h"

#include <QDir>
#include <QString>
#include <cstdio>

#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"

BenchScreenRun::BenchScreenRun() = default;

BenchScreenRun::~BenchScreenRun() = default;

bool BenchScreenRun::Prepare(int nLanguage) {
    if (!m_run.MakeWorkingCopy()) return false;
    QDir::setCurrent(BenchRun::CatalogueFolder());
    m_app = std::make_unique<CAppContext>();
    m_app->m_languageManager.SetLanguage(nLanguage);
    CScreenHelper::SetFatalErrorHandler([](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    return true;
}
