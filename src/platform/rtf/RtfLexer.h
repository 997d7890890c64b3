#pragma once
#include <cstddef>
#include <string_view>

#include "platform/rtf/RtfToken.h"

namespace platform {

// Splits RTF bytes into tokens. Every call consumes at least one byte until End, so a
// document of any content is read in one linear pass.
class RtfLexer {
public:
    explicit RtfLexer(std::string_view input);

    RtfToken Next();

    // A parameter's magnitude is held at this bound, so a run of digits of any length is harmless.
    static constexpr long long kParameterLimit = 2'000'000'000;

private:
    RtfToken ReadText();
    RtfToken ReadBackslash();
    RtfToken ReadControlWord();
    RtfToken ReadHexByte();
    int ReadParameter(bool& present);
    bool AtEnd() const { return m_pos >= m_input.size(); }
    char Peek() const { return m_input[m_pos]; }

    std::string_view m_input;
    std::size_t m_pos = 0;
};

}  // namespace platform
