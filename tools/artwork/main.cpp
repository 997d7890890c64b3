// pravello-artwork: renders the catalogue's bitmaps, cursors, icon and backdrop from their SVG
// sources at their exact pixel sizes and writes a Qt resource list naming them.
//
//   pravello-artwork --src tools/artwork --out DIR [--sheets DIR]
//
// A picture whose source is missing or does not render is left out with a warning, so that the
// program shows an empty button instead of the build failing.

#include "Manifest.h"
#include "Renderer.h"
#include "Sheet.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
    existing.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(bytes);
    return out.commit();
}

QByteArray encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Writes a picture in its kind's format; false, with the reason on stderr, when it cannot.
bool writePicture(const ArtworkEntry& entry, const QImage& image, const QString& path) {
    const QByteArray bytes = entry.kind == ArtworkEntry::Kind::Backdrop ? encode(image, "JPG", 92)
                                                                        : encode(image, "PNG");
    if (writeWhole(path, bytes)) return true;
    std::fprintf(stderr, "pravello-artwork: cannot write %s\n", qPrintable(path));
    return false;
}

// The same picture for screens of twice the pixel density, from the same source, listed beside
// the picture; one that does not render is left out with a warning. False when it cannot be written.
bool writeDoubleSize(Renderer& renderer, const ArtworkEntry& entry, const QString& out, QStringList& resources) {
    QString error;
    const QImage doubled = renderer.render(entry, &error, 2);
    if (doubled.isNull()) {
        std::fprintf(stderr, "pravello-artwork: warning: %s (line %d) left out at 2x: %s\n", qPrintable(entry.id),
                     entry.line, qPrintable(error));
        return true;
    }
    const QString rel = entry.outputPath(2);
    if (!writePicture(entry, doubled, out + '/' + rel)) return false;
    resources << rel;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Rendering needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"src", "Folder with artwork.txt and the SVG sources.", "dir"});
    parser.addOption({"out", "Folder that receives the pictures and pravello_bitmaps.qrc.", "dir"});
    parser.addOption({"sheets", "Folder for the contact sheets and screen mock-ups.", "dir"});
    parser.process(app);
    if (!parser.isSet("src") || !parser.isSet("out")) {
        std::fprintf(stderr, "pravello-artwork: --src and --out are required\n");
        return 2;
    }
    const QString src = parser.value("src");
    const QString out = parser.value("out");

    const Manifest manifest = Manifest::read(src + "/artwork.txt");
    for (const QString& e : manifest.errors) std::fprintf(stderr, "pravello-artwork: warning: %s\n", qPrintable(e));

    for (const char* sub : {"bitmaps", "cursors", "icons", "backdrop"}) QDir().mkpath(out + '/' + sub);

    Renderer renderer(manifest, src + "/svg");
    QMap<QString, QImage> images;  // by output path
    QStringList resources;
    QString hotSpots;
    int failures = 0;
    for (const ArtworkEntry& entry : manifest.entries) {
        QString error;
        QImage image = renderer.render(entry, &error);
        if (image.isNull()) {
            std::fprintf(stderr, "pravello-artwork: warning: %s (line %d) left out: %s\n", qPrintable(entry.id),
                         entry.line, qPrintable(error));
            ++failures;
            continue;
        }
        if (entry.kind == ArtworkEntry::Kind::Cursor) {
            // The hot spot travels in the picture too, for readers that take it from there.
            image.setText("HotspotX", QString::number(entry.hotSpot.x()));
            image.setText("HotspotY", QString::number(entry.hotSpot.y()));
        }
        const QString rel = entry.outputPath();
        if (!writePicture(entry, image, out + '/' + rel)) return 1;
        images.insert(rel, image);
        resources << rel;
        if (entry.HasDoubleSize() && !writeDoubleSize(renderer, entry, out, resources)) return 1;
        if (entry.kind == ArtworkEntry::Kind::Cursor)
            hotSpots += QStringLiteral("%1 %2 %3\n").arg(entry.id).arg(entry.hotSpot.x()).arg(entry.hotSpot.y());
    }

    if (!writeWhole(out + "/cursors/hotspots.txt", hotSpots.toUtf8())) {
        std::fprintf(stderr, "pravello-artwork: cannot write hotspots.txt\n");
        return 1;
    }
    resources << "cursors/hotspots.txt";

    QString qrc;
    QTextStream qs(&qrc);
    qs << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& rel : resources) qs << "  <file alias=\"" << rel << "\">" << rel << "</file>\n";
    qs << "</qresource>\n</RCC>\n";
    qs.flush();
    // Written every run, even unchanged: its time stamp tells the build that the pictures are new.
    QSaveFile qrcFile(out + "/pravello_bitmaps.qrc");
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc.toUtf8()) < 0 || !qrcFile.commit()) {
        std::fprintf(stderr, "pravello-artwork: cannot write the resource list\n");
        return 1;
    }

    if (parser.isSet("sheets")) {
        const QString sheets = parser.value("sheets");
        sheet::writeContactSheets(manifest, images, sheets);
        QStringList warnings;
        sheet::writeMockups(src + "/mockups.txt", manifest, images, sheets, warnings);
        for (const QString& w : warnings) std::fprintf(stderr, "pravello-artwork: mockup: %s\n", qPrintable(w));
    }
    std::printf("pravello-artwork: %lld pictures written, %d left out\n", static_cast<long long>(images.size()),
                failures);
    return 0;
}
