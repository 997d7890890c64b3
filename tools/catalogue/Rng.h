#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Deterministic random numbers (splitmix64). The standard distributions are not
// portable between library implementations, and the catalogue must come out
// byte for byte the same on every machine, so ranges are cut here.
class Rng {
public:
    explicit Rng(std::uint64_t seed);

    // A seed for an independent stream, derived from a parent seed and a key.
    static std::uint64_t derive(std::uint64_t seed, std::uint64_t key);

    std::uint64_t next();
    int below(int n);                // 0 .. n-1; 0 when n <= 0
    int between(int low, int high);  // low .. high, both included
    bool percent(int chance);        // true in `chance` cases out of 100
    // An index in 0 .. n-1 that favours the low end: a few popular items, a long tail.
    int skewed(int n);

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::uint64_t m_state;
};
