/*
 * Packs texts end to end in one byte buffer and cuts each out again by the end offsets of itself
 * and its predecessor.
 */
#include "platform/Utf8Values.h"

namespace platform {

std::string_view Utf8Values::Bytes(size_t index) const {
    if (index >= m_ends.size()) return {};
    // After appending "ab", "" and "c", m_ends is 2, 2, 3: value 1 is empty and value 2 is "c".
    const size_t start = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_bytes).substr(start, m_ends[index] - start);
}

QString Utf8Values::Text(size_t index) const {
    const std::string_view bytes = Bytes(index);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void Utf8Values::Append(std::string_view bytes) {
    m_bytes.append(bytes);
    m_ends.push_back(m_bytes.size());
}

void Utf8Values::Clear() {
    m_bytes.clear();
    m_ends.clear();
}

}  // namespace platform
