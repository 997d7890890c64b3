#pragma once
#include <memory>

class CGridCtrl;
class QWidget;

// The list grid of the cross-reference and kit component windows: under the band, across the
// whole window, read only, whole rows selected one at a time, horizontal lines only.
class CDetailGrid {
public:
    static constexpr int kColumnWidth = 110;
    static constexpr int kIconWidth = 20;

    // The grid, placed in the window under the control id.
    static std::unique_ptr<CGridCtrl> Create(QWidget* pWindow, int nId);
};
