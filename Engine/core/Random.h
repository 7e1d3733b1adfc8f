#pragma once

#include <cstdint>

namespace zeph {

/// The process-wide source of uniform random numbers (SplitMix64).
class Random {
public:
    static void Seed(std::uint64_t seed) { s_State = seed; }

    /// The next value, in [0, 1).
    static float Value() {
        std::uint64_t z = s_State += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return float(std::int32_t(z >> 40)) * 0x1p-24f;
    }

private:
    static inline std::uint64_t s_State = 0;
};

}  // namespace zeph
