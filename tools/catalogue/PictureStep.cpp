/*
 * Renders each listed picture in turn and saves it below the output folder. The first failure ends
 * the run with a message led by the entry's relative path; files saved before it stay in place.
 */
#include "PictureStep.h"

#include "CatalogueContext.h"
#include "PictureList.h"
#include "TechnicalDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

const int kJpegQuality = 90;

}  // namespace

QString PictureStep::write(const CatalogueContext& context) {
    for (const PictureList::Entry& entry : PictureList::of(context.catalogue, context.size)) {
        const QImage image = TechnicalDrawing::render(entry.subject, entry.kitPicture, entry.size);
        const QString error = save(image, context.outDir.filePath(entry.path),
                                   entry.format == PictureList::Format::Jpeg);
        if (!error.isEmpty()) return entry.path + QStringLiteral(": ") + error;
    }
    return QString();
}

QString PictureStep::save(const QImage& image, const QString& path, bool jpeg) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return QStringLiteral("cannot create the folder");
    // The data goes to a temporary file until commit(). Returning early after a failed write
    // discards it and leaves an existing picture untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    QImageWriter writer(&file, jpeg ? "jpg" : "bmp");
    if (jpeg) writer.setQuality(kJpegQuality);
    // Both target formats lack an alpha channel, so no transparency reaches the encoder.
    if (!writer.write(image.convertToFormat(jpeg ? QImage::Format_RGB32 : QImage::Format_RGB888)))
        return writer.errorString();
    return file.commit() ? QString() : file.errorString();
}
