#pragma once
#include <QSize>
#include <initializer_list>

class QWidget;

// The cart's small dialogs at a screen resolution other than 96 dots per inch: the window goes to
// the screen's top-left corner with its design client size, and each listed control is moved
// and sized by the ratio of the design client to the client before the move.
class CDialogFit {
public:
    static constexpr int kDesignDpi = 96;

    // Does nothing at the design resolution.
    static void FitToScreen(QWidget* dialog, const QSize& designClient, std::initializer_list<QWidget*> controls);
};
