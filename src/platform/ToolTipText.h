#pragma once
#include <QString>

class QFontMetrics;

namespace platform {

// Tooltips of the program's controls are at most 400 pixels wide: a longer text is broken into
// lines at blanks, and a word that alone is too wide is broken between letters.
class ToolTipText {
public:
    static constexpr int kMaxWidth = 400;

    // The text as the tooltip shows it, measured with the tooltip font.
    static QString Wrap(const QString& text);
    // The same with given metrics and width.
    static QString Wrap(const QString& text, const QFontMetrics& metrics, int maxWidth);
};

}  // namespace platform
