#pragma once
#include <memory>

class CGridCtrl;
class QRect;
class QWidget;

// A grid that lists rows to choose from, as the detail windows and the vehicle screens show
// them: read only, whole rows selected one at a time, horizontal lines only, on white.
class CListGrid {
public:
    // The grid, placed in the window at `rect` under the control id.
    static std::unique_ptr<CGridCtrl> Create(const QRect& rect, QWidget* pWindow, int nId);
};
