#pragma once
#include "platform/grid/ImageList.h"

namespace benchmark {
class State;
}
class QWidget;

// What the grid benchmarks share: the icons their grids show and the timing of one repaint.
class BenchGrid {
public:
    // Six 33 x 19 images, the size of the parts grid's own icons.
    static platform::ImageList Icons();
    // Times repainting the grid's visible page into an image the size of its viewport.
    static void TimeRepaint(benchmark::State& state, QWidget* viewport);
};
