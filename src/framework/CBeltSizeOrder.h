#pragma once
#include <QString>
#include <QStringList>

// The order of poly-V belt codes such as 6PK1200 (ribs, profile, length): by rib count, then by
// length, a length written with a second "K" after the plain ones. A code whose rib count is 560
// compares equal to every code, so the order is not a strict one; Sorted() stays sound under it.
class CBeltSizeOrder {
public:
    // -1, 0 or 1.
    static int CompareBeltSize(const QString& a, const QString& b);
    // The codes in CompareBeltSize order (codes that compare equal keep their order).
    static QStringList Sorted(const QStringList& codes);

private:
    struct Parts {
        int ribs = 0;
        QString length;  // the text after the profile, "" when the code has none
    };

    static Parts Split(const QString& code);
    // The integer of the leading decimal digits, 0 without any; a run too long for an int stops
    // growing at the largest int.
    static int LeadingNumber(const QString& text);
};
