/*
 * Turns quantity texts into signed whole numbers and adds or subtracts them digit by digit on
 * decimal strings. Scan finds the sign and digits for both ValueOf and Of; Add and Subtract both
 * go through AddSigned, which chooses between adding and subtracting magnitudes. The helpers count
 * on magnitudes without leading zeros, with the empty text for zero.
 */
#include "cart/CCartTotal.h"

#include <utility>

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r')); }

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A place beyond the left end reads as 0, so operands of unequal length need no padding: in "15",
// place 0 is 5 and place 2 is 0.
int DigitAt(const QString& digits, qsizetype fromRight) {
    const qsizetype at = digits.size() - 1 - fromRight;
    return at >= 0 ? digits.at(at).unicode() - '0' : 0;
}

// Compares two magnitudes written without leading zeros.
int CompareMagnitudes(const QString& a, const QString& b) {
    // With no leading zeros the longer text is the larger number; at equal length the character
    // order of digits is also their numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

QString WithoutLeadingZeros(QString digits) {
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0')) ++zeros;
    return digits.remove(0, zeros);
}

QString AddMagnitudes(const QString& a, const QString& b) {
    const qsizetype length = qMax(a.size(), b.size());
    // The extra front place takes the last carry: 95 + 7 gives "102", while 12 + 7 gives "019",
    // trimmed to "19".
    QString sum(length + 1, QLatin1Char('0'));
    int carry = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const int digit = DigitAt(a, i) + DigitAt(b, i) + carry;
        sum[length - i] = QLatin1Char(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    sum[0] = QLatin1Char(static_cast<char>('0' + carry));
    return WithoutLeadingZeros(sum);
}

// a - b for a >= b.
QString SubtractMagnitudes(const QString& a, const QString& b) {
    QString difference(a.size(), QLatin1Char('0'));
    int borrow = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // The lowest value here is 0 - 9 - 1 = -10, so adding ten once is enough: 102 - 95 yields
        // 7, 0, 0 from the right and is trimmed to "7".
        int digit = DigitAt(a, i) - DigitAt(b, i) - borrow;
        borrow = digit < 0 ? 1 : 0;
        if (digit < 0) digit += 10;
        difference[a.size() - 1 - i] = QLatin1Char(static_cast<char>('0' + digit));
    }
    return WithoutLeadingZeros(difference);
}

}  // namespace

// Zero carries no sign, so "-0" equals "0". The sign is initialized before the digits are moved
// away because m_bNegative is declared first.
CCartTotal::CCartTotal(bool negative, QString digits)
    : m_bNegative(negative && !digits.isEmpty()), m_strDigits(std::move(digits)) {}

CCartTotal::Digits CCartTotal::Scan(const QString& text) {
    Digits digits;
    qsizetype at = 0;
    while (at < text.size() && IsBlank(text.at(at))) ++at;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        digits.negative = text.at(at++) == QLatin1Char('-');
    while (at < text.size() && text.at(at) == QLatin1Char('0')) ++at;
    // Skipping the zeros leaves start == end for "000" as for "abc", both worth 0; "-007x" gives
    // start 3 and end 4.
    digits.start = at;
    while (at < text.size() && IsDigit(text.at(at))) ++at;
    digits.end = at;
    return digits;
}

CCartTotal CCartTotal::ValueOf(const QString& text) {
    const Digits digits = Scan(text);
    return CCartTotal(digits.negative, text.mid(digits.start, digits.end - digits.start));
}

// Quantities are a few digits each: they are summed in a machine integer, which joins the exact
// total long before it could overflow; only a longer quantity is added in decimal digits.
CCartTotal CCartTotal::Of(const std::vector<CCartItem>& items) {
    constexpr qsizetype kShortDigits = 9;
    // Flushing beyond 10^17 leaves room: one more value of at most nine digits cannot bring
    // pending near the qint64 limit of about 9.2 * 10^18.
    constexpr qint64 kFlushAt = Q_INT64_C(1000000000000000000) / 10;
    CCartTotal total;
    qint64 pending = 0;
    const auto flush = [&total, &pending] {
        total.Add(ValueOf(QString::number(pending)));
        pending = 0;
    };
    for (const CCartItem& item : items) {
        const QString& text = item.m_strQuantity;
        const Digits digits = Scan(text);
        if (digits.end - digits.start > kShortDigits) {
            total.Add(ValueOf(text));
            continue;
        }
        qint64 value = 0;
        for (qsizetype at = digits.start; at < digits.end; ++at) value = value * 10 + (text.at(at).unicode() - '0');
        pending += digits.negative ? -value : value;
        if (pending > kFlushAt || pending < -kFlushAt) flush();
    }
    flush();
    return total;
}

void CCartTotal::Add(const CCartTotal& other) { AddSigned(other.m_bNegative, other.m_strDigits); }

void CCartTotal::Subtract(const CCartTotal& other) { AddSigned(!other.m_bNegative, other.m_strDigits); }

// With opposite signs the smaller magnitude is taken from the larger, whose sign wins: 3 and -5
// give -2.
void CCartTotal::AddSigned(bool negative, const QString& digits) {
    if (negative == m_bNegative) {
        *this = CCartTotal(negative, AddMagnitudes(m_strDigits, digits));
    } else if (CompareMagnitudes(m_strDigits, digits) >= 0) {
        *this = CCartTotal(m_bNegative, SubtractMagnitudes(m_strDigits, digits));
    } else {
        *this = CCartTotal(negative, SubtractMagnitudes(digits, m_strDigits));
    }
}

QString CCartTotal::ToString() const {
    if (m_strDigits.isEmpty()) return QStringLiteral("0");
    return m_bNegative ? QLatin1Char('-') + m_strDigits : m_strDigits;
}

qint64 CCartTotal::Clamp(qint64 low, qint64 high) const {
    // Eighteen digits always fit in a qint64; anything longer lies beyond every bound.
    if (m_strDigits.size() > 18) return m_bNegative ? low : high;
    const qint64 value = m_bNegative ? -m_strDigits.toLongLong() : m_strDigits.toLongLong();
    return qBound(low, value, high);
}

bool CCartTotal::operator==(const CCartTotal& other) const {
    return m_bNegative == other.m_bNegative && m_strDigits == other.m_strDigits;
}
