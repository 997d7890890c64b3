#pragma once

namespace platform {

// The character properties that a group carries and restores when it ends.
struct RtfCharStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;  // \fs counts half points; 12 pt is RTF's default
    int font = -1;        // index into the font table; -1 for none
    int colour = 0;       // index into the colour table; 0 is the automatic colour
    int highlight = 0;

    bool operator==(const RtfCharStyle& other) const {
        return bold == other.bold && italic == other.italic && underline == other.underline && strike == other.strike &&
               halfPoints == other.halfPoints && font == other.font && colour == other.colour &&
               highlight == other.highlight;
    }
    bool operator!=(const RtfCharStyle& other) const { return !(*this == other); }
};

}  // namespace platform
