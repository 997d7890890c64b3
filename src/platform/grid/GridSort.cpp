#include "platform/grid/GridSort.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

// Merges the sorted runs [from, middle) and [middle, to) of `source` into `target`.
void MergeRuns(const std::vector<int>& source, std::vector<int>& target, size_t from,
               size_t middle, size_t to, const GridSort::Less& less) {
    size_t left = from;
    size_t right = middle;
    size_t out = from;
    while (left < middle && right < to) {
        // Taking the right element only when it is strictly smaller keeps the sort stable.
        if (less(source[right], source[left]))
            target[out++] = source[right++];
        else
            target[out++] = source[left++];
    }
    while (left < middle) target[out++] = source[left++];
    while (right < to) target[out++] = source[right++];
}

}  // namespace

std::vector<int> GridSort::StableOrder(int count, const Less& less) {
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    if (order.size() < 2 || !less) return order;
    std::vector<int> buffer(order.size());
    const size_t size = order.size();
    for (size_t width = 1; width < size; width *= 2) {
        for (size_t from = 0; from < size; from += 2 * width) {
            const size_t middle = std::min(from + width, size);
            const size_t to = std::min(from + 2 * width, size);
            MergeRuns(order, buffer, from, middle, to, less);
        }
        order.swap(buffer);
    }
    return order;
}

}  // namespace platform
