// The result grid at the size of a vehicle screen's parts grid: 5,000 rows of 13 columns.
// Fill: the cells set one by one through the public API, as the screen helper's filler does.
// Paint: one repaint of the visible page into an image the size of the viewport.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QScrollBar>
#include <vector>

#include "BenchApplication.h"
#include "BenchGrid.h"
#include "BenchMain.h"
#include "platform/grid/Grid.h"

namespace {

constexpr int kRows = 5000;
constexpr int kColumns = 13;
const int kWidths[kColumns] = {35, 86, 101, 61, 35, 96, 46, 91, 46, 71, 71, 35, 35};
const bool kIconColumn[kColumns] = {true,  false, false, false, true, false, false,
                                    false, false, false, false, true, true};

// The texts come from the database as strings; they are made once, outside the timing.
const std::vector<QStringList>& Texts() {
    static const std::vector<QStringList> texts = [] {
        std::vector<QStringList> rows;
        rows.reserve(kRows);
        for (int row = 0; row < kRows; ++row) {
            QStringList cells;
            for (int column = 0; column < kColumns; ++column)
                cells << QStringLiteral("Value %1 of row %2").arg(column).arg(row);
            rows.push_back(cells);
        }
        return rows;
    }();
    return texts;
}

void Fill(platform::Grid& grid) {
    const std::vector<QStringList>& texts = Texts();
    grid.Clear();
    grid.SetRowCount(kRows);
    grid.SetColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column) grid.SetColumnWidth(column, kWidths[column]);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (kIconColumn[column]) {
                grid.SetCellImage(row, column, (row + column) % 6);
                grid.SetCellLink(row, column, true);
            } else {
                grid.SetCellText(row, column, texts[static_cast<size_t>(row)][column]);
            }
        }
    }
}

// A shown grid of the parts grid's size on the vehicle screens.
struct ShownGrid {
    ShownGrid() {
        grid.resize(850, 360);
        grid.SetImageList(BenchGrid::Icons());
        grid.SetListMode(true);
        grid.SetGridLines(platform::GridLines::Horizontal);
        grid.SetGridLineColour(0xDCDCDC);
        grid.show();
        QApplication::processEvents();
    }
    platform::Grid grid;
};

void BM_FillFiveThousandRows(benchmark::State& state) {
    ShownGrid shown;
    for (auto _ : state) {
        Fill(shown.grid);
        benchmark::DoNotOptimize(shown.grid.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_FillFiveThousandRows)->Unit(benchmark::kMillisecond);

void RepaintPage(benchmark::State& state, int scrollRow) {
    ShownGrid shown;
    Fill(shown.grid);
    QApplication::processEvents();  // lets the vertical scroll bar take its place
    shown.grid.SetFocusCell(scrollRow + 3, 2);
    shown.grid.SetCellState(scrollRow + 3, 2, platform::kCellSelected | platform::kCellFocused);
    shown.grid.verticalScrollBar()->setValue(scrollRow * shown.grid.DefaultRowHeight());
    BenchGrid::TimeRepaint(state, shown.grid.viewport());
}

void BM_RepaintFirstPage(benchmark::State& state) { RepaintPage(state, 0); }
void BM_RepaintMiddlePage(benchmark::State& state) { RepaintPage(state, kRows / 2); }
BENCHMARK(BM_RepaintFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintMiddlePage)->Unit(benchmark::kMillisecond);

void BM_SortFiveThousandRows(benchmark::State& state) {
    ShownGrid shown;
    Fill(shown.grid);
    bool ascending = true;
    for (auto _ : state) {
        shown.grid.SortByColumn(3, ascending);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortFiveThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

int BenchProgram(BenchApplication& application) { return application.RunBenchmarks(); }
