#pragma once
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/grid/Grid.h"

// A shown window holding one grid of rows x columns, each cell's text "r<row>c<column>", every
// row 20 pixels high and the viewport 400 x 200 pixels; the grid records its notifications.
class GridWindow {
public:
    GridWindow(int rows, int columns, int columnWidth = 80);

    platform::Grid& Grid() { return *m_grid; }
    QWidget* Window() { return m_window.get(); }
    // Gives the window away, for a test whose handler deletes it.
    QWidget* ReleaseWindow() { return m_window.release(); }

    QPoint CellCentre(int row, int column) const;
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClickAt(const QPoint& point, Qt::MouseButton button = Qt::LeftButton);
    // A double click as a person makes it: press, release, double-click press, release.
    void DoubleClick(int row, int column);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::vector<platform::GridCellRef> selectionChanging;
    std::vector<platform::GridCellRef> doubleClicks;
    std::vector<platform::GridCellRef> editsEnded;

private:
    std::unique_ptr<QWidget> m_window;
    platform::Grid* m_grid = nullptr;
};
