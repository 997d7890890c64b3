/*
 * Orders belt codes by cutting each into a rib count and a length text and comparing the two as
 * numbers. CompareBeltSize runs Split on both codes and looks at the lengths when the ribs agree;
 * the profile itself is not compared. Sorted gives that comparison to a stable sort over
 * positions, then copies the codes out in the order found.
 */
#include "framework/CBeltSizeOrder.h"

#include <limits>
#include <vector>

#include "platform/grid/GridSort.h"

namespace {

const int kAnyRibs = 560;
const QChar kRibsEnd = QLatin1Char('P');
const QChar kProfileEnd = QLatin1Char('K');
const QChar kLengthEnd = QLatin1Char('H');

int Sign(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

int CBeltSizeOrder::CompareBeltSize(const QString& a, const QString& b) {
    const Parts pa = Split(a);
    const Parts pb = Split(b);
    // Must precede the rib comparison. It makes equality non-transitive: 5PK900 sorts before
    // 6PK900, yet both equal 560PK900, so this function must not be handed to std::sort, which
    // requires a strict weak ordering.
    if (pa.ribs == kAnyRibs || pb.ribs == kAnyRibs) return 0;
    if (pa.ribs != pb.ribs) return Sign(pa.ribs, pb.ribs);

    const bool aSecondK = pa.length.startsWith(kProfileEnd);
    const bool bSecondK = pb.length.startsWith(kProfileEnd);
    // Split ends the profile at the first "K", so 6PKK1200 leaves the length "K1200" and sorts
    // after 6PK2000 although 1200 is smaller.
    if (aSecondK != bSecondK) return aSecondK ? 1 : -1;
    // The second "K" is cut off first, since LeadingNumber would stop at it and give 0.
    const int la = LeadingNumber(aSecondK ? pa.length.mid(1) : pa.length);
    const int lb = LeadingNumber(bSecondK ? pb.length.mid(1) : pb.length);
    return Sign(la, lb);
}

QStringList CBeltSizeOrder::Sorted(const QStringList& codes) {
    const std::vector<int> order = platform::GridSort::StableOrder(static_cast<int>(codes.size()),
                                                                   [&codes](int a, int b) {
                                                                       return CompareBeltSize(codes[a], codes[b]) < 0;
                                                                   });
    QStringList sorted;
    sorted.reserve(codes.size());
    for (const int index : order) sorted.append(codes[index]);
    return sorted;
}

// Ribs: the text before the first "P" after any leading ones. Profile: from that "P" up to the
// next "K". Length: after that "K", past any leading "H", up to the next "H".
CBeltSizeOrder::Parts CBeltSizeOrder::Split(const QString& code) {
    Parts parts;
    qsizetype from = 0;
    while (from < code.size() && code.at(from) == kRibsEnd) ++from;
    const qsizetype ribsEnd = code.indexOf(kRibsEnd, from);
    // A length of -1 makes mid() take the rest: "1200", without a "P", counts as 1200 ribs with no
    // length. In 6PK1200 the "P" is at 1 and the "K" at 2, giving 6 ribs and length "1200".
    parts.ribs = LeadingNumber(code.mid(from, ribsEnd < 0 ? -1 : ribsEnd - from));
    if (ribsEnd < 0) return parts;

    const qsizetype profileEnd = code.indexOf(kProfileEnd, ribsEnd + 1);
    if (profileEnd < 0) return parts;
    qsizetype lengthStart = profileEnd + 1;
    while (lengthStart < code.size() && code.at(lengthStart) == kLengthEnd) ++lengthStart;
    const qsizetype lengthEnd = code.indexOf(kLengthEnd, lengthStart);
    parts.length = code.mid(lengthStart, lengthEnd < 0 ? -1 : lengthEnd - lengthStart);
    return parts;
}

int CBeltSizeOrder::LeadingNumber(const QString& text) {
    const int largest = std::numeric_limits<int>::max();
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        const int digit = c.unicode() - '0';
        // Tests before multiplying, because signed overflow is undefined. At 214748364 a next
        // digit 7 still fits and gives 2147483647, while an 8 gives the largest int, which every
        // further digit then keeps.
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    return value;
}
