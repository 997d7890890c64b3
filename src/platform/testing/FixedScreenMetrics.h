#pragma once
#include "platform/ScreenMetrics.h"

namespace platform {

// Test double of the screen: installs itself for its lifetime and reports the values set.
// By default a 1024 x 768 screen at 96 dots per inch whose work area is the whole screen.
class FixedScreenMetrics : public ScreenMetrics {
public:
    FixedScreenMetrics();
    ~FixedScreenMetrics() override;
    FixedScreenMetrics(const FixedScreenMetrics&) = delete;
    FixedScreenMetrics& operator=(const FixedScreenMetrics&) = delete;

    QSize ScreenSize() const override { return m_screen; }
    QRect WorkArea() const override { return m_workArea.isNull() ? QRect(QPoint(0, 0), m_screen) : m_workArea; }
    int LogicalDpi() const override { return m_dpi; }
    int ScrollBarExtent() const override { return m_scrollBar; }

    void SetScreenSize(QSize size) { m_screen = size; }
    // A null rectangle means the whole screen.
    void SetWorkArea(QRect workArea) { m_workArea = workArea; }
    void SetLogicalDpi(int dpi) { m_dpi = dpi; }
    void SetScrollBarExtent(int extent) { m_scrollBar = extent; }

private:
    QSize m_screen{1024, 768};
    QRect m_workArea;
    int m_dpi = 96;
    int m_scrollBar = 17;
};

}  // namespace platform
