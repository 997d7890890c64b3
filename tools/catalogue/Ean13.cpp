/*
 * Builds and checks thirteen-digit codes; make and isValid share checkDigit, so both apply one
 * weighting.
 */
#include "Ean13.h"

int Ean13::checkDigit(const std::string& twelveDigits) {
    int sum = 0;
    for (size_t i = 0; i < 12 && i < twelveDigits.size(); ++i) sum += (twelveDigits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    // The outer % 10 turns 10 into 0 when the sum is a multiple of ten; 290000000001 sums to 32
    // and gives 8.
    return (10 - sum % 10) % 10;
}

std::string Ean13::make(const std::string& prefix, std::uint64_t serial) {
    std::string digits = std::to_string(serial);
    const size_t width = 12 - prefix.size();
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    std::string code = prefix + digits.substr(digits.size() - width);
    code += static_cast<char>('0' + checkDigit(code));
    return code;
}

bool Ean13::isValid(const std::string& code) {
    if (code.size() != 13) return false;
    for (char c : code) {
        if (c < '0' || c > '9') return false;
    }
    return checkDigit(code.substr(0, 12)) == code[12] - '0';
}
