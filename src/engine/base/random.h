// A small seeded generator (PCG) that gives the same numbers with every compiler and library.
#pragma once

#include <bit>
#include <cstdint>

namespace quillabo {

class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed * multiplier + increment) { Next(); }

    uint32_t Next() {
        uint64_t old = state;
        state = old * multiplier + increment;
        return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
    }

    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `end` is excluded; an empty range gives `first`.
    int Range(int first, int end) {
        return end <= first ? first : first + static_cast<int>(Next() % static_cast<uint32_t>(end - first));
    }
    bool Chance(float probability) { return Value() < probability; }

private:
    static constexpr uint64_t multiplier = 6364136223846793005u, increment = 1442695040888963407u;
    uint64_t state;
};

}  // namespace quillabo
