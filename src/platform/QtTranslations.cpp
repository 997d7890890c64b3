/*
 * Installs Qt's translations for the first locale that loads, then lays a QtTranslationGaps
 * translator over them. Function-local statics own both translators and hold the locale name; each
 * Use begins by emptying all three, so a failed call leaves none of the earlier language behind.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/QtTranslationGaps.h"

namespace platform {

namespace {

std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Over Qt's own translations: the last installed is asked first.
std::unique_ptr<QTranslator>& InstalledGaps() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& InstalledName() {
    static QString name;
    return name;
}

void Remove() {
    for (std::unique_ptr<QTranslator>* translator : {&InstalledGaps(), &Installed()}) {
        if (*translator) QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    InstalledName().clear();
}

}  // namespace

bool QtTranslations::Use(const QStringList& localeNames) {
    Remove();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : localeNames) {
        auto translator = std::make_unique<QTranslator>();
        // load() also tries shorter names, so "pt_BR" may be served by qtbase_pt; the name kept is
        // still "pt_BR".
        if (!translator->load(QStringLiteral("qtbase_") + name, folder)) continue;
        if (!QCoreApplication::installTranslator(translator.get())) return false;
        // installTranslator takes no ownership; the static keeps the translator alive while Qt
        // uses it.
        Installed() = std::move(translator);
        InstalledName() = name;
        auto gaps = std::make_unique<QtTranslationGaps>(name);
        if (!gaps->isEmpty() && QCoreApplication::installTranslator(gaps.get())) InstalledGaps() = std::move(gaps);
        return true;
    }
    return false;
}

QString QtTranslations::Current() { return InstalledName(); }

}  // namespace platform
