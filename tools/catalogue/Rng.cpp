/*
 * Advances a 64-bit counter by a fixed odd step and scrambles it into each output, so the seed and
 * the number of draws fix every result.
 */
#include "Rng.h"

Rng::Rng(std::uint64_t seed) : m_state(seed) {}

std::uint64_t Rng::derive(std::uint64_t seed, std::uint64_t key) {
    Rng mixer(seed ^ (key * 0x9E3779B97F4A7C15ull));
    return mixer.next();
}

std::uint64_t Rng::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::below(int n) {
    // Returns before drawing, so an empty range does not move the stream.
    if (n <= 0) return 0;
    return static_cast<int>((next() >> 11) % static_cast<std::uint64_t>(n));
}

int Rng::between(int low, int high) { return low + below(high - low + 1); }

bool Rng::percent(int chance) { return below(100) < chance; }

int Rng::skewed(int n) {
    if (n <= 0) return 0;
    const double u = static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
    // Squaring favours low indexes: with n 100, u 0.5 gives 25, so half the draws fall in the
    // first quarter.
    const int index = static_cast<int>(u * u * n);
    return index < n ? index : n - 1;
}
