#pragma once
#include <QString>

class QFont;

namespace platform {

// A font as the screens describe it. A positive height is the character cell (ascent plus
// descent) in pixels, a negative one the em size, so that texts take the room they were laid
// out for. The character set is kept as chosen; Qt finds the glyphs of any script by itself.
struct FontDescription {
    enum CharSet { kAnsi = 0, kCyrillic = 204, kEastEurope = 238 };
    enum Weight { kNormal = 400, kBold = 700 };

    QString face;
    int height = 0;  // 0: the default size
    int weight = kNormal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = kAnsi;
    bool swiss = false;  // a sans-serif family is wanted when the face is missing

    // The font itself; needs a GUI application for measuring the cell height.
    QFont ToFont() const;
    // The description of a font (a cell height, the character set ANSI).
    static FontDescription FromFont(const QFont& font);

    bool operator==(const FontDescription& other) const;
    bool operator!=(const FontDescription& other) const { return !(*this == other); }
};

}  // namespace platform
