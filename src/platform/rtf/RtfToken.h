#pragma once
#include <string_view>

namespace platform {

// One lexical unit of an RTF stream. Views point into the lexer's input.
struct RtfToken {
    enum class Kind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text, Binary };

    Kind kind = Kind::End;
    std::string_view text;      // the word of a ControlWord, the bytes of Text and Binary
    bool hasParameter = false;  // ControlWord only
    int parameter = 0;          // clamped into int's range
    char symbol = 0;            // ControlSymbol
    unsigned char byte = 0;     // HexByte
};

}  // namespace platform
