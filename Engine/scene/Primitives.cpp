/*
 * Builds the vertices and triangles of simple shapes and hangs them on nodes. The sphere and the
 * cylinder are both profiles swept around the y axis by one shared routine, while the quad is
 * written out by hand. Each call makes a mesh of its own, so changing one shape leaves the others
 * alone.
 */
#include "Engine/scene/Primitives.h"

namespace zeph {
namespace {

void BuildQuad(Mesh& mesh) {
    mesh.SetPositions({{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}});
    mesh.SetUvs(0, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
    mesh.SetIndices({{0, 1, 2, 0, 2, 3}});
}

/// Sweeps a profile of (radius, height) points once around the y axis.
void BuildRevolved(Mesh& mesh, std::span<const Vec2> profile, int sides) {
    std::vector<Vec3> positions;
    for (const Vec2 point : profile) {
        for (int side = 0; side < sides; ++side) {
            const float angle = TwoPi * float(side) / float(sides);
            positions.emplace_back(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
        }
    }

    std::vector<std::int32_t> indices;
    for (int ring = 0; ring + 1 < std::ssize(profile); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int a = ring * sides + side;
            // The remainder joins the last side to the first: with 24 sides, side 23 connects back
            // to side 0 of the same ring.
            const int b = ring * sides + (side + 1) % sides;
            indices.insert(indices.end(), {a, a + sides, b + sides, a, b + sides, b});
        }
    }
    // Positions must come first, since the indices are checked against their count.
    mesh.SetPositions(positions);
    mesh.SetIndices(indices);
}

void BuildSphere(Mesh& mesh) {
    constexpr int Bands = 12;
    std::array<Vec2, Bands + 1> profile{};
    for (int i = 0; i <= Bands; ++i) {
        // Runs from the bottom pole to the top one: i = 0 gives (0, -0.5), i = 6 the equator at
        // (0.5, 0), and i = 12 gives (0, 0.5), up to rounding.
        const float angle = Pi * float(i) / Bands;
        profile[i] = Vec2(std::sin(angle), -std::cos(angle)) * 0.5f;
    }
    BuildRevolved(mesh, profile, 2 * Bands);
}

void BuildCylinder(Mesh& mesh) {
    // The end points of radius 0 close the caps. Four rings of 48 make 192 vertices.
    BuildRevolved(mesh, {{{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}}, 48);
}

}  // namespace

Shared<Mesh> MakePrimitiveMesh(Primitive shape) {
    auto mesh = Shared<Mesh>::Make("primitive");
    switch (shape) {
        case Primitive::Quad: BuildQuad(*mesh); break;
        case Primitive::Sphere: BuildSphere(*mesh); break;
        case Primitive::Cylinder: BuildCylinder(*mesh); break;
    }
    // The setters leave the bounds untouched, so without this the mesh would be culled against
    // stale ones.
    mesh->RecalculateBounds();
    return mesh;
}

Node& AddPrimitive(Node& parent, std::string name, Primitive shape, Shared<Material> material) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<MeshRenderer>(MakePrimitiveMesh(shape), std::move(material));
    return node;
}

}  // namespace zeph
