/*
 * Copies the files of one source folder into the output folder, asking a function for each file's
 * target path. The three factories build the same step and differ in label, default folder and
 * that function. Files are taken in name order, and the first failure ends the run with the source
 * file's name and the error, leaving earlier copies in place.
 */
#include "ResourceCopyStep.h"

#include "CatalogueContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

ResourceCopyStep::ResourceCopyStep(QString name, QString sourceDir, TargetName targetName)
    : m_name(std::move(name)), m_sourceDir(std::move(sourceDir)), m_targetName(std::move(targetName)) {}

std::unique_ptr<ResourceCopyStep> ResourceCopyStep::helpDocuments(const QString& sourceDir) {
    return std::make_unique<ResourceCopyStep>(QStringLiteral("help documents"), sourceDir, [](const QString& file) {
        // The suffix matches in any letter case but the name is kept: "Guide.RTF" goes to
        // "Help/Guide.RTF".
        return file.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive) ? QStringLiteral("Help/") + file : QString();
    });
}

std::unique_ptr<ResourceCopyStep> ResourceCopyStep::layoutFile(const QString& sourceDir) {
    return std::make_unique<ResourceCopyStep>(QStringLiteral("layout file"), sourceDir, [](const QString& file) {
        return file == QLatin1String("config.ini") ? file : QString();
    });
}

std::unique_ptr<ResourceCopyStep> ResourceCopyStep::languageFiles(const QString& sourceDir) {
    return std::make_unique<ResourceCopyStep>(QStringLiteral("language files"), sourceDir, [](const QString& file) {
        // Needs two lower-case hex digits: "language0a.txt" becomes "language0a.lng", while
        // "language0A.txt" is skipped. Being static, the pattern is built once.
        static const QRegularExpression pattern(QStringLiteral("^(language[0-9a-f]{2})\\.txt$"));
        const QRegularExpressionMatch match = pattern.match(file);
        return match.hasMatch() ? match.captured(1) + QStringLiteral(".lng") : QString();
    });
}

QString ResourceCopyStep::write(const CatalogueContext& context) {
    const QDir source(m_sourceDir);
    if (!source.exists()) return QString();
    for (const QString& file : source.entryList(QDir::Files, QDir::Name)) {
        const QString target = m_targetName(file);
        if (target.isEmpty()) continue;
        const QString error = copyFile(source.filePath(file), context.outDir.filePath(target));
        if (!error.isEmpty()) return file + QStringLiteral(": ") + error;
    }
    return QString();
}

QString ResourceCopyStep::copyFile(const QString& from, const QString& to) {
    QFile input(from);
    if (!input.open(QIODevice::ReadOnly)) return input.errorString();
    // Creates missing parents such as "Help" and succeeds when the folder exists. The source is
    // opened first, so an unreadable one creates no folder.
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) return QStringLiteral("cannot create the folder of ") + to;
    QSaveFile output(to);
    if (!output.open(QIODevice::WriteOnly)) return output.errorString();
    output.write(input.readAll());
    // commit() also fails after an earlier write error, which is how a full disk is reported; the
    // old file then remains.
    return output.commit() ? QString() : output.errorString();
}
