/*
 * Builds a visible window around one grid and turns row and column numbers into simulated mouse
 * and key input. The constructor fills and configures the grid, connects its notifications to the
 * public vectors, and waits for activation before a test sends input. Mouse events go to the
 * viewport, whose coordinates CellRect is used in, while keys go to the grid itself.
 */
#include "GridWindow.h"

#include <QTest>

GridWindow::GridWindow(int rows, int columns, int columnWidth) : m_window(std::make_unique<QWidget>()) {
    m_window->resize(420, 240);
    m_grid = new platform::Grid(m_window.get());  // the window owns the grid
    // Two pixels more each way than the 400 x 200 viewport, which leaves room for the frame.
    m_grid->setGeometry(0, 0, 402, 202);
    m_grid->SetDefaultRowHeight(20);
    m_grid->SetColumnCount(columns);
    m_grid->SetRowCount(rows);
    for (int column = 0; column < columns; ++column) m_grid->SetColumnWidth(column, columnWidth);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            m_grid->SetCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
    }
    m_grid->SetListMode(true);
    m_grid->SetSingleRowSelection(true);
    // The handlers capture this, so the GridWindow must stay at its address while the grid can
    // still notify.
    m_grid->SetSelectionChangingHandler([this](int row, int column) { selectionChanging.push_back({row, column}); });
    m_grid->SetDoubleClickHandler([this](int row, int column) { doubleClicks.push_back({row, column}); });
    m_grid->SetEditEndedHandler([this](int row, int column) { editsEnded.push_back({row, column}); });
    m_window->show();
    m_window->activateWindow();
    (void)QTest::qWaitForWindowActive(m_window.get());
}

QPoint GridWindow::CellCentre(int row, int column) const { return m_grid->CellRect(row, column).center(); }

void GridWindow::Click(int row, int column, Qt::KeyboardModifiers modifiers) {
    // Scrolling must come before CellCentre, because it changes where the cell lies in the
    // viewport.
    m_grid->EnsureVisible(row, column);  // the user scrolls to the cell first
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, modifiers, CellCentre(row, column));
}

void GridWindow::ClickAt(const QPoint& point, Qt::MouseButton button) {
    QTest::mouseClick(m_grid->viewport(), button, Qt::NoModifier, point);
}

// Unlike Click this does not scroll, so the cell must already be in view.
void GridWindow::DoubleClick(int row, int column) {
    const QPoint point = CellCentre(row, column);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

void GridWindow::Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(m_grid, static_cast<Qt::Key>(key), modifiers);
}
