#pragma once
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Texts kept as their UTF-8 bytes, one after another in one buffer, each read by its index. A
// result of tens of thousands of values then lives in two buffers, and a value becomes a QString
// only when something reads it as one: a grid decodes the few cells it draws, and sorts by the
// bytes themselves, whose order is the order of the characters' code points.
class Utf8Values {
public:
    size_t Count() const { return m_ends.size(); }
    size_t ByteCount() const { return m_bytes.size(); }
    // The bytes of a value; empty past the end.
    std::string_view Bytes(size_t index) const;
    // The value decoded; bytes that are not UTF-8 read as replacement characters.
    QString Text(size_t index) const;

    void Append(std::string_view bytes);
    void Clear();

private:
    std::string m_bytes;
    // Where each value ends in m_bytes; a value starts where the one before it ends.
    std::vector<size_t> m_ends;
};

}  // namespace platform
