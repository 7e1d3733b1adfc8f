/*
 * The setters only store a value and mark the text as changed. The late step of the frame then
 * lays the text out once, however many setters ran, scales the glyphs from ems to the node's units
 * about the anchor in the box, and writes them to the mesh as one quad each.
 */
#include "Engine/text/TextRenderer.h"

#include "Engine/scene/BatchGeometry.h"

namespace zeph {
namespace {

/// Texts up to this long can change without allocating.
constexpr std::size_t UsualLength = 64;

std::array<Vec2, 4> CornersOf(const Box2& box) {
    return {box.Min, {box.Min.x, box.Max.y}, box.Max, {box.Max.x, box.Min.y}};
}

}  // namespace

TextRenderer::TextRenderer(float emPerSize)
    : MeshRenderer(Shared<zeph::Mesh>::Make("text"), {}), m_EmPerSize(emPerSize) {
    Mesh->Dynamic = true;
    Mesh->Reserve(4 * UsualLength, 6 * UsualLength, /*uvChannels=*/2);
    m_Text.reserve(UsualLength);
}

void TextRenderer::SetFont(const Shared<Font>& font) {
    Material = font->GetMaterial();
    Change(m_Font, font);
}

void TextRenderer::SetText(std::string_view form, float value) {
    fmt::memory_buffer text;
    AppendNumberForm(text, form, value);
    SetFigures(text);
}

void TextRenderer::SetFigures(const fmt::memory_buffer& text) {
    Change(m_Style.TabularDigits, true);
    SetText({text.data(), text.size()});
}

void TextRenderer::OnLateFrame() {
    // The mark is cleared even without a font. Nothing is lost, as setting a font later is itself
    // a change.
    if (!std::exchange(m_Changed, false) || !m_Font) return;

    // Texts are laid out one at a time, so they share their working storage.
    static std::vector<GlyphImage> glyphs;
    static BatchGeometry quads;
    LayOutText(*m_Font, m_Text, m_Style, m_Align, glyphs);

    const Vec2 anchor = m_Box.Min + m_Box.Size() * Vec2(AnchorShare(m_Align), 0.5f);
    const float em = m_FontSize * m_EmPerSize;
    quads.Clear();
    for (const GlyphImage& glyph : glyphs) {
        // The count of positions before this glyph's corners are added is the index of its first
        // corner, so this must come first.
        AppendQuadIndices(quads.Indices, int(quads.Positions.size()));
        for (const Vec2 corner : CornersOf(glyph.Quad)) {
            quads.Positions.emplace_back(anchor + corner * em, 0);
        }
        for (const Vec2 corner : CornersOf(glyph.Uv)) quads.Uvs[0].push_back(corner);
    }
    // The second UV channel carries the halo switch in x, the same for each vertex.
    quads.Uvs[1].assign(quads.Positions.size(), {m_Halo ? 1 : 0, 0});
    quads.Colours.assign(quads.Positions.size(), ToBytes(m_Colour));
    quads.ApplyTo(*Mesh);
}

}  // namespace zeph
