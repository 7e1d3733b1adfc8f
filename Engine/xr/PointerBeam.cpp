#include "Engine/xr/PointerBeam.h"

#include "Engine/scene/Primitives.h"
#include "Engine/scene/Scene.h"

namespace zeph {
namespace {

/// Between the extremes, so that it shows against a dark background and a light one.
constexpr Colour BeamColour{0.55f, 0.75f, 1, 1};
constexpr float Thickness = 0.003f;
constexpr float LengthOnMiss = 3;
/// The tip keeps its apparent size: this many metres across for each metre of beam.
constexpr float TipSpread = 0.01f;

}  // namespace

void PointerBeam::OnCreate() {
    const Shared<Material> material = Material::Unlit(BeamColour);
    m_Shaft = AddPrimitive(GetNode(), "shaft", Primitive::Cylinder, material);
    m_Shaft->LocalPose.Rotation = glm::angleAxis(Pi / 2, RightAxis);
    m_Tip = AddPrimitive(GetNode(), "tip", Primitive::Sphere, material);
}

void PointerBeam::OnFrame() {
    const PointerRouter::State pointer = GetScene().Pointers().StateOf(m_PointerId);
    GetNode().Active = pointer.Aim.has_value();
    if (!pointer.Aim) return;

    const float length = pointer.Hit ? pointer.Hit->Distance : LengthOnMiss;
    GetNode().SetWorldPose({pointer.Aim->Origin, LookRotation(pointer.Aim->Direction)});
    m_Shaft->LocalPose.Position.z = length / 2;
    m_Shaft->LocalScale = {Thickness, length / 2, Thickness};
    m_Tip->Active = pointer.Hit.has_value();
    m_Tip->LocalPose.Position.z = length;
    m_Tip->LocalScale = Vec3(length * TipSpread);
}

}  // namespace zeph
