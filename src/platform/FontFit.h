#pragma once
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QPaintDevice;

namespace platform {

// The one way a text that does not fit its room is given a smaller font: the largest pixel size,
// never below kSmallestPixels, at which the text fits. Captions, grid cells and list entries all
// take their font from here, so they shrink alike.
class FontFit {
public:
    static constexpr int kSmallestPixels = 8;

    // The largest font from `asked` down to the smallest size that `fits`, or nothing when no
    // size holds the text (then the caller shortens it at the size asked for). A font given in
    // points steps from the pixel size it has on the screen.
    static std::optional<QFont> Largest(const QFont& asked, const std::function<bool(const QFont&)>& fits);
    // The same for one line of text in `width` pixels, measured for `device` (the screen when
    // none): a text that fits costs a single measure.
    static std::optional<QFont> SingleLine(const QFont& asked, const QString& text, int width,
                                           QPaintDevice* device = nullptr);
};

}  // namespace platform
