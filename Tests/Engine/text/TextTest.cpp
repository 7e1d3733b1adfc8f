/*
 * Measures text from the mesh of a label, from the glyphs a font yields and from a distance field
 * made of a plain outline. Label tests go through one helper that builds a fresh scene for each
 * text and returns the box of its ink in metres. Differences between two such boxes show kerning,
 * weight and line spacing without relying on the exact widths of a font.
 */
#include "Engine/text/Label.h"
#include "support/Inspect.h"

namespace zeph {
namespace {

/// The ink of a label with an em of one metre, which is exact to a texel of the glyph atlas.
Box2 InkOf(std::string_view text, TextAlign align = TextAlign::Left,
           FontWeight weight = FontWeight::Regular) {
    Scene scene;
    auto& label = scene.Root().Add<Label>();
    label.SetFont(Font::Default());
    label.SetFontSize(10);
    label.SetAlignment(align);
    label.SetWeight(weight);
    label.SetText(text);
    scene.Step({});
    // Glyph quads reach past the ink by the spread of the distance field. Texels divided by texels
    // per em gives ems, which are metres at this size.
    const float margin = float(GlyphField::Spread) / GlyphField::TexelsPerEm;
    return {Vec2(label.Mesh->Bounds.Min()) + margin, Vec2(label.Mesh->Bounds.Max()) - margin};
}

TEST(Label, FontSizeTenHasAnEmOfOneMetre) {
    constexpr float CapitalHeight = 0.727f;
    EXPECT_NEAR(InkOf("H").Size().y, CapitalHeight, 0.02);
}

TEST(Label, AlignsOnItsAnchor) {
    EXPECT_NEAR(InkOf("—x—").Min.x, 0, 0.03);
    EXPECT_NEAR(InkOf("—x—", TextAlign::Right).Max.x, 0, 0.03);
    EXPECT_NEAR(InkOf("ago").Min.y, -InkOf("ago").Max.y, 1e-5) << "on the middle of the ink";

    const Box2 one = InkOf("HH", TextAlign::Centre);
    const Box2 two = InkOf("HH\nH", TextAlign::Centre);
    EXPECT_THAT(one.Min, Near(-one.Max, 0.03f));
    EXPECT_THAT(two.Min, Near(-two.Max, 0.03f));
    // A second line adds exactly one line pitch, 1.21 em, as both texts end in the same kind of
    // capital.
    EXPECT_NEAR(two.Size().y - one.Size().y, 1.21, 0.01);
    EXPECT_LT(InkOf("...", TextAlign::Centre).Max.y, 0) << "on the middle of the line";
}

TEST(Label, KernsAndEmboldens) {
    // Both have the same letters and the same ends, so without kerning they would be equally wide.
    // The first has five A and V pairs, the second only one.
    EXPECT_LT(InkOf("|AVAVAV|").Size().x, InkOf("|AAAVVV|").Size().x - 0.1f);
    EXPECT_GT(InkOf("I", TextAlign::Left, FontWeight::Bold).Size().x, InkOf("I").Size().x + 0.03f);
}

TEST(Font, HasAGlyphForEverySignThatTheGalleryShows) {
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        // The first has no glyph in any font, and shows what a missing one looks like.
        std::vector<GlyphImage> glyphs;
        Font::Default()->SetLine("\U0010FFFD▲▼—×·−⚡", {weight}, {0, 0}, glyphs);
        ASSERT_THAT(glyphs, SizeIs(8));
        for (std::size_t i = 1; i < glyphs.size(); ++i) EXPECT_NE(glyphs[i].Uv, glyphs[0].Uv) << i;
    }
    // FF never occurs in UTF-8, and E2 82 is a three-byte sequence cut short by the end of the
    // text.
    EXPECT_GT(InkOf("a\xFF\xE2\x82").Size().x, 0) << "broken UTF-8 is survived";
}

TEST(GlyphField, MeasuresFromTheOutlineAndLeavesHolesOutside) {
    std::vector<OutlineEdge> outline;
    const auto loop = [&outline](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        outline.insert(outline.end(), {{a, b}, {b, c}, {c, d}, {d, a}});
    };
    loop({0, 0}, {30, 0}, {30, 30}, {0, 30});
    // Runs round the opposite way to the outer square, which is what makes it a hole.
    loop({10, 10}, {10, 20}, {20, 20}, {20, 10});
    const GlyphField field = GlyphField::Of(outline);

    const auto texelsInside = [&field](int x) {
        const Extent at = Extent(x, 15) - field.Corner;
        // A texel of 128 lies on the outline, more is inside and less is outside; 0 is a full
        // spread away.
        return (float(field.Texels.at(at.y * field.Size.x + at.x)) / 128 - 1) * GlyphField::Spread;
    };
    // Distances are taken at texel centres. Texel 12 has its centre at 12.5, inside the hole and
    // 2.5 from its edge at 10, hence -2.5.
    for (const auto& [x, distance] :
         {std::pair(-8, -7.5), {-1, -0.5}, {0, 0.5}, {4, 4.5}, {12, -2.5}, {31, -1.5}}) {
        EXPECT_EQ(texelsInside(x), distance) << x;
    }
}

TEST(NumberFormat, RoundsHalvesAwayAndFollowsTheLocale) {
    const auto form = [](std::string_view text, float value) {
        fmt::memory_buffer out;
        AppendNumberForm(out, text, value);
        return fmt::to_string(out);
    };
    EXPECT_EQ(form("▼ {0:2}%", 1), "▼ 1.00%");
    // 2.5 becomes 3, where rounding to even would give 2. A form for another argument and one that
    // is never closed are copied as they stand.
    EXPECT_EQ(form("{0:0} {1:1} {0:", 2.5f), "3 {1:1} {0:");
    EXPECT_EQ(form("{0:1}", -0.25f), "-0.3");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(form("{0:1}", -0.01f), "0.0");
    // Comes last, as the expectations above need a decimal point. The point in "v. " is plain text
    // and stays.
    UseCommaLocale();
    EXPECT_EQ(form("v. {0:1}", 12345.67f), "v. 12345,7");
}

}  // namespace
}  // namespace zeph
