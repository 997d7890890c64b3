#pragma once
#include <QLineEdit>
#include <functional>

namespace platform {

// The line editor laid over a cell while its text is edited in place. Enter keeps the text,
// Escape drops it, and leaving the editor keeps it; the owner hears of the end exactly once.
// Keys it leaves alone travel on to the grid, all but a modifier pressed on its own.
class GridCellEditor : public QLineEdit {
    Q_OBJECT

public:
    enum class End { Keep, Drop, FocusLost };
    using FinishedHandler = std::function<void(End end)>;

    explicit GridCellEditor(QWidget* parent);

    void SetFinishedHandler(FinishedHandler handler) { m_finished = std::move(handler); }
    // Accepts only decimal digits from now on.
    void AcceptDigitsOnly();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Finish(End end);

    FinishedHandler m_finished;
};

}  // namespace platform
