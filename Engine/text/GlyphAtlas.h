#pragma once

#include "Engine/core/Shared.h"
#include "Engine/scene/Texture.h"
#include "Engine/text/Typeface.h"

#include <map>

namespace zeph {

struct GlyphImage {
    /// In ems from the pen. It reaches past the ink by the field's spread.
    Box2 Quad;
    Box2 Uv;
};

/// One texture that holds the distance field of every glyph used so far, packed in shelves.
class GlyphAtlas {
public:
    const Shared<Texture>& GetTexture() const { return m_Texture; }

    /// Renders the glyph on first use. There is no image for a glyph without ink, nor for a new one
    /// once the atlas is full, which takes some three hundred.
    const std::optional<GlyphImage>& Find(Typeface& face, unsigned glyphId);

private:
    static constexpr int Side = 1024;

    std::optional<GlyphImage> Pack(const GlyphField& field);

    Shared<Texture> m_Texture =
        Shared<Texture>::Make(Extent(Side), TexelFormat::Red8, TextureFilter::Bilinear);
    std::map<std::pair<const Typeface*, unsigned>, std::optional<GlyphImage>> m_Images;
    Extent m_Cursor{0};
    int m_ShelfHeight = 0;
};

}  // namespace zeph
