/*
 * Draws manifest entries from SVG templates and fits the result to the kind of picture: keyed,
 * opaque or with alpha. Renderer::render sets the scale that the private methods share, then picks
 * a path by kind; each path gets its art from renderSource, which fills in the template and hands
 * it to renderSvg. Finished images are kept by scale and id, because an entry with a base picture
 * copies from one rendered earlier. Entries must therefore be rendered with bases first, at each
 * scale in use. Failure is a null image plus an error text.
 */
#include "Renderer.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

double distance(int r, int g, int b, const QColor& key) {
    const int dr = r - key.red();
    const int dg = g - key.green();
    const int db = b - key.blue();
    return std::sqrt(double(dr * dr + dg * dg + db * db));
}

// Moves a colour that is too close to the key straight away from it, just far enough.
QRgb pushAway(int r, int g, int b, const QColor& key) {
    // The direction from the key to the colour is kept, and just its length grows. With key
    // (255,0,255), the colour (250,10,250) is about 12 away; a reach of 26 moves it to
    // (244,21,244), about 26 away.
    double vr = r - key.red();
    double vg = g - key.green();
    double vb = b - key.blue();
    double len = std::sqrt(vr * vr + vg * vg + vb * vb);
    // The channels are whole numbers, so this means the colour equals the key and gives no
    // direction. Mid grey serves as the target instead.
    if (len < 0.5) {
        vr = 128 - key.red();
        vg = 128 - key.green();
        vb = 128 - key.blue();
        len = std::sqrt(vr * vr + vg * vg + vb * vb);
        if (len < 0.5) {
            // The key is mid grey itself, so go towards black; any fixed direction avoids a
            // division by zero below.
            vr = vg = vb = -1;
            len = std::sqrt(3.0);
        }
    }
    // Clamping and rounding can shorten the step, so each result is measured again and a longer
    // reach tried if it is still too near.
    for (double reach = kNearKeyRadius + 2; reach < 120; reach += 4) {
        const double f = reach / len;
        const int nr = std::clamp(int(std::lround(key.red() + vr * f)), 0, 255);
        const int ng = std::clamp(int(std::lround(key.green() + vg * f)), 0, 255);
        const int nb = std::clamp(int(std::lround(key.blue() + vb * f)), 0, 255);
        if (distance(nr, ng, nb, key) > kNearKeyRadius) return qRgb(nr, ng, nb);
    }
    // Reached when clamping blocks the way: from key (250,0,0), the colour (255,0,0) can get no
    // further than 5. Such a key lies near the end of a channel's range, so mid grey is far from
    // it.
    return qRgb(128, 128, 128);
}

}  // namespace

// The manifest is held by reference and read at each render, so it must outlive the renderer.
Renderer::Renderer(const Manifest& manifest, QString sourceDir)
    : m_manifest(manifest), m_sourceDir(std::move(sourceDir)) {}

QImage Renderer::renderSvg(const QByteArray& svg, const QSize& size, QString* error) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        // `error` may be null here, unlike in renderSource, which writes through it unchecked.
        if (error) *error = QStringLiteral("not a valid SVG");
        return QImage();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    painter.end();
    return image;
}

QImage Renderer::keyOnto(const QImage& art, const QColor& key, const QColor& under) {
    // Plain ARGB32 holds colours not yet multiplied by alpha. The blend below multiplies by alpha
    // itself, so premultiplied input would darken the edges.
    const QImage src = art.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb keyRgb = key.rgb() | 0xFF000000u;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < 128) {
                dst[x] = keyRgb;
                continue;
            }
            const double f = a / 255.0;
            const int r = int(std::lround(qRed(in[x]) * f + under.red() * (1 - f)));
            const int g = int(std::lround(qGreen(in[x]) * f + under.green() * (1 - f)));
            const int b = int(std::lround(qBlue(in[x]) * f + under.blue() * (1 - f)));
            // The test runs on the blended colour, as `under` can pull an edge pixel close to the
            // key. With key and `under` (255,0,255), a pixel (240,10,240) of alpha 153 blends to
            // (246,6,246), about 14 away, and becomes the key. From alpha 204, four fifths, the
            // pixel counts as part of the art and is pushed away, so solid art in the key colour
            // does not turn transparent.
            if (distance(r, g, b, key) <= kNearKeyRadius)
                dst[x] = a < 204 ? keyRgb : pushAway(r, g, b, key);
            else
                dst[x] = qRgb(r, g, b);
        }
    }
    return out;
}

QImage Renderer::renderSource(const SourceRef& source, const ArtworkEntry& entry, const QSize& size, QString* error) {
    QFile file(m_sourceDir + '/' + source.file);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("missing source %1").arg(source.file);
        return QImage();
    }
    // Later inserts replace earlier ones: globals, then the entry, then the source. state=up on
    // the entry gives way to tile.svg?state=hover for that one cell. W, H and ID come last and
    // cannot be overridden.
    QMap<QString, QString> vars = m_manifest.globals;
    for (auto it = entry.vars.begin(); it != entry.vars.end(); ++it) vars.insert(it.key(), it.value());
    for (auto it = source.vars.begin(); it != source.vars.end(); ++it) vars.insert(it.key(), it.value());
    // The source is laid out in design pixels and scaled as a whole.
    vars.insert("W", QString::number(size.width()));
    vars.insert("H", QString::number(size.height()));
    vars.insert("ID", entry.id);
    QStringList missing;
    const QString text = expandTemplate(QString::fromUtf8(file.readAll()), vars, m_sourceDir, missing);
    // Also holds includes that could not be opened, listed as "file NAME".
    if (!missing.isEmpty()) {
        *error = QStringLiteral("%1: unknown %2").arg(source.file, missing.join(", "));
        return QImage();
    }
    QString svgError;
    // Only the pixel size is scaled: a 24x24 entry at scale 2 still sees W=24 and is drawn into
    // 48x48.
    QImage image = renderSvg(text.toUtf8(), size * m_scale, &svgError);
    if (image.isNull()) *error = QStringLiteral("%1: %2").arg(source.file, svgError);
    return image;
}

QImage Renderer::renderStrip(const ArtworkEntry& entry, QString* error) {
    const QSize cellPixels = entry.cell * m_scale;
    QImage result(entry.size * m_scale, QImage::Format_RGB32);
    result.fill(entry.keyed ? entry.key : entry.background);
    QPainter painter(&result);
    for (int i = 0; i < entry.sources.size(); ++i) {
        QImage cell = renderSource(entry.sources[i], entry, entry.cell, error);
        // One failed cell gives up the whole strip, so no strip comes back with a gap.
        if (cell.isNull()) return QImage();
        if (entry.keyed) {
            cell = keyOnto(cell, entry.key, entry.under);
        } else {
            QImage opaque(cellPixels, QImage::Format_RGB32);
            opaque.fill(entry.background);
            QPainter p(&opaque);
            p.drawImage(0, 0, cell);
            cell = opaque;
        }
        // completeEntry has checked that the cells fill the strip exactly. With cells 16 wide at
        // scale 2, the third starts at 64.
        painter.drawImage(i * cellPixels.width(), 0, cell);
    }
    painter.end();
    return result;
}

QImage Renderer::renderPicture(const ArtworkEntry& entry, QString* error) {
    const QImage art = renderSource(entry.sources.first(), entry, entry.size, error);
    if (art.isNull()) return QImage();
    // A key takes precedence: background and base are not looked at for a keyed picture.
    if (entry.keyed) return keyOnto(art, entry.key, entry.under);
    const bool opaque = entry.hasBackground || !entry.baseId.isEmpty() || entry.kind == ArtworkEntry::Kind::Backdrop;
    if (!opaque) return art.convertToFormat(QImage::Format_ARGB32);
    QImage result(entry.size * m_scale, QImage::Format_RGB32);
    // White shows through where a backdrop, or a base crop that does not cover everything, leaves
    // the picture unpainted.
    result.fill(entry.hasBackground ? entry.background : QColor(Qt::white));
    QPainter painter(&result);
    if (!entry.baseId.isEmpty()) {
        // Looked up at the current scale, so a base that failed at 2x also fails the pictures
        // built on it at 2x.
        const QImage base = m_rendered.value(m_scale).value(entry.baseId);
        if (base.isNull()) {
            *error = QStringLiteral("base picture %1 is not rendered before it").arg(entry.baseId);
            return QImage();
        }
        // Offset and size are in design pixels, so both are scaled: offset 10,20 and size 24x24 at
        // scale 2 copy 48x48 pixels from 40 down and 20 across.
        painter.drawImage(QPoint(0, 0), base, QRect(entry.baseOffset * m_scale, entry.size * m_scale));
    }
    painter.drawImage(0, 0, art);
    painter.end();
    return result;
}

QImage Renderer::render(const ArtworkEntry& entry, QString* error, int scale) {
    // Must be set before any helper runs, since they all size their images by it.
    m_scale = scale;
    QImage result;
    switch (entry.kind) {
    case ArtworkEntry::Kind::Strip:
        result = renderStrip(entry, error);
        break;
    case ArtworkEntry::Kind::Cursor:
        result = renderSource(entry.sources.first(), entry, entry.size, error);
        // Cursors skip the key, background and base handling and keep partial transparency.
        if (!result.isNull()) result = result.convertToFormat(QImage::Format_ARGB32);
        break;
    case ArtworkEntry::Kind::Bitmap:
    case ArtworkEntry::Kind::Icon:
    case ArtworkEntry::Kind::Backdrop:
        result = renderPicture(entry, error);
        break;
    }
    // Failures are not stored, so a base lookup finds either a finished picture or a null image.
    if (!result.isNull()) m_rendered[scale].insert(entry.id, result);
    return result;
}
