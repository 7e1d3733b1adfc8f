/*
 * Turns panel drawing into vertex, colour and index lists, and hands them to the mesh in one go.
 * Every shape ends in `RawQuad`, and the pixel shapes pass through `Map` first, which puts them on
 * the current layer.
 */
#include "Runtime/charts/MeshBuilder.h"

namespace zeph {

MeshBuilder::MeshBuilder(Mesh& mesh, float w, float h, float pxW, float pxH)
    : m_Mesh(mesh), m_W(w), m_H(h), m_PxW(pxW), m_PxH(pxH) {
    // 4096 vertices make 1024 quads, whose 6144 indices fit as well. A larger drawing makes the
    // lists grow.
    m_V.reserve(4096);
    m_C.reserve(4096);
    m_I.reserve(8192);
    mesh.Reserve(m_V.capacity(), m_I.capacity());
}

void MeshBuilder::Clear() {
    m_V.clear();
    m_C.clear();
    m_I.clear();
    m_Z = 0;
}

void MeshBuilder::RawQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour col) {
    // The indices count from the vertices already there, so they go in before the corners do: the
    // third quad starts at 8.
    AppendQuadIndices(m_I, std::int32_t(m_V.size()));
    const Colour32 bytes = ToBytes(col);
    for (const Vec3& corner : {a, b, c, d}) {
        m_V.push_back(corner);
        m_C.push_back(bytes);
    }
}

void MeshBuilder::Rect(const Area& r, Colour col) {
    const float right = r.X + r.W;
    const float bottom = r.Y + r.H;
    RawQuad(Map({r.X, r.Y}), Map({right, r.Y}), Map({right, bottom}), Map({r.X, bottom}), col);
}

void MeshBuilder::RectOutline(const Area& r, float sw, Colour col) {
    const float right = r.X + r.W;
    const float bottom = r.Y + r.H;
    Line({r.X, r.Y}, {right, r.Y}, sw, col);
    Line({right, r.Y}, {right, bottom}, sw, col);
    Line({right, bottom}, {r.X, bottom}, sw, col);
    Line({r.X, bottom}, {r.X, r.Y}, sw, col);
}

void MeshBuilder::Line(Vec2 from, Vec2 to, float w, Colour col) {
    const Vec2 d = to - from;
    const float len = glm::length(d);
    if (len < 1e-5f) return;
    // Half the width, at right angles to the line: from (0, 0) to (10, 0) with a width of 2, `n`
    // is (0, 1).
    const Vec2 n = Vec2(-d.y, d.x) / len * w * 0.5f;
    RawQuad(Map(from + n), Map(to + n), Map(to - n), Map(from - n), col);
}

void MeshBuilder::Sector(Vec2 centre, float r0, float r1, float a0, float a1, Colour col,
                         int segs) {
    // Neighbouring quads compute their shared edge from the same `i`, so no gap opens between
    // them. With an inner radius of 0 each quad narrows to a triangle.
    const auto at = [&](float r, int i) {
        return Map(PolarPoint(centre, r, (a1 - a0) * float(i) / float(segs) + a0));
    };
    for (int i = 0; i < segs; ++i) RawQuad(at(r0, i), at(r1, i), at(r1, i + 1), at(r0, i + 1), col);
}

void MeshBuilder::Circle(Vec2 centre, float r, Colour col, int segs) {
    Sector(centre, 0, r, 0, TwoPi, col, segs);
}

void MeshBuilder::Apply() {
    Mesh& mesh = *m_Mesh;
    mesh.SetPositions(m_V);
    mesh.SetColours(m_C);
    mesh.SetIndices(m_I, Topology::Triangles, IndexWidthFor(m_V.size()));
    mesh.RecalculateBounds();
}

}  // namespace zeph
