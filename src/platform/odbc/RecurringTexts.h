#pragma once
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The texts of one result column by their UTF-8 bytes. Rows repeat many values column by column
// (a model over its engines, a function over the parts of a vehicle, the flags "0" and "1"): a
// value met before in its column shares that string instead of being decoded and allocated
// again. A column whose values hardly repeat stops looking them up after its first values, so it
// costs little more than decoding them; the values kept are bounded.
class RecurringTexts {
public:
    QString Decode(const char* bytes, int length);

private:
    struct Kept {
        size_t hash = 0;
        uint32_t offset = 0;
        uint32_t length = 0;
        QString text;
    };

    QString LookUp(std::string_view value);
    bool IsKept(const Kept& kept, std::string_view value) const;
    void Keep(size_t hash, std::string_view value, const QString& text);
    void Place(size_t index);
    void CountLookUp(bool found);
    // Bits of the hash beside the slot's index, so that a probe reads only kept values it may match.
    static uint32_t Tag(size_t hash);

    std::vector<Kept> m_kept;
    // Open addressing over m_kept: each slot holds an index + 1 (0 when empty) and its tag.
    struct Slot {
        uint32_t index = 0;
        uint32_t tag = 0;
    };
    std::vector<Slot> m_slots;
    // The bytes of every kept value, one after another.
    std::string m_bytes;
    // The value met last, which repeats the most.
    const Kept* m_last = nullptr;
    size_t m_lookUps = 0;
    size_t m_found = 0;
    bool m_off = false;
};

}  // namespace platform
