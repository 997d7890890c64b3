#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& InstalledName() {
    static QString name;
    return name;
}

void Remove() {
    if (Installed()) QCoreApplication::removeTranslator(Installed().get());
    Installed().reset();
    InstalledName().clear();
}

}  // namespace

bool QtTranslations::Use(const QStringList& localeNames) {
    Remove();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : localeNames) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("qtbase_") + name, folder)) continue;
        if (!QCoreApplication::installTranslator(translator.get())) return false;
        Installed() = std::move(translator);
        InstalledName() = name;
        return true;
    }
    return false;
}

QString QtTranslations::Current() { return InstalledName(); }

}  // namespace platform
