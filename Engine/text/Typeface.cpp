/*
 * Fontconfig picks a file for a family and weight, and the same file is then opened in both
 * FreeType and HarfBuzz. Shaping goes through HarfBuzz and yields ems, while outlines come from
 * FreeType as edges in texels, ready for a distance field. Both reuse state held by the typeface,
 * namely the shaping buffer with its results and the face's glyph slot, so calls on one typeface
 * must not overlap.
 */
#include "Engine/text/Typeface.h"

#include "Engine/core/Owned.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>
#include <string>
#include <utility>

namespace zeph {
namespace {

struct FontFile {
    std::string Path;
    int Index = 0;
};

std::optional<FontFile> FindFontFile(const char* family, FontWeight weight) {
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const int fcWeight = weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT,
                                        FcTypeInteger, fcWeight, FC_OUTLINE, FcTypeBool, FcTrue,
                                        nullptr));
    if (!config || !wanted) return std::nullopt;
    // Fontconfig expects both substitutions before a match: the first applies the configured rules
    // and aliases, the second fills in what is still unset.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        return std::nullopt;
    }
    // The path belongs to `match`, so it is copied before the pattern is destroyed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.Index);
    return file;
}

using Point = const FT_Vector*;

/// Follows FreeType along an outline, and cuts its curves into straight edges.
struct Tracer {
    std::vector<OutlineEdge> Edges;
    Vec2 Pen{0};

    // FreeType gives scaled outlines in 64ths of a pixel, and the face is sized so that a pixel is
    // a texel.
    static Vec2 ToTexels(Point point) { return Vec2(point->x, point->y) / 64.0f; }

    // Starts a contour without adding an edge. FreeType closes each contour with a line back to
    // its start, which gives the closed loops that the winding count relies on. Returning zero
    // lets it carry on.
    static int Move(Point to, void* tracer) {
        static_cast<Tracer*>(tracer)->Pen = ToTexels(to);
        return 0;
    }

    /// A Bezier curve from the pen through any number of control points; a line is one too.
    template <class... Points>
    static int Trace(Points... points, void* tracer) {
        constexpr int Pieces = sizeof...(points) == 1 ? 1 : 10;
        auto& [edges, pen] = *static_cast<Tracer*>(tracer);
        const std::array controls{pen, ToTexels(points)...};
        for (int piece = 1; piece <= Pieces; ++piece) {
            auto p = controls;
            // De Casteljau's scheme: each round blends neighbouring points until one is left, the
            // point on the curve. Halfway along, controls at 0, 4 and 4 become 2 and 4, and then
            // 3.
            for (std::size_t last = p.size() - 1; last > 0; --last) {
                for (std::size_t i = 0; i < last; ++i) {
                    p[i] = glm::mix(p[i], p[i + 1], float(piece) / Pieces);
                }
            }
            // Braces evaluate from left to right, so the edge starts at the old pen and the pen
            // moves to its end. `controls` is a copy, so the moving pen does not bend the rest of
            // the curve.
            edges.push_back({std::exchange(pen, p[0]), p[0]});
        }
        return 0;
    }
};

}  // namespace

/// FreeType reads the glyphs. HarfBuzz places them, as FreeType cannot read OpenType kerning.
struct Typeface::Libraries {
    // Members are destroyed in reverse order, so the face goes before the library. The library
    // frees any faces it still has, and the other way round the face would be freed twice.
    Owned<FT_LibraryRec_, FT_Done_FreeType> FreeType;
    Owned<FT_FaceRec_, FT_Done_Face> Face;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};

    bool Load(const FontFile& file) {
        FT_Library freeType = nullptr;
        if (FT_Init_FreeType(&freeType) != 0) return false;
        FreeType.reset(freeType);

        FT_Face face = nullptr;
        if (FT_New_Face(freeType, file.Path.c_str(), file.Index, &face) != 0) return false;
        Face.reset(face);

        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.Path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file.Index));
        // HarfBuzz counts references, so the font keeps the blob and the tables alive after these
        // handles go. Its scale is left at the default of one em in font units, which is why
        // positions are later divided by `units_per_EM`.
        Shaper.reset(hb_font_create(tables.get()));
        return FT_IS_SCALABLE(face) && FT_Set_Pixel_Sizes(face, 0, GlyphField::TexelsPerEm) == 0;
    }

    float ToEms(int fontUnits) const { return float(fontUnits) / float(Face->units_per_EM); }
};

std::unique_ptr<Typeface> Typeface::Open(const char* family, FontWeight weight) {
    const auto file = FindFontFile(family, weight);
    auto libraries = std::make_unique<Libraries>();
    if (!file || !libraries->Load(*file)) return nullptr;
    return std::unique_ptr<Typeface>(new Typeface(std::move(libraries)));
}

Typeface::Typeface(std::unique_ptr<Libraries> libraries) : m_Libraries(std::move(libraries)) {}

// Defined here because destroying the pointer needs the full `Libraries` type.
Typeface::~Typeface() = default;

float Typeface::Ascender() const {
    return m_Libraries->ToEms(m_Libraries->Face->ascender);
}

float Typeface::Descender() const {
    return m_Libraries->ToEms(m_Libraries->Face->descender);
}

std::span<const ShapedGlyph> Typeface::Shape(std::string_view line, bool tabularDigits) {
    const hb_feature_t digits{HB_TAG('t', 'n', 'u', 'm'), tabularDigits, HB_FEATURE_GLOBAL_START,
                              HB_FEATURE_GLOBAL_END};
    const Libraries& libraries = *m_Libraries;
    hb_buffer_t* buffer = libraries.Buffer.get();
    // Clearing also drops the direction and script, so they are set again for each line.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, line.data(), int(line.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(libraries.Shaper.get(), buffer, &digits, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    m_Shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        // A cluster is the byte offset at which a glyph's text begins, and in left-to-right text
        // it never falls. A ligature at 0 followed by a glyph at 2 thus stands for two bytes. When
        // glyphs share a cluster, the last one gets the bytes and those before it get none.
        const std::size_t end = i + 1 < count ? glyphs[i + 1].cluster : line.size();
        m_Shaped.push_back(
            {.Id = glyphs[i].codepoint,
             .Characters = line.substr(glyphs[i].cluster, end - glyphs[i].cluster),
             .Offset = {libraries.ToEms(places[i].x_offset), libraries.ToEms(places[i].y_offset)},
             .Advance = libraries.ToEms(places[i].x_advance)});
    }
    return m_Shaped;
}

std::vector<OutlineEdge> Typeface::Outline(unsigned glyphId) {
    FT_Face face = m_Libraries->Face.get();
    // Without hinting the outline keeps its designed shape, and without bitmaps a font with
    // embedded ones still yields an outline.
    if (FT_Load_Glyph(face, glyphId, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Outline_Funcs steps{Tracer::Move,
                                 Tracer::Trace<Point>,
                                 Tracer::Trace<Point, Point>,
                                 Tracer::Trace<Point, Point, Point>,
                                 0,
                                 0};
    Tracer tracer;
    if (FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer) != 0) return {};
    return std::move(tracer.Edges);
}

}  // namespace zeph
