#pragma once
#include <QStringView>
#include <functional>
#include <vector>

namespace platform {

// A stable merge sort of indices that stays sound under any comparison: every step compares two
// indices inside their own ranges and writes each index exactly once, so an inconsistent or
// random comparison yields some permutation, never an access out of bounds. (std::sort and the
// insertion pass of std::stable_sort rely on a strict weak ordering and do not give that promise.)
class GridSort {
public:
    using Less = std::function<bool(int a, int b)>;

    // The indices 0 .. count - 1 ordered by `less`; equal elements keep their order. Runs already
    // in order are merged whole: indices wholly in order cost count - 1 comparisons.
    static std::vector<int> StableOrder(int count, const Less& less);
    // Whether a comes before b byte by byte in UTF-8, read from the UTF-16 text as it stands.
    static bool Utf8Less(QStringView a, QStringView b);
};

}  // namespace platform
