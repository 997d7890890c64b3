#pragma once
#include <QChar>

namespace platform {

// The single-byte code pages in which our documents spell \'hh escapes.
class RtfCodePage {
public:
    static constexpr int kCentralEuropean = 1250;
    static constexpr int kCyrillic = 1251;
    static constexpr int kWestern = 1252;
    static constexpr int kSymbol = 42;  // the Symbol font's own encoding, as Windows numbers it

    // The code page of a font's \fcharset; fallback for a charset that names none of ours.
    static int FromCharset(int charset, int fallback);
    // \ansicpgN: one of ours, else Western.
    static int Supported(int codePage);
    static QChar Decode(int codePage, unsigned char byte);
};

}  // namespace platform
