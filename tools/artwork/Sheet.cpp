/*
 * Lays rendered artwork out on pages for people to look at: two contact sheets with captions, and
 * mockup screens put together from a text list. Both find an image by its entry's output path and
 * pass it through asShown(), so key colours look as they would in the program. A contact sheet is
 * measured first and then painted, while a mockup is painted item by item as its lines are read.
 * Entries without an image are left off the sheets, and problems in the mockup list become
 * warnings that do not stop the rest.
 */
#include "Sheet.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace sheet {
namespace {

// A keyed picture as the program shows it: key pixels let the colour beneath show through.
QImage asShown(const ArtworkEntry& e, const QImage& image, const QColor& beneath) {
    // The copy needs an alpha channel, because key pixels may turn fully transparent.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (!e.keyed) return out;
    const QRgb key = e.key.rgb() & 0xFFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha is masked off so that red, green and blue alone decide. An exact match is
            // enough because keyOnto() writes its transparent pixels as exactly the key. An
            // invalid colour beneath asks for real transparency.
            if ((line[x] & 0xFFFFFFu) == key) line[x] = beneath.isValid() ? beneath.rgb() : qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

QFont labelFont(int pixelSize, bool bold) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

struct Tile {
    // Points into the manifest's entries, so it must not outlive them.
    const ArtworkEntry* entry;
    QImage image;
    int scale;
};

void writeSheet(const QVector<Tile>& tiles, const QString& path, int pageWidth, const QString& title) {
    const QFont caption = labelFont(11, false);
    const QFontMetrics fm(caption);
    const int pad = 14;
    // Flow the tiles into rows.
    struct Placed {
        const Tile* tile;
        QRect rect;
    };
    // Positions are worked out before painting because the page's height depends on them. The
    // pointers into tiles hold because that list does not change here.
    QVector<Placed> placed;
    int x = pad;
    int y = 44;
    int rowHeight = 0;
    for (const Tile& t : tiles) {
        const QSize s = t.image.size() * t.scale;
        // Small pictures still get 90 pixels to leave room for the caption: one 20 pixels wide at
        // scale 2 takes 40, and its tile is 98 wide. The 8 extra pixels are a margin of 4 on each
        // side.
        const int w = std::max(s.width(), 90) + 8;
        const int h = s.height() + 8 + fm.height() * 2 + 4;
        // The second test keeps a tile that is wider than the page from starting a new row when it
        // is already the first in its own.
        if (x + w > pageWidth - pad && x > pad) {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }
        placed.push_back({&t, QRect(x, y, w, h)});
        x += w + pad;
        rowHeight = std::max(rowHeight, h);
    }
    // Without tiles this is 44 + 0 + 14 = 58, a page that holds just the title.
    const int height = y + rowHeight + pad;
    QImage page(pageWidth, height, QImage::Format_RGB32);
    page.fill(QColor("#F3F4F6"));
    QPainter p(&page);
    p.setFont(labelFont(18, true));
    p.setPen(QColor("#003366"));
    p.drawText(QRect(pad, 8, pageWidth - 2 * pad, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(caption);
    for (const Placed& pl : placed) {
        const Tile& t = *pl.tile;
        const QSize s = t.image.size() * t.scale;
        const QRect box(pl.rect.x(), pl.rect.y(), pl.rect.width(), s.height() + 8);
        p.fillRect(box, t.entry->sheetBackground);
        p.setPen(QColor("#B8BEC6"));
        // A one pixel pen draws the right and bottom edges one pixel outside the rectangle, hence
        // the smaller one.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        const QImage shown = asShown(*t.entry, t.image, t.entry->sheetBackground);
        // Centred across the box: a picture 40 wide in a box of 98 starts 29 pixels in.
        p.drawImage(QRect(box.x() + (box.width() - s.width()) / 2, box.y() + 4, s.width(), s.height()), shown);
        p.setPen(QColor("#1D2733"));
        const QString line1 = QStringLiteral("%1  %2x%3").arg(t.entry->id).arg(t.image.width()).arg(t.image.height());
        // Captions may run on into the gap before the next tile, which is why pad is added to
        // their width.
        p.drawText(QRect(pl.rect.x(), box.bottom() + 3, pl.rect.width() + pad, fm.height()), Qt::AlignLeft, line1);
        p.setPen(QColor("#5A6470"));
        p.drawText(QRect(pl.rect.x(), box.bottom() + 3 + fm.height(), pl.rect.width() + pad, fm.height()),
                   Qt::AlignLeft, fm.elidedText(t.entry->note, Qt::ElideRight, pl.rect.width() + pad - 2));
    }
    p.end();
    page.save(path);
}

}  // namespace

void writeContactSheets(const Manifest& manifest, const QMap<QString, QImage>& images, const QString& folder) {
    QDir().mkpath(folder);
    QVector<Tile> small;
    QVector<Tile> large;
    for (const ArtworkEntry& e : manifest.entries) {
        // Looked up by path and not by id, since entries of different kinds may share an id.
        const QImage image = images.value(e.outputPath());
        if (image.isNull()) continue;
        // The limits apply to the picture before scaling, so the largest one on the small sheet
        // covers 520x320 there.
        if (image.width() <= 260 && image.height() <= 160)
            small.push_back({&e, image, 2});
        else
            large.push_back({&e, image, 1});
    }
    writeSheet(small, folder + "/contact-sheet.png", 1800, "Pravello artwork: buttons, icons and small pictures (2x)");
    writeSheet(large, folder + "/contact-sheet-large.png", 1800,
               "Pravello artwork: backgrounds, panels and bands (1x)");
}

namespace {

// text x1 y1 x2 y2 colour size [right|centre] [regular] "words"
void drawMockupText(QPainter& painter, const QStringList& t, const QString& text) {
    // The list gives x2 and y2 as the first pixel outside, while a QRect made from two points
    // includes both: x1 10 and x2 60 become pixels 10 to 59.
    const QRect r(QPoint(t[1].toInt(), t[2].toInt()), QPoint(t[3].toInt() - 1, t[4].toInt() - 1));
    painter.setPen(QColor(t[5]));
    // Text is bold unless the line says regular. The quoted words are not part of t, so a "right"
    // or "regular" inside them changes nothing.
    painter.setFont(labelFont(t[6].toInt(), !(t.size() > 7 && t.contains("regular"))));
    int align = Qt::AlignTop | Qt::AlignLeft;
    if (t.contains("right")) align = Qt::AlignTop | Qt::AlignRight;
    // Comes last, so centre wins when a line names both.
    if (t.contains("centre")) align = Qt::AlignTop | Qt::AlignHCenter;
    painter.drawText(r, align | Qt::TextWordWrap, text);
}

// Draws one item of a mockup screen: a picture, a rectangle, grid rows or a text.
void drawMockupItem(QPainter& painter, const QStringList& t, const QString& text, const Manifest& manifest,
                    const QMap<QString, QImage>& images, int lineNo, QStringList& warnings) {
    if (t[0] == "pic" && t.size() >= 4) {
        const ArtworkEntry* e = manifest.find(t[1]);
        const QImage image = e ? images.value(e->outputPath()) : QImage();
        if (!e || image.isNull()) {
            warnings << QStringLiteral("mockups:%1: no picture %2").arg(lineNo).arg(t[1]);
            return;
        }
        // The invalid colour leaves key pixels transparent, so whatever earlier lines drew shows
        // through; the order of the list is the order of stacking.
        painter.drawImage(t[2].toInt(), t[3].toInt(), asShown(*e, image, QColor()));
    } else if (t[0] == "rect" && t.size() >= 6) {
        const QRect r(QPoint(t[1].toInt(), t[2].toInt()), QPoint(t[3].toInt() - 1, t[4].toInt() - 1));
        painter.fillRect(r, QColor(t[5]));
        if (t.size() > 6) {
            painter.setPen(QColor(t[6]));
            painter.setBrush(Qt::NoBrush);
            // The half pixel puts the outline on pixel centres; with antialiasing on, it would
            // otherwise blur over two pixels.
            painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    } else if (t[0] == "rows" && t.size() >= 7) {
        // Grid rows: x1 y1 x2 y2 row-height line-colour
        const int x1 = t[1].toInt();
        const int y1 = t[2].toInt();
        const int x2 = t[3].toInt();
        const int y2 = t[4].toInt();
        const int rh = t[5].toInt();
        painter.setPen(QColor(t[6]));
        // Lines are drawn between rows and not on the outer edges: from 100 to 160 with a row
        // height of 20 they fall at 120 and 140.
        for (int y = y1 + rh; y < y2; y += rh) painter.drawLine(QPointF(x1, y + 0.5), QPointF(x2 - 1, y + 0.5));
    } else if (t[0] == "text" && t.size() >= 7) {
        drawMockupText(painter, t, text);
    } else {
        // Also reached by a known word with too few values after it.
        warnings << QStringLiteral("mockups:%1: not understood").arg(lineNo);
    }
}

}  // namespace

void writeMockups(const QString& mockupFile, const Manifest& manifest, const QMap<QString, QImage>& images,
                  const QString& folder, QStringList& warnings) {
    QFile file(mockupFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warnings << "no mockup list " + mockupFile;
        return;
    }
    QDir().mkpath(folder);
    QTextStream in(&file);
    QImage screen;
    QString name;
    std::unique_ptr<QPainter> painter;
    // Closes the current screen, if there is one, and saves it. The painter ends before the image
    // it draws on is saved or replaced.
    auto finish = [&]() {
        if (painter) {
            painter->end();
            painter.reset();
            screen.save(folder + "/mockup-" + name + ".png");
        }
    };
    static const QRegularExpression quoted("\"([^\"]*)\"");
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith('#')) continue;
        QString text;
        QString rest = line;
        const auto m = quoted.match(line);
        if (m.hasMatch()) {
            text = m.captured(1);
            // Everything from the first quote on is cut off, so options such as right or regular
            // must stand before the quoted text.
            rest = line.left(m.capturedStart());
        }
        const QStringList t = rest.split(' ', Qt::SkipEmptyParts);
        if (t.isEmpty()) continue;
        if (t[0] == "screen" && t.size() >= 3) {
            // Must run before name and screen change, or the previous screen would be saved under
            // the new name.
            finish();
            name = t[1];
            const QStringList wh = t[2].split('x');
            screen = QImage(wh.value(0).toInt(), wh.value(1).toInt(), QImage::Format_RGB32);
            screen.fill(t.size() > 3 ? QColor(t[3]) : QColor("#637893"));
            painter = std::make_unique<QPainter>(&screen);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setRenderHint(QPainter::TextAntialiasing);
            continue;
        }
        if (!painter) {
            warnings << QStringLiteral("mockups:%1: no screen yet").arg(lineNo);
            continue;
        }
        drawMockupItem(*painter, t, text, manifest, images, lineNo, warnings);
    }
    // No further screen line follows the last screen, so it is saved here.
    finish();
}

}  // namespace sheet
