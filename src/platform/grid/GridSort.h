#pragma once
#include <QStringView>
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace platform {

// A stable merge sort of indices that stays sound under any comparison: every step compares two
// indices inside their own ranges and writes each index exactly once, so an inconsistent or
// random comparison yields some permutation, never an access out of bounds. (std::sort and the
// insertion pass of std::stable_sort rely on a strict weak ordering and do not give that promise.)
// The comparison is a template parameter, so that a sort of tens of thousands of rows calls it
// directly rather than through a type-erased wrapper.
class GridSort {
public:
    // The indices 0 .. count - 1 ordered by `less(a, b)`; equal elements keep their order. Runs
    // already in order are merged whole: indices wholly in order cost count - 1 comparisons.
    template <typename Less>
    static std::vector<int> StableOrder(int count, Less&& less);
    // Whether a comes before b byte by byte in UTF-8, read from the UTF-16 text as it stands.
    static bool Utf8Less(QStringView a, QStringView b);

private:
    template <typename Less>
    static void MergeRuns(const std::vector<int>& source, std::vector<int>& target, size_t from, size_t middle,
                          size_t to, Less& less);
};

template <typename Less>
std::vector<int> GridSort::StableOrder(int count, Less&& less) {
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    if (order.size() < 2) return order;
    const size_t size = order.size();
    // Rows read along an index arrive mostly in order: merging the runs already in order, rather
    // than single rows, leaves little to do, and nothing at all for rows wholly in order.
    std::vector<size_t> runStarts{0};
    for (size_t i = 1; i < size; ++i)
        if (less(order[i], order[i - 1])) runStarts.push_back(i);
    runStarts.push_back(size);
    if (runStarts.size() == 2) return order;
    std::vector<int> buffer(size);
    while (runStarts.size() > 2) {
        const size_t runs = runStarts.size() - 1;
        std::vector<size_t> merged{0};
        for (size_t run = 0; run < runs; run += 2) {
            // A last run without a partner is copied as it is.
            const size_t to = run + 1 < runs ? runStarts[run + 2] : runStarts[run + 1];
            MergeRuns(order, buffer, runStarts[run], runStarts[run + 1], to, less);
            merged.push_back(to);
        }
        order.swap(buffer);
        runStarts.swap(merged);
    }
    return order;
}

// Merges the sorted runs [from, middle) and [middle, to) of `source` into `target`.
template <typename Less>
void GridSort::MergeRuns(const std::vector<int>& source, std::vector<int>& target, size_t from, size_t middle,
                         size_t to, Less& less) {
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

}  // namespace platform
