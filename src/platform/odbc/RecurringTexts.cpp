#include "platform/odbc/RecurringTexts.h"

#include <cstring>
#include <functional>

namespace platform {

namespace {

// Values looked up before a column's repeats are judged, and the share of them that must have
// been met before for the look-ups to go on: below it, hashing costs more than it spares.
const size_t kTrialLookUps = 4096;
const size_t kFoundPerLookUps = 16;  // at least one in sixteen
// Kept values per column: far beyond the distinct models, engines or functions of any result.
const size_t kMaxKept = size_t(1) << 16;
const size_t kFirstSlots = 256;

}  // namespace

QString RecurringTexts::Decode(const char* bytes, int length) {
    if (m_off) return QString::fromUtf8(bytes, length);
    const std::string_view value(bytes, static_cast<size_t>(length));
    // The value of the row before repeats the most: checked without hashing.
    if (m_last && IsKept(*m_last, value)) {
        CountLookUp(true);
        return m_last->text;
    }
    return LookUp(value);
}

QString RecurringTexts::LookUp(std::string_view value) {
    const size_t hash = std::hash<std::string_view>{}(value);
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash & mask; !m_slots.empty() && m_slots[slot].index != 0; slot = (slot + 1) & mask) {
        if (m_slots[slot].tag != Tag(hash)) continue;
        const Kept& kept = m_kept[m_slots[slot].index - 1];
        if (IsKept(kept, value)) {
            CountLookUp(true);
            m_last = &kept;
            return kept.text;
        }
    }
    QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    CountLookUp(false);
    if (!m_off && m_kept.size() < kMaxKept) Keep(hash, value, text);
    return text;
}

bool RecurringTexts::IsKept(const Kept& kept, std::string_view value) const {
    return kept.length == value.size() && std::memcmp(m_bytes.data() + kept.offset, value.data(), value.size()) == 0;
}

void RecurringTexts::Keep(size_t hash, std::string_view value, const QString& text) {
    m_kept.push_back({hash, static_cast<uint32_t>(m_bytes.size()), static_cast<uint32_t>(value.size()), text});
    m_bytes.append(value);
    // Growing may have moved the kept values.
    m_last = &m_kept.back();
    // At most half the slots in use keeps the probe sequences short.
    if (m_kept.size() * 2 > m_slots.size()) {
        m_slots.assign(m_slots.empty() ? kFirstSlots : m_slots.size() * 2, Slot());
        for (size_t index = 0; index < m_kept.size(); ++index) Place(index);
    } else {
        Place(m_kept.size() - 1);
    }
}

void RecurringTexts::Place(size_t index) {
    const size_t mask = m_slots.size() - 1;
    const size_t hash = m_kept[index].hash;
    size_t slot = hash & mask;
    while (m_slots[slot].index != 0) slot = (slot + 1) & mask;
    m_slots[slot] = {static_cast<uint32_t>(index + 1), Tag(hash)};
}

uint32_t RecurringTexts::Tag(size_t hash) { return static_cast<uint32_t>(hash >> 32); }

void RecurringTexts::CountLookUp(bool found) {
    ++m_lookUps;
    if (found) ++m_found;
    if (m_lookUps != kTrialLookUps || m_found * kFoundPerLookUps >= m_lookUps) return;
    m_off = true;
    m_last = nullptr;
    m_kept = {};
    m_slots = {};
    m_bytes = {};
}

}  // namespace platform
