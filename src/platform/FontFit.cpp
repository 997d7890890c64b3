#include "platform/FontFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>

namespace platform {

namespace {

// How many measured lines are kept before the store starts afresh: a few screens full.
constexpr qsizetype kRememberedLines = 4096;

// A line of text measured in a font and a width.
struct LineKey {
    QString text;
    QString family;
    int pixels;
    qreal points;
    int weight;
    bool italic;
    int width;
    int dpi;

    bool operator==(const LineKey& other) const = default;
};

size_t qHash(const LineKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.family, key.pixels, key.points, key.weight, key.italic, key.width, key.dpi);
}

}  // namespace

std::optional<QFont> FontFit::Largest(const QFont& asked, const std::function<bool(const QFont&)>& fits) {
    if (fits(asked)) return asked;
    QFont font = asked;
    // A font given in points steps in the pixels it has on the screen.
    if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(asked).pixelSize());
    const auto fitsAt = [&font, &fits](int pixels) {
        font.setPixelSize(pixels);
        return fits(font);
    };
    // A text grows with its font: when the smallest size does not hold it, none does, and the
    // largest size that does lies between, found in halves rather than a pixel at a time.
    int below = font.pixelSize();  // the smallest size known not to fit
    if (below <= kSmallestPixels || !fitsAt(kSmallestPixels)) return std::nullopt;
    int fitting = kSmallestPixels;
    while (below - fitting > 1) {
        const int middle = (fitting + below) / 2;
        (fitsAt(middle) ? fitting : below) = middle;
    }
    font.setPixelSize(fitting);
    return font;
}

std::optional<QFont> FontFit::SingleLine(const QFont& asked, const QString& text, int width, QPaintDevice* device) {
    const int dpi = device ? device->logicalDpiX() : 0;
    const LineKey key{
        text, asked.family(), asked.pixelSize(), asked.pointSizeF(), asked.weight(), asked.italic(), width, dpi};
    // Grids and lists draw the same texts at every repaint: each is measured once.
    static QHash<LineKey, int> fitted;
    if (const auto found = fitted.constFind(key); found != fitted.constEnd()) {
        if (found.value() == 0) return std::nullopt;
        QFont font = asked;
        if (found.value() != asked.pixelSize()) font.setPixelSize(found.value());
        return font;
    }
    const std::optional<QFont> font = Largest(asked, [&text, width, device](const QFont& candidate) {
        const QFontMetrics metrics = device ? QFontMetrics(candidate, device) : QFontMetrics(candidate);
        return metrics.horizontalAdvance(text) <= width;
    });
    if (fitted.size() >= kRememberedLines) fitted.clear();
    fitted.insert(key, font ? font->pixelSize() : 0);
    return font;
}

}  // namespace platform
