#pragma once

#include "Engine/text/Font.h"

namespace zeph {

/// Where text stands in its box. `Left` and `Right` centre the ink vertically, `Centre` the lines.
enum class TextAlign { Left, Centre, Right };

/// Replaces `glyphs` with those of `text`, in ems about an anchor at the origin. Lines break at
/// line feeds and nowhere else.
void LayOutText(Font& font, std::string_view text, const TextStyle& style, TextAlign align,
                std::vector<GlyphImage>& glyphs);

/// The share of a line's width that lies to the left of its anchor.
constexpr float AnchorShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Right ? 1 : 0.5f;
}

}  // namespace zeph
