/*
 * Creates the materials, mesh nodes and labels that panels and plinths are built from. Both hosts
 * make their labels through `Label`, so text sizes are given in panel pixels even where the
 * position is in metres.
 */
#include "Runtime/charts/MeshKit.h"

#include "Runtime/charts/ZephShaders.h"

namespace zeph::MeshKit {

Shared<Material> VertexMat(int queueOffset) {
    auto material = Shared<Material>::Make(Shader::FindOrUnlit(ZephShaders::VertexColor.Name));
    material->RenderQueue = BlendedQueue + queueOffset;
    return material;
}

MeshRenderer& MeshChild(Node& parent, const std::string& name, Shared<Material> mat) {
    const auto mesh = Shared<Mesh>::Make(name);
    // Charts refill these meshes as they redraw. A caller whose mesh stays as it is clears the
    // flag again.
    mesh->Dynamic = true;
    return parent.AddChild(name).Add<MeshRenderer>(mesh, std::move(mat));
}

zeph::Label& Label(Node& parent, std::string name, Vec2 at, float sizePx, Colour colour,
                   TextAlign align, std::string_view text, bool pxSpace, FontWeight weight) {
    Node& node = parent.AddChild(std::move(name));
    node.LocalPose.Position = pxSpace ? OnPanel(at, LabelZ) : Vec3(at, LabelZ);

    auto& label = node.Add<zeph::Label>();
    if (const auto font = Font::Default()) label.SetFont(font);
    label.SetText(text);
    label.SetColour(colour);
    label.SetAlignment(align);
    label.SetWeight(weight);

    // The text height in metres: 30 pixels give 30 * 0.8 / 640 = 0.0375, hence a font size of
    // 0.375 and a box 0.0525 tall. The box is 2 metres wide, more than a whole panel.
    const float em = sizePx * (PanelH / PxH);
    label.SetFontSize(em * 10);
    label.SetBox(Box2::AboutPivot({2, em * 1.4f}, {AnchorShare(align), 0.5f}));
    return label;
}

void MoveLabel(const zeph::Label& label, Vec2 pixel) {
    label.GetNode().LocalPose.Position = OnPanel(pixel, LabelZ);
}

}  // namespace zeph::MeshKit
