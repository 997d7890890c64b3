#pragma once

class QPalette;

namespace platform {

// The screens are drawn bitmaps in fixed colours, so the controls on them keep one look of the
// program's own: the Fusion style with a light palette, whatever style, colours or style sheet
// the desktop, a Qt platform theme or the command line would bring.
class ProgramLook {
public:
    // Sets the style, the palette and an empty style sheet for the whole application.
    static void Apply();
    // The light palette, every colour of every group set, so that nothing of a theme's shows.
    static QPalette Palette();
};

}  // namespace platform
