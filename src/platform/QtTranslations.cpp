/*
 * Keeps at most one Qt translation and one supplement to it installed in the application.
 * Function-local statics own both translators and remember the locale name, and each call of Use
 * removes the old set before it looks for a new one.
 */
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

// The texts of the print dialog that Qt's own translations leave in English, from the program's
// resources, over Qt's own: the last installed is asked first.
std::unique_ptr<QTranslator>& InstalledGaps() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& InstalledName() {
    static QString name;
    return name;
}

void Remove() {
    // Each translator is taken out of the application before it is deleted. Null entries are
    // skipped, so this also works when nothing is installed.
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
        // QTranslator::load also tries shortened names, so "pt_BR" can be served by a qtbase_pt
        // file; the name recorded below is still "pt_BR".
        if (!translator->load(QStringLiteral("qtbase_") + name, folder)) continue;
        // A refused installation ends the search, with nothing in use.
        if (!QCoreApplication::installTranslator(translator.get())) return false;
        Installed() = std::move(translator);
        InstalledName() = name;
        auto gaps = std::make_unique<QTranslator>();
        // The supplement is optional: without one for this locale the result is still true.
        if (gaps->load(QStringLiteral("qtbase_extra_") + name, QStringLiteral(":/qt-translations")) &&
            QCoreApplication::installTranslator(gaps.get()))
            InstalledGaps() = std::move(gaps);
        return true;
    }
    return false;
}

QString QtTranslations::Current() { return InstalledName(); }

}  // namespace platform
