#pragma once

#include "Engine/scene/Material.h"
#include "Engine/text/GlyphAtlas.h"

#include <array>

namespace zeph {

struct TextStyle {
    FontWeight Weight = FontWeight::Regular;
    /// The width of a space in ems, in place of the font's own.
    std::optional<float> SpaceWidth = {};
    /// Whether all digits are equally wide.
    bool TabularDigits = false;
};

/// A family in two weights, with a second family for the characters it lacks.
class Font {
public:
    /// The material's property that colours the halo of the texts that have one.
    static constexpr std::string_view HaloColour = "_Halo";

    /// Inter, then DejaVu Sans, or what stands in for them. Empty when no font is installed.
    static Shared<Font> Default();

    /// Throws when no font is installed.
    Font(const char* family, const char* fallbackFamily);

    /// Draws this font's glyphs, as do its copies.
    const Shared<Material>& GetMaterial() const { return m_Material; }

    /// In ems above the baseline, so the descender is negative.
    float Ascender() const { return m_Faces[0].Main->Ascender(); }
    float Descender() const { return m_Faces[0].Main->Descender(); }

    /// Appends the glyphs of one line, set from `pen`, and returns where the pen ends. All in ems.
    Vec2 SetLine(std::string_view line, const TextStyle& style, Vec2 pen,
                 std::vector<GlyphImage>& glyphs);

private:
    struct Faces {
        std::unique_ptr<Typeface> Main;
        std::unique_ptr<Typeface> Fallback;
    };

    /// By weight.
    std::array<Faces, 2> m_Faces;
    GlyphAtlas m_Atlas;
    Shared<Material> m_Material;
};

}  // namespace zeph
