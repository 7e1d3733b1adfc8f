/*
 * Turns lines of text into textured quads. A line is shaped with the main typeface, characters it
 * lacks are shaped again with the fallback, and each glyph's image comes from an atlas that both
 * share. The material draws from that same atlas, so one material serves both weights.
 */
#include "Engine/text/Font.h"

#include "Glyphs.glsl.h"

namespace zeph {
namespace {

constexpr Shader GlyphShader{.Name = "Standard/Glyphs",
                             .Source = glsl::Glyphs,
                             .Queue = BlendedQueue,
                             .WritesDepth = false,
                             .Batched = true};

}  // namespace

Shared<Font> Font::Default() {
    // Made once, on the first call. A failure is kept as well: the empty result is returned from
    // then on, without another attempt.
    static const Shared<Font> font = [] {
        try {
            return Shared<Font>::Make("Inter", "DejaVu Sans");
        } catch (const MissingObject&) {
            return Shared<Font>();
        }
    }();
    return font;
}

Font::Font(const char* family, const char* fallbackFamily)
    : m_Material(Shared<Material>::Make(GlyphShader)) {
    m_Material->BaseTexture = m_Atlas.GetTexture();
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        Faces& faces = m_Faces[int(weight)];
        faces = {Typeface::Open(family, weight), Typeface::Open(fallbackFamily, weight)};
        if (!faces.Main || !faces.Fallback) throw MissingObject(typeid(Typeface));

        // So that a live number never has to wait for a digit, or allocate for one.
        std::vector<GlyphImage> digits;
        // The quads are thrown away; the call is made for what it leaves in the atlas.
        SetLine("0123456789", {.Weight = weight, .TabularDigits = true}, {0, 0}, digits);
    }
}

Vec2 Font::SetLine(std::string_view line, const TextStyle& style, Vec2 pen,
                   std::vector<GlyphImage>& glyphs) {
    const auto place = [&](Typeface& face, const ShapedGlyph& glyph) {
        // A glyph without an image adds no quad but still moves the pen below.
        if (const auto& image = m_Atlas.Find(face, glyph.Id)) {
            const Vec2 origin = pen + glyph.Offset;
            // With the pen at x = 2, an offset of 0.1 and a quad starting at 0.05, the left edge
            // lands at 2.15. The offset shifts this glyph alone, not the pen.
            glyphs.push_back({{origin + image->Quad.Min, origin + image->Quad.Max}, image->Uv});
        }
        pen.x += glyph.Characters == " " ? style.SpaceWidth.value_or(glyph.Advance) : glyph.Advance;
    };

    const auto& [main, fallback] = m_Faces[int(style.Weight)];
    for (const ShapedGlyph& glyph : main->Shape(line, style.TabularDigits)) {
        // Glyph 0 is a font's mark for a character it lacks.
        if (glyph.Id != 0) {
            place(*main, glyph);
        } else {
            for (const ShapedGlyph& other :
                 fallback->Shape(glyph.Characters, style.TabularDigits)) {
                // Placed even if its own id is 0, as there is no third typeface to ask.
                place(*fallback, other);
            }
        }
    }
    return pen;
}

}  // namespace zeph
