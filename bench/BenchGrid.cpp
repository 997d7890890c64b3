/*
 * Draws a strip of icons in memory and cuts it into an image list, and times the rendering of a
 * widget into an image, reporting the widget's size beside the time.
 */
#include "BenchGrid.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

namespace {

const int kIconCount = 6;
const int kIconWidth = 33;
const int kIconHeight = 19;
const platform::GridRgb kWhite = 0xFFFFFF;

}  // namespace

platform::ImageList BenchGrid::Icons() {
    // The strip is 6 * 33 = 198 pixels wide; image 2, for example, has its square at x 74 to 90,
    // with red 80.
    QImage strip(kIconCount * kIconWidth, kIconHeight, QImage::Format_RGB32);
    strip.fill(Qt::white);
    // A coloured square in each image, a shade apart, on the white that becomes transparent.
    for (int i = 0; i < kIconCount; ++i)
        for (int y = 3; y < 16; ++y)
            for (int x = 8; x < 25; ++x) strip.setPixel(i * kIconWidth + x, y, qRgb(40 * i, 80, 160));
    return platform::ImageList::FromStrip(strip, kIconWidth, kWhite);
}

void BenchGrid::TimeRepaint(benchmark::State& state, QWidget* viewport) {
    // Made once, outside the loop, so that its allocation is not timed.
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        viewport->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["viewport_w"] = viewport->width();
    state.counters["viewport_h"] = viewport->height();
}
