#pragma once

#include <cstdint>
#include <string>

// EAN-13 barcodes: twelve digits and a check digit.
class Ean13 {
public:
    // The check digit of twelve decimal digits (weights 1, 3, 1, 3, ... from the left).
    static int checkDigit(const std::string& twelveDigits);
    // prefix, then the serial zero-padded to twelve digits in all, then the check digit.
    static std::string make(const std::string& prefix, std::uint64_t serial);
    static bool isValid(const std::string& code);
};
