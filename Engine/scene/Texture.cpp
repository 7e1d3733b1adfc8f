/*
 * Holds texels in memory and replaces them block by block. A whole-texture update is a block at
 * the origin, so both ways share one check and one revision count.
 */
#include "Engine/scene/Texture.h"

#include <algorithm>

namespace zeph {

Texture::Texture(Extent size, TexelFormat format, TextureFilter filter, int anisotropy)
    : Size(size),
      Format(format),
      Filter(filter),
      Anisotropy(anisotropy),
      m_Bytes(std::size_t(size.x) * size.y * int(format)) {}

void Texture::SetPixels(std::span<const Colour32> pixels) {
    SetBlock({0, 0}, Size, std::as_bytes(pixels));
}

void Texture::SetBlock(Extent corner, Extent size, std::span<const std::byte> texels) {
    const auto texelBytes = std::size_t(Format);
    const std::size_t rowBytes = size.x * texelBytes;
    const bool inside = std::min({corner.x, corner.y, size.x, size.y}) >= 0 &&
                        corner.x + size.x <= Size.x && corner.y + size.y <= Size.y;
    // The length must match exactly and is checked before any copying, so a rejected block changes
    // nothing.
    if (!inside || texels.size() != rowBytes * size.y) {
        throw std::out_of_range("the texels do not fit the texture");
    }

    for (int y = 0; y < size.y; ++y) {
        // Counted in texels: in a texture 8 wide, row 1 of a block at (2, 1) starts at 2 * 8 + 2 =
        // 18, which is byte 72 in `Rgba8`.
        const std::size_t first = std::size_t(corner.y + y) * Size.x + corner.x;
        std::copy_n(texels.data() + y * rowBytes, rowBytes, m_Bytes.data() + first * texelBytes);
    }
    ++m_Revision;
}

}  // namespace zeph
