/*
 * Splits rows and then blocks over pages in one pass, adding up heights until the next item would
 * exceed the room. The filler holds the open page and the height used on it; the loops extend that
 * page's end index after each item. Blocks go on filling the page the last row is on.
 */
#include "platform/grid/GridPagination.h"

namespace platform {

namespace {

class PageFiller {
public:
    explicit PageFiller(int room) : m_room(room) { m_pages.emplace_back(); }

    // True when an item of this height must open a new page first.
    bool NeedsNewPage(int height) const { return m_used > 0 && m_used + height > m_room; }
    void NewPage(int row, int block) {
        GridPage page;
        page.firstRow = page.endRow = row;
        page.firstBlock = page.endBlock = block;
        m_pages.push_back(page);
        m_used = 0;
    }
    void Use(int height) { m_used += height; }
    GridPage& Current() { return m_pages.back(); }
    std::vector<GridPage> Pages() { return std::move(m_pages); }

private:
    int m_room;
    int m_used = 0;
    std::vector<GridPage> m_pages;
};

}  // namespace

std::vector<GridPage> GridPagination::Paginate(const std::vector<int>& rowHeights, const std::vector<int>& blockHeights,
                                               int room) {
    PageFiller filler(room);
    const int rows = static_cast<int>(rowHeights.size());
    for (int row = 0; row < rows; ++row) {
        // An exact fit stays: with room 100 and rows of 40, 60 and 10, the first page holds rows 0
        // and 1, and row 2 opens the next.
        if (filler.NeedsNewPage(rowHeights[row])) filler.NewPage(row, 0);
        filler.Use(rowHeights[row]);
        filler.Current().endRow = row + 1;
    }
    const int blocks = static_cast<int>(blockHeights.size());
    for (int block = 0; block < blocks; ++block) {
        // A page opened here has an empty row range, starting and ending at the row count.
        if (filler.NeedsNewPage(blockHeights[block])) filler.NewPage(rows, block);
        filler.Use(blockHeights[block]);
        filler.Current().endBlock = block + 1;
    }
    return filler.Pages();
}

}  // namespace platform
