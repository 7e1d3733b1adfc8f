#pragma once

#include "Engine/scene/Node.h"
#include "Engine/text/Label.h"

/// The measures of a panel, and the materials, meshes and labels that the hosts build with.
namespace zeph::MeshKit {

/// A panel in metres and in pixels. Its pixels are a little wider than they are tall.
inline constexpr float PanelW = 1.3f;
inline constexpr float PanelH = 0.8f;
inline constexpr float PxW = 1024;
inline constexpr float PxH = 640;

/// Labels stand in front of every layer of marks.
inline constexpr float LabelZ = -0.005f;

/// From a panel's pixel to its node's frame.
constexpr Vec3 OnPanel(Vec2 pixel, float z) {
    return {(pixel.x / PxW - 0.5f) * PanelW, (0.5f - pixel.y / PxH) * PanelH, z};
}

/// A new vertex-colour material, at that offset from the blended queue.
Shared<Material> VertexMat(int queueOffset);

/// A new child that shows a new, often changed mesh of the same name.
MeshRenderer& MeshChild(Node& parent, const std::string& name, Shared<Material> mat);

/// A new child with a label. Its anchor `at` is a panel pixel with `pxSpace`, else in metres.
zeph::Label& Label(Node& parent, std::string name, Vec2 at, float sizePx, Colour colour,
                   TextAlign align, std::string_view text, bool pxSpace, FontWeight weight);

/// Moves a panel's label so that its anchor is at that pixel.
void MoveLabel(const zeph::Label& label, Vec2 pixel);

}  // namespace zeph::MeshKit
