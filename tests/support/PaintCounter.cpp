/*
 * Counts a widget's Paint events through an event filter that the constructor installs on it.
 */
#include "support/PaintCounter.h"

#include <QEvent>
#include <QTest>

PaintCounter::PaintCounter(QObject* widget) { widget->installEventFilter(this); }

void PaintCounter::LetPendingPaintsHappen(int atLeast) const {
    QTest::qWait(100);
    for (int i = 0; i < 50 && m_count < atLeast; ++i) QTest::qWait(100);
}

bool PaintCounter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint) ++m_count;
    // False passes the event on, so the widget still paints.
    return false;
}
