#include "platform/grid/GridSort.h"

#include <algorithm>

namespace platform {

namespace {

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

}  // namespace platform
