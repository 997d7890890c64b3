#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "cart/CCartItem.h"

// A whole number of any size: the integer value of a quantity text, and the cart's total as the sum
// of them. The quantity edit takes any run of digits, so the sum is kept in decimal digits and
// never overflows.
class CCartTotal {
public:
    CCartTotal() = default;  // 0

    // The integer value of a text: its leading decimal digits after optional blanks and one sign;
    // a text without them ("", "abc", "-") counts 0. "12abc" counts 12.
    static CCartTotal ValueOf(const QString& text);
    // The sum of the integer values of the items' quantities.
    static CCartTotal Of(const std::vector<CCartItem>& items);

    void Add(const CCartTotal& other);
    void Subtract(const CCartTotal& other);

    // In decimal: "0", "15", "-3".
    QString ToString() const;
    bool IsNegative() const { return m_bNegative; }
    // The value held within [low, high].
    qint64 Clamp(qint64 low, qint64 high) const;

    bool operator==(const CCartTotal& other) const;
    bool operator!=(const CCartTotal& other) const { return !(*this == other); }

private:
    // Where the value of a text lies in it: its sign and its digits without leading zeros.
    struct Digits {
        bool negative = false;
        qsizetype start = 0;
        qsizetype end = 0;
    };
    static Digits Scan(const QString& text);

    CCartTotal(bool negative, QString digits);

    void AddSigned(bool negative, const QString& digits);

    bool m_bNegative = false;
    QString m_strDigits;  // the magnitude without leading zeros; empty for 0
};
