/*
 * Starts a catalogue run with language 9 set, turns grids into lists that tests can compare, and
 * fails a test at its end if a message box was recorded. Posted events run before that last check,
 * so boxes raised late still count.
 */
#include "DetailsTest.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "framework/CGridCtrl.h"

DetailsTest::DetailsTest() : CatalogueRun(Start::SampleInPlace) { EXPECT_TRUE(m_app.m_languageManager.SetLanguage(9)); }

DetailsTest::~DetailsTest() {
    ProcessPosted();
    EXPECT_TRUE(m_boxes.Texts().isEmpty()) << qPrintable(m_boxes.Texts().join(QLatin1String(" | ")));
}

std::vector<QStringList> DetailsTest::Rows(const CGridCtrl& grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.ColumnCount(); ++c) row << grid.GetItemText(r, c);
        rows.push_back(row);
    }
    return rows;
}

std::vector<QStringList> DetailsTest::Sorted(std::vector<QStringList> rows) {
    // The separator keeps cell borders in the sort key: "ab", "c" and "a", "bc" would otherwise
    // give the same key and no fixed order.
    std::sort(rows.begin(), rows.end(),
              [](const QStringList& a, const QStringList& b) { return a.join(QChar(1)) < b.join(QChar(1)); });
    return rows;
}

std::vector<QStringList> DetailsTest::SortedRows(const CGridCtrl& grid) { return Sorted(Rows(grid)); }

QImage DetailsTest::Screenshot(QWidget* window) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void DetailsTest::ProcessPosted() {
    // processEvents() does not carry out deferred deletions by itself, so they are sent explicitly
    // first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
