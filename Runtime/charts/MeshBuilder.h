#pragma once

#include "Engine/scene/Mesh.h"
#include "Runtime/charts/Area.h"

namespace zeph {

/// The pixel at radius `r` from `centre`. Angles on a panel start straight up and grow clockwise.
inline Vec2 PolarPoint(Vec2 centre, float r, float angle) {
    return {centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)};
}

/// Collects coloured quads for one mesh: `Clear`, draw, `Apply`. Points and lengths are in pixels
/// from the top left corner of a face. It keeps its storage, so a redraw allocates nothing.
class MeshBuilder {
public:
    /// Maps `pxW` x `pxH` pixels onto a face of `w` x `h` metres.
    MeshBuilder(Mesh& mesh, float w, float h, float pxW, float pxH);
    /// Has no pixels: for `RawQuad` alone.
    explicit MeshBuilder(Mesh& mesh) : MeshBuilder(mesh, 0, 0, 0, 0) {}

    /// Starts afresh on layer 0. The mesh keeps what it shows until `Apply`.
    void Clear();
    /// What follows stands `step` millimetres in front of the face.
    void Layer(float step) { m_Z = step * -0.001f; }

    /// From a pixel to the mesh's frame, on the current layer.
    Vec3 Map(Vec2 p) const { return {m_W * (p.x / m_PxW - 0.5f), m_H * (0.5f - p.y / m_PxH), m_Z}; }

    /// The corners are in the mesh's frame already.
    void RawQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour col);
    void Rect(const Area& r, Colour col);
    /// Four lines, centred on the rectangle's edges.
    void RectOutline(const Area& r, float sw, Colour col);
    /// One quad with butt ends, or none if the line has no length.
    void Line(Vec2 from, Vec2 to, float w, Colour col);
    /// The part of a ring between two radii and two angles, in `segs` quads.
    void Sector(Vec2 centre, float r0, float r1, float a0, float a1, Colour col, int segs);
    void Circle(Vec2 centre, float r, Colour col, int segs);

    void Apply();

private:
    std::vector<Vec3> m_V;
    std::vector<Colour32> m_C;
    std::vector<std::int32_t> m_I;
    Handle<Mesh> m_Mesh;
    float m_W, m_H;
    float m_PxW, m_PxH;
    float m_Z = 0;
};

}  // namespace zeph
