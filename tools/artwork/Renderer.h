#pragma once

#include "Manifest.h"

#include <QImage>
#include <QMap>
#include <QString>

// Colours closer than this (Euclidean RGB distance) to a key colour would show as a fringe
// around a colour-keyed picture: the renderer never leaves one.
constexpr int kNearKeyRadius = 24;

class Renderer {
public:
    Renderer(const Manifest& manifest, QString sourceDir);

    // Renders one entry at its exact size times `scale` (2: the picture for screens of twice the
    // pixel density, drawn from the same source). Keyed pictures come back opaque (RGB32) with
    // every transparent pixel exactly the key colour; cursors keep their alpha channel.
    QImage render(const ArtworkEntry& entry, QString* error, int scale = 1);

    // Renders an SVG text (already expanded) into a transparent image of the given size.
    static QImage renderSvg(const QByteArray& svg, const QSize& size, QString* error);

    // Puts antialiased art onto a key colour: coverage below one half becomes the key, the
    // rest is blended over `under` (the colour that will sit under the picture on screen), and
    // no pixel is left near the key colour.
    static QImage keyOnto(const QImage& art, const QColor& key, const QColor& under);

private:
    QImage renderSource(const SourceRef& source, const ArtworkEntry& entry, const QSize& size, QString* error);
    // A strip of cells side by side, each keyed or laid on the entry's background.
    QImage renderStrip(const ArtworkEntry& entry, QString* error);
    // One picture: keyed, transparent, or opaque over its background or a part of its base picture.
    QImage renderPicture(const ArtworkEntry& entry, QString* error);

    const Manifest& m_manifest;
    QString m_sourceDir;
    int m_scale = 1;                              // of the entry being rendered
    QMap<int, QMap<QString, QImage>> m_rendered;  // by scale, then id
};
