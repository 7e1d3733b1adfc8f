/*
 * Images are made on demand: a lookup that misses traces the glyph's outline, turns it into a
 * distance field and packs that into the texture. The outcome is kept even when there is no image,
 * so a failed glyph is not tried again.
 */
#include "Engine/text/GlyphAtlas.h"

#include <algorithm>

namespace zeph {

const std::optional<GlyphImage>& GlyphAtlas::Find(Typeface& face, unsigned glyphId) {
    const auto [entry, isNew] = m_Images.try_emplace({&face, glyphId});
    if (isNew) entry->second = Pack(GlyphField::Of(face.Outline(glyphId)));
    return entry->second;
}

std::optional<GlyphImage> GlyphAtlas::Pack(const GlyphField& field) {
    // A field that would pass the right edge opens a new shelf above the tallest field of the
    // current one.
    if (m_Cursor.x + field.Size.x > Side) {
        m_Cursor = {0, m_Cursor.y + m_ShelfHeight};
        m_ShelfHeight = 0;
    }
    if (field.Texels.empty() || m_Cursor.y + field.Size.y > Side) return std::nullopt;

    const Extent corner = m_Cursor;
    m_Texture->SetBlock(corner, field.Size, field.Texels);
    m_Cursor.x += field.Size.x;
    m_ShelfHeight = std::max(m_ShelfHeight, field.Size.y);

    const auto box = [&field](Extent from, float unit) {
        return Box2{Vec2(from) / unit, Vec2(from + field.Size) / unit};
    };
    return GlyphImage{.Quad = box(field.Corner, GlyphField::TexelsPerEm), .Uv = box(corner, Side)};
}

}  // namespace zeph
