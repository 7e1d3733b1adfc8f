#pragma once

#include "Engine/core/Maths.h"

#include <cstddef>
#include <vector>

namespace zeph {

/// A straight piece of a glyph's outline, in texels from the pen.
struct OutlineEdge {
    Vec2 From;
    Vec2 To;
};

/// A glyph as signed distances: 128 on its outline and more inside, bottom row first.
struct GlyphField {
    static constexpr int TexelsPerEm = 64;
    /// How many texels the field reaches to either side of the outline.
    static constexpr int Spread = 8;

    Extent Size{0};
    /// From the pen to the field's bottom left corner, in texels.
    Extent Corner{0};
    std::vector<std::byte> Texels;

    /// The edges form closed loops. With none, the field is empty.
    static GlyphField Of(std::span<const OutlineEdge> outline);
};

}  // namespace zeph
