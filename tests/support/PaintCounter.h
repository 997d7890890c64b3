#pragma once
#include <QObject>

class QEvent;

// Counts the paint events of one widget, so that a test sees what a change had painted again.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* widget);

    int Count() const { return m_count; }
    void Reset() { m_count = 0; }
    // Lets the event loop run long enough for any repaint that was asked for to happen: a tenth
    // of a second, and on until at least that many paints were counted (five seconds at most).
    void LetPendingPaintsHappen(int atLeast) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_count = 0;
};
