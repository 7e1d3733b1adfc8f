/*
 * Each line is set from a pen at x = 0 and then moved left by its anchor's share of the width.
 * Once all lines stand below one another, the whole block is moved vertically about the origin.
 */
#include "Engine/text/TextLayout.h"

#include <algorithm>

namespace zeph {
namespace {

void Shift(std::span<GlyphImage> glyphs, Vec2 by) {
    for (GlyphImage& glyph : glyphs) glyph.Quad = {glyph.Quad.Min + by, glyph.Quad.Max + by};
}

float MiddleOfInk(std::span<const GlyphImage> glyphs) {
    if (glyphs.empty()) return 0;
    float low = glyphs.front().Quad.Min.y;
    float high = glyphs.front().Quad.Max.y;
    for (const GlyphImage& glyph : glyphs) {
        low = std::min(low, glyph.Quad.Min.y);
        high = std::max(high, glyph.Quad.Max.y);
    }
    return (low + high) / 2;
}

}  // namespace

void LayOutText(Font& font, std::string_view text, const TextStyle& style, TextAlign align,
                std::vector<GlyphImage>& glyphs) {
    glyphs.clear();
    float top = 0;
    // With `<=`, a final line feed still opens an empty last line: "a\n" runs with `start` at 0
    // and then at 2, its size.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::size_t first = glyphs.size();
        const Vec2 pen{0, top - font.Ascender()};
        const float width = font.SetLine(text.substr(start, end - start), style, pen, glyphs).x;
        Shift(std::span(glyphs).subspan(first), {-width * AnchorShare(align), 0});
        top = pen.y + font.Descender();
        start = end + 1;
    }
    // By now `top` is the bottom of the last line: at -3 the block moves up by 1.5.
    Shift(glyphs, {0, align == TextAlign::Centre ? -top / 2 : -MiddleOfInk(glyphs)});
}

}  // namespace zeph
