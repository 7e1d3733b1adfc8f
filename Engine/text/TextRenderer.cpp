#include "Engine/text/TextRenderer.h"

namespace zeph {
namespace {

/// Texts up to this long can change without allocating.
constexpr std::size_t UsualLength = 64;

/// Working storage for the one text that is being laid out.
struct Scratch {
    std::vector<GlyphImage> Glyphs;
    std::vector<Vec3> Positions;
    std::vector<Vec2> Uvs;
    std::vector<Vec2> Halos;
    std::vector<Colour32> Colours;
    std::vector<std::int32_t> Indices;
};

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
    if (!std::exchange(m_Changed, false) || !m_Font) return;

    static Scratch scratch;
    auto& [glyphs, positions, uvs, halos, colours, indices] = scratch;
    LayOutText(*m_Font, m_Text, m_Style, m_Align, glyphs);

    const Vec2 anchor = m_Box.Min + m_Box.Size() * Vec2(AnchorShare(m_Align), 0.5f);
    const float em = m_FontSize * m_EmPerSize;
    positions.clear();
    uvs.clear();
    indices.clear();
    for (const GlyphImage& glyph : glyphs) {
        AppendQuadIndices(indices, int(positions.size()));
        for (const Vec2 corner : CornersOf(glyph.Quad)) {
            positions.emplace_back(anchor + corner * em, 0);
        }
        for (const Vec2 corner : CornersOf(glyph.Uv)) uvs.push_back(corner);
    }
    halos.assign(positions.size(), {m_Halo ? 1 : 0, 0});
    colours.assign(positions.size(), ToBytes(m_Colour));

    Mesh->SetPositions(positions);
    Mesh->SetUvs(0, uvs);
    Mesh->SetUvs(1, halos);
    Mesh->SetColours(colours);
    Mesh->SetIndices(indices);
    Mesh->RecalculateBounds();
}

}  // namespace zeph
