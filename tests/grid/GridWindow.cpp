/*
 * Puts a platform::Grid into a small window of its own, fills it with known texts and drives it
 * with simulated mouse and key events. The handlers set in the constructor append to public lists,
 * so a test acts first and then reads what the grid reported. Two free functions read a PDF back
 * through the command-line tools pdftotext and pdfimages.
 */
#include "GridWindow.h"

#include <QProcess>
#include <QTest>

GridWindow::GridWindow(int rows, int columns, int columnWidth)
    : m_window(std::make_unique<QWidget>()) {
    m_window->resize(420, 240);
    m_grid = new platform::Grid(m_window.get());  // the window owns the grid
    m_grid->setGeometry(0, 0, 402, 202);
    m_grid->SetDefaultRowHeight(20);
    m_grid->SetColumnCount(columns);
    m_grid->SetRowCount(rows);
    for (int column = 0; column < columns; ++column) m_grid->SetColumnWidth(column, columnWidth);
    for (int row = 0; row < rows; ++row) {
        // Each text names its place, such as "r2c1" for row 2, column 1, so a wrong cell shows in
        // the comparison.
        for (int column = 0; column < columns; ++column)
            m_grid->SetCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
    }
    m_grid->SetListMode(true);
    m_grid->SetSingleRowSelection(true);
    // The handlers keep this pointer, so the object must stay at its address while the grid lives.
    m_grid->SetSelectionChangingHandler([this](int row, int column) {
        selectionChanging.push_back({row, column});
    });
    m_grid->SetDoubleClickHandler([this](int row, int column) { doubleClicks.push_back({row, column}); });
    m_grid->SetEditEndedHandler([this](int row, int column) { editsEnded.push_back({row, column}); });
    m_window->show();
    m_window->activateWindow();
    (void)QTest::qWaitForWindowActive(m_window.get());
}

QPoint GridWindow::CellCentre(int row, int column) const {
    return m_grid->CellRect(row, column).center();
}

void GridWindow::Click(int row, int column, Qt::KeyboardModifiers modifiers) {
    m_grid->EnsureVisible(row, column);  // the user scrolls to the cell first
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, modifiers, CellCentre(row, column));
}

void GridWindow::ClickAt(const QPoint& point, Qt::MouseButton button) {
    QTest::mouseClick(m_grid->viewport(), button, Qt::NoModifier, point);
}

// Sends a click, then the double-click event and its release, the order in which Qt delivers a
// user's double click. Unlike Click it does not scroll, so the cell must already be in view.
void GridWindow::DoubleClick(int row, int column) {
    const QPoint point = CellCentre(row, column);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

void GridWindow::Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(m_grid, static_cast<Qt::Key>(key), modifiers);
}

std::vector<QString> PdfPagesText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page, which is dropped. A failed or overlong run gives no pages.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return std::vector<QString>(pages.begin(), pages.end());
}

// Failure gives zeros for all pages, the same as a PDF without pictures.
std::vector<int> PdfImagesPerPage(const QString& path, int pageCount) {
    std::vector<int> counts(static_cast<size_t>(pageCount), 0);
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return counts;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Rows after the two heading lines start with the page number; soft masks are not pictures.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3 || fields[2] != QLatin1String("image")) continue;
        const int page = fields[0].toInt();
        // A row beginning "2 0 image" adds one to counts[1]; page numbers outside 1 to pageCount
        // are passed over.
        if (page >= 1 && page <= pageCount) ++counts[static_cast<size_t>(page - 1)];
    }
    return counts;
}
