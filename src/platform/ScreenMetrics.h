#pragma once
#include <QRect>
#include <QSize>

namespace platform {

// The screen the program runs on, as a replaceable service.
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;

    // The whole screen in pixels.
    virtual QSize ScreenSize() const = 0;
    // The work area: the screen without panels and task bars.
    virtual QRect WorkArea() const = 0;
    // Logical dots per inch in the horizontal direction; 96 is the design resolution.
    virtual int LogicalDpi() const = 0;
    // Thickness of a window's scroll bar in pixels.
    virtual int ScrollBarExtent() const = 0;

    // The service in force: the real screen unless a test installed its own.
    static ScreenMetrics& Current();
    // Installs a replacement (nullptr restores the real one); the caller keeps ownership.
    static void Install(ScreenMetrics* replacement);
};

}  // namespace platform
