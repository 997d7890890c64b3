/*
 * Clicks a control through its top-level window, which must already have been shown so that it has
 * a window handle.
 */
#include "TestClicks.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>

void TestClicks::OnOpaquePixel(QWidget* control) {
    ASSERT_TRUE(control);
    QWidget* window = control->window();
    QRect widest = control->rect();
    // An empty mask means the control is not masked, so its whole rectangle serves.
    if (!control->mask().isEmpty()) {
        widest = QRect();
        for (const QRect& run : control->mask())
            if (run.width() > widest.width()) widest = run;
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(window, widest.center()));
}
