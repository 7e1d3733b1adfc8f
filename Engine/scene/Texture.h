#pragma once

#include "Engine/core/Colour.h"
#include "Engine/core/Handle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zeph {

/// The value is the number of bytes in a texel.
enum class TexelFormat { Red8 = 1, Rgba8 = 4 };

/// Only `Trilinear` has mipmaps.
enum class TextureFilter { Point, Bilinear, Trilinear };

/// Texels in rows, the bottom row first, all zero to begin with. Addressing clamps at the edges.
class Texture final : public Tracked {
public:
    const Extent Size;
    const TexelFormat Format;
    const TextureFilter Filter;
    const int Anisotropy;

    Texture(Extent size, TexelFormat format, TextureFilter filter, int anisotropy = 1);

    /// Replaces the whole of an `Rgba8` texture.
    void SetPixels(std::span<const Colour32> pixels);
    /// Replaces the block of that `size` whose first texel is at `corner`.
    void SetBlock(Extent corner, Extent size, std::span<const std::byte> texels);

    std::span<const std::byte> Bytes() const { return m_Bytes; }
    /// Grows with every change.
    std::uint64_t Revision() const { return m_Revision; }

private:
    std::vector<std::byte> m_Bytes;
    std::uint64_t m_Revision = 1;
};

}  // namespace zeph
