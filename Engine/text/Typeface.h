#pragma once

#include "Engine/text/GlyphField.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zeph {

enum class FontWeight { Regular, Bold };

/// A glyph's place in a line. Lengths are in ems.
struct ShapedGlyph {
    /// Zero when the typeface lacks the character.
    unsigned Id = 0;
    /// The bytes of the line that it stands for.
    std::string_view Characters;
    Vec2 Offset{0};
    float Advance = 0;
};

/// One font file. This is the only class that talks to the font libraries.
class Typeface {
public:
    /// The installed face that comes nearest to the request, or null when there is none at all.
    static std::unique_ptr<Typeface> Open(const char* family, FontWeight weight);

    ~Typeface();

    /// In ems above the baseline, so the descender is negative.
    float Ascender() const;
    float Descender() const;

    /// Kerns one line of UTF-8. The result lasts until the next call.
    std::span<const ShapedGlyph> Shape(std::string_view line, bool tabularDigits);

    /// Empty for a glyph that has no ink.
    std::vector<OutlineEdge> Outline(unsigned glyphId);

private:
    struct Libraries;

    explicit Typeface(std::unique_ptr<Libraries> libraries);

    std::unique_ptr<Libraries> m_Libraries;
    std::vector<ShapedGlyph> m_Shaped;
};

}  // namespace zeph
