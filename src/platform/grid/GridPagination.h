#pragma once
#include <vector>

namespace platform {

// The rows and the flowing blocks after them that one printed page holds, as [first, end).
struct GridPage {
    int firstRow = 0;
    int endRow = 0;
    int firstBlock = 0;
    int endBlock = 0;
};

// Fills pages in order: rows first, then the blocks after the last row. A row or block never
// splits; one that does not fit in what is left of a page starts the next page, and one taller
// than a whole page gets a page of its own. There is always at least one page.
class GridPagination {
public:
    static std::vector<GridPage> Paginate(const std::vector<int>& rowHeights, const std::vector<int>& blockHeights,
                                          int room);
};

}  // namespace platform
