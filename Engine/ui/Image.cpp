/*
 * An image owns a mesh of nine slices and a material. The mesh is built in `OnCreate` from the
 * node's box and the sprite's border, so the node needs its `UiRect` by then and, if there is a
 * sprite, a canvas above it. Later changes of colour or tint touch only the material and the
 * visibility.
 */
#include "Engine/ui/Image.h"

#include "Engine/ui/Canvas.h"
#include "Engine/ui/UiRect.h"

namespace zeph {
namespace {

/// The images of a canvas share one plane, so they layer by order and leave depth alone.
const Shader& ImageShader() {
    static const Shader shader{.Name = "Standard/Image",
                               .Source = Shader::Unlit.Source,
                               .Queue = BlendedQueue,
                               .WritesDepth = false};
    return shader;
}

/// The sixteen corners of a box's nine slices, in rows from the bottom.
std::array<Vec2, 16> SliceCorners(const Box2& box, Vec2 border) {
    const std::array<Vec2, 4> cuts{box.Min, box.Min + border, box.Max - border, box.Max};
    std::array<Vec2, 16> corners{};
    // Corner 6, for one, takes x from cut 2 and y from cut 1.
    for (int i = 0; i < 16; ++i) corners[i] = {cuts[i % 4].x, cuts[i / 4].y};
    return corners;
}

void BuildSlices(Mesh& mesh, const Box2& box, float border, Vec2 uvBorder) {
    std::vector<Vec3> positions;
    // Half the box is the limit, so that opposite borders cannot cross: a border of 8 in a box 10
    // wide becomes 5.
    for (const Vec2 corner : SliceCorners(box, glm::min(Vec2(border), box.Size() / 2.0f))) {
        positions.emplace_back(corner, 0);
    }
    std::vector<std::int32_t> indices;
    // These are the bottom left corners of the slices. 3, 7 and 11 end their rows and begin no
    // slice.
    for (const int a : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        indices.insert(indices.end(), {a, a + 4, a + 5, a, a + 5, a + 1});
    }
    mesh.SetPositions(positions);
    mesh.SetUvs(0, SliceCorners({{0, 0}, {1, 1}}, uvBorder));
    mesh.SetIndices(indices);
    mesh.RecalculateBounds();
}

}  // namespace

Image::Image(Shared<Sprite> sprite, Colour colour)
    : MeshRenderer(Shared<zeph::Mesh>::Make("image"), Shared<zeph::Material>::Make(ImageShader())),
      m_Sprite(std::move(sprite)) {
    SetColour(colour);
}

void Image::OnCreate() {
    const Box2& box = GetNode().Get<UiRect>()->Box;
    if (!m_Sprite) return BuildSlices(*Mesh, box, 0, {0, 0});

    const float reference = GetNode().GetUpward<Canvas>()->ReferencePixelsPerUnit;
    Material->BaseTexture = m_Sprite->Texture;
    // The border is in texels. At 200 pixels per unit and a reference of 100, a border of 8 is
    // drawn 4 canvas pixels wide.
    BuildSlices(*Mesh, box, m_Sprite->Border * reference / m_Sprite->PixelsPerUnit,
                m_Sprite->Border / Vec2(m_Sprite->Texture->Size));
}

void Image::SetColour(Colour colour) {
    m_Colour = colour;
    const Colour shown = m_Colour * m_Tint;
    Material->SetColour(Material::BaseColour, shown);
    Visible = shown.A > 0;
}

void Image::SetTint(Colour tint) {
    m_Tint = tint;
    SetColour(m_Colour);
}

}  // namespace zeph
