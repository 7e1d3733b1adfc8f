#pragma once

#include <array>
#include <string>

namespace zeph {

/// One price bar: its ordinal, open, high, low, close and volume.
struct OhlcBar {
    float T, O, H, L, C, V;
};

/// One row of the ticker grid.
struct GridRow {
    std::string Sym;
    float Price = 0;
    /// The last change of the price, smoothed.
    float Delta = 0;
    /// In 0..1.
    float Vol = 0;
    /// In 0..1, oldest first.
    std::array<float, 32> Spark{};
};

}  // namespace zeph
