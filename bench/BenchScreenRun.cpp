#include "BenchScreenRun.h"

#include <QDir>
#include <QString>
#include <cstdio>

#include "framework/CAppContext.h"
#include "framework/CScreenHelper.h"

namespace {

const int kEnglish = 9;

}  // namespace

BenchScreenRun::BenchScreenRun() = default;

BenchScreenRun::~BenchScreenRun() { CScreenHelper::SetFatalErrorHandler(nullptr); }

bool BenchScreenRun::Prepare() {
    if (!m_run.MakeWorkingCopy()) return false;
    QDir::setCurrent(BenchRun::CatalogueFolder());
    m_pApp = std::make_unique<CAppContext>();
    m_pApp->m_languageManager.SetLanguage(kEnglish);
    CScreenHelper::SetFatalErrorHandler([](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    return true;
}
