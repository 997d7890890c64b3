#include "platform/rtf/RtfLexer.h"

#include <algorithm>

namespace platform {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Longer names exist in no RTF version; what is kept stays unique enough to be unknown.
constexpr std::size_t kMaxWordLength = 32;

}  // namespace

RtfLexer::RtfLexer(std::string_view input) : m_input(input) {}

RtfToken RtfLexer::Next() {
    // Line ends carry no meaning in RTF text; they only break long lines of the file.
    while (!AtEnd() && IsLineEnd(Peek())) ++m_pos;
    RtfToken token;
    if (AtEnd()) return token;
    switch (Peek()) {
    case '{':
        ++m_pos;
        token.kind = RtfToken::Kind::GroupOpen;
        return token;
    case '}':
        ++m_pos;
        token.kind = RtfToken::Kind::GroupClose;
        return token;
    case '\\':
        return ReadBackslash();
    default:
        return ReadText();
    }
}

RtfToken RtfLexer::ReadText() {
    const std::size_t start = m_pos;
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '{' || c == '}' || c == '\\' || IsLineEnd(c)) break;
        ++m_pos;
    }
    RtfToken token;
    token.kind = RtfToken::Kind::Text;
    token.text = m_input.substr(start, m_pos - start);
    return token;
}

RtfToken RtfLexer::ReadBackslash() {
    ++m_pos;
    RtfToken token;
    if (AtEnd()) return token;
    const char c = Peek();
    if (IsLetter(c)) return ReadControlWord();
    if (c == '\'') return ReadHexByte();
    ++m_pos;
    if (IsLineEnd(c)) {
        // A backslash before a line end is an old spelling of \par.
        token.kind = RtfToken::Kind::ControlWord;
        token.text = "par";
        return token;
    }
    token.kind = RtfToken::Kind::ControlSymbol;
    token.symbol = c;
    return token;
}

RtfToken RtfLexer::ReadControlWord() {
    const std::size_t start = m_pos;
    while (!AtEnd() && IsLetter(Peek())) ++m_pos;
    RtfToken token;
    token.kind = RtfToken::Kind::ControlWord;
    token.text = m_input.substr(start, std::min(m_pos - start, kMaxWordLength));
    token.parameter = ReadParameter(token.hasParameter);
    if (!AtEnd() && Peek() == ' ') ++m_pos;
    if (token.text == "bin" && token.hasParameter && token.parameter > 0) {
        // Raw bytes follow that may hold braces and backslashes: they are never text.
        const std::size_t length = std::min<std::size_t>(token.parameter, m_input.size() - m_pos);
        token.kind = RtfToken::Kind::Binary;
        token.text = m_input.substr(m_pos, length);
        m_pos += length;
    }
    return token;
}

int RtfLexer::ReadParameter(bool& present) {
    present = false;
    bool negative = false;
    if (!AtEnd() && Peek() == '-' && m_pos + 1 < m_input.size() && IsDigit(m_input[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    long long value = 0;
    while (!AtEnd() && IsDigit(Peek())) {
        present = true;
        value = std::min(value * 10 + (Peek() - '0'), kParameterLimit);
        ++m_pos;
    }
    return static_cast<int>(negative ? -value : value);
}

RtfToken RtfLexer::ReadHexByte() {
    ++m_pos;  // the quote
    RtfToken token;
    const int high = AtEnd() ? -1 : HexValue(Peek());
    const int low = (high < 0 || m_pos + 1 >= m_input.size()) ? -1 : HexValue(m_input[m_pos + 1]);
    if (low < 0) {
        // A broken escape stands for nothing; what follows it is read as usual.
        token.kind = RtfToken::Kind::ControlSymbol;
        token.symbol = '\'';
        return token;
    }
    m_pos += 2;
    token.kind = RtfToken::Kind::HexByte;
    token.byte = static_cast<unsigned char>(high * 16 + low);
    return token;
}

}  // namespace platform
