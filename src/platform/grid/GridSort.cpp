#include "platform/grid/GridSort.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

// Merges the sorted runs [from, middle) and [middle, to) of `source` into `target`.
void MergeRuns(const std::vector<int>& source, std::vector<int>& target, size_t from, size_t middle, size_t to,
               const GridSort::Less& less) {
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

// UTF-16 order differs from UTF-8 (code point) order only where a surrogate meets a unit of
// U+E000..U+FFFF: moving the surrogates above that range gives code point order.
char16_t InCodePointOrder(char16_t unit) {
    if (unit < 0xD800) return unit;
    return unit >= 0xE000 ? static_cast<char16_t>(unit - 0x800) : static_cast<char16_t>(unit + 0x2000);
}

}  // namespace

bool GridSort::Utf8Less(QStringView a, QStringView b) {
    const auto* left = a.utf16();
    const auto* right = b.utf16();
    // Rows of one model share its text: equal without reading it.
    if (left == right && a.size() == b.size()) return false;
    const auto [at, other] = std::mismatch(left, left + std::min(a.size(), b.size()), right);
    if (at == left + std::min(a.size(), b.size())) return a.size() < b.size();
    return InCodePointOrder(*at) < InCodePointOrder(*other);
}

std::vector<int> GridSort::StableOrder(int count, const Less& less) {
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    if (order.size() < 2 || !less) return order;
    const size_t size = order.size();
    // Rows read along an index arrive mostly in order: merging the runs already in order, rather
    // than single rows, leaves little to do, and nothing at all for rows wholly in order.
    std::vector<size_t> runStarts{0};
    for (size_t i = 1; i < size; ++i)
        if (less(order[i], order[i - 1])) runStarts.push_back(i);
    runStarts.push_back(size);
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

}  // namespace platform
