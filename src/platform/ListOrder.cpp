/*
 * Positions, sorting and searching all rest on the header's two case-blind comparisons, so they
 * agree on which entries are equal.
 */
#include "platform/ListOrder.h"

#include <algorithm>

namespace platform {

// Binary search for the first entry that sorts after the new one.
int ListOrder::InsertPosition(int count, const std::function<QString(int)>& textAt, const QString& text) {
    int low = 0;
    int high = count;
    // Entries below low never sort after the text; those from high on do. Adding "b" to "a", "B",
    // "c" moves low to 2, then high to 2.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (!SortsBefore(text, textAt(middle)))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

QStringList ListOrder::Sorted(QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(), SortsBefore);
    return entries;
}

int ListOrder::FindExact(const QStringList& entries, const QString& text) {
    for (int i = 0; i < entries.size(); ++i) {
        if (SameText(entries[i], text)) return i;
    }
    return -1;
}

}  // namespace platform
