/*
 * Converts between the screens' font descriptions and QFont. ToFont sets family and style before
 * the size; FromFont reports a measured cell height, which ToFont turns back into an em size.
 * Equality also counts charSet, which ToFont does not use.
 */
#include "platform/FontDescription.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

namespace platform {

namespace {

// The em size in pixels whose ascent plus descent is `cellHeight`.
int EmForCellHeight(QFont font, int cellHeight) {
    // Measures once with the em set to the wanted cell, then scales in proportion: for a cell of
    // 20 whose ascent and descent add up to 24, 20 * 20 / 24 rounds to an em of 17.
    font.setPixelSize(cellHeight);
    const qreal cell = QFontMetricsF(font).ascent() + QFontMetricsF(font).descent();
    if (cell <= 0) return cellHeight;
    return qMax(1, static_cast<int>(std::lround(cellHeight * cellHeight / cell)));
}

}  // namespace

QFont FontDescription::ToFont() const {
    QFont font;
    if (!face.isEmpty()) font.setFamily(face);
    if (swiss) font.setStyleHint(QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(qBound(1, weight == 0 ? int(kNormal) : weight, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    // Comes after family, weight and slant, because the cell is measured on the font as set so
    // far.
    if (height > 0)
        font.setPixelSize(EmForCellHeight(font, height));
    else if (height < 0)
        font.setPixelSize(-height);
    return font;
}

FontDescription FontDescription::FromFont(const QFont& font) {
    FontDescription description;
    description.face = font.family();
    const QFontMetricsF metrics(font);
    description.height = static_cast<int>(std::lround(metrics.ascent() + metrics.descent()));
    description.weight = font.weight();
    description.italic = font.italic();
    description.underline = font.underline();
    description.strikeOut = font.strikeOut();
    description.swiss = font.styleHint() == QFont::SansSerif;
    return description;
}

bool FontDescription::operator==(const FontDescription& other) const {
    return face == other.face && height == other.height && weight == other.weight && italic == other.italic &&
           underline == other.underline && strikeOut == other.strikeOut && charSet == other.charSet &&
           swiss == other.swiss;
}

}  // namespace platform
