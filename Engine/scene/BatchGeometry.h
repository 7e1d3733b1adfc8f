#pragma once

#include "Engine/scene/Mesh.h"

namespace zeph {

/// Working storage for a mesh in the form that a batched shader takes: triangles, with byte colours
/// and both uv channels. It keeps its storage, so refilling it stops allocating.
struct BatchGeometry {
    std::vector<Vec3> Positions;
    std::array<std::vector<Vec2>, 2> Uvs;
    std::vector<Colour32> Colours;
    std::vector<std::int32_t> Indices;

    void Clear();
    /// Adds a mesh of that same form, moved by `matrix`.
    void Append(const Mesh& mesh, const Mat4& matrix);
    void ApplyTo(Mesh& mesh) const;
};

}  // namespace zeph
