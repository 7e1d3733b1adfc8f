#pragma once

#include "Engine/core/Maths.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zeph {

/// Display-encoded channels in 0..1, with straight alpha.
struct Colour {
    float R = 0, G = 0, B = 0, A = 0;

    /// Reads "#rrggbb" as an opaque colour.
    static std::optional<Colour> Parse(std::string_view html);

    constexpr Colour WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Colour operator*(Colour o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour White{1, 1, 1, 1};
inline constexpr Colour Black{0, 0, 0, 1};
inline constexpr Colour Transparent{0, 0, 0, 0};

/// A colour as four bytes.
struct Colour32 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Colour32&) const = default;
};

/// Clamps each channel and rounds it to the nearest byte, ties to even.
inline Colour32 ToBytes(Colour c) {
    const auto toByte = [](float v) { return std::uint8_t(std::lrint(Clamp01(v) * 255)); };
    return {toByte(c.R), toByte(c.G), toByte(c.B), toByte(c.A)};
}

/// Blends all four channels; `f` is clamped to 0..1.
constexpr Colour Lerp(Colour a, Colour b, float f) {
    f = Clamp01(f);
    return {a.R + (b.R - a.R) * f, a.G + (b.G - a.G) * f, a.B + (b.B - a.B) * f,
            a.A + (b.A - a.A) * f};
}

}  // namespace zeph
