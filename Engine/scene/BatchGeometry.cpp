/*
 * Joins several meshes into one set of arrays: `Clear`, then `Append` for each mesh, then
 * `ApplyTo`. The streams run side by side, so each mesh has to bring as many uvs and colours as
 * positions, or those of later meshes would shift.
 */
#include "Engine/scene/BatchGeometry.h"

namespace zeph {
namespace {

template <class T>
void AppendStream(std::vector<T>& all, const MeshStream<T>& more) {
    all.insert(all.end(), more.Values().begin(), more.Values().end());
}

}  // namespace

void BatchGeometry::Clear() {
    Positions.clear();
    for (auto& uvs : Uvs) uvs.clear();
    Colours.clear();
    Indices.clear();
}

void BatchGeometry::Append(const Mesh& mesh, const Mat4& matrix) {
    // Taken before the positions grow: with 4 vertices already in, index 2 becomes 6.
    const auto base = std::int32_t(Positions.size());
    for (const std::int32_t index : mesh.Indices().Values()) Indices.push_back(base + index);
    for (const Vec3& position : mesh.Positions().Values()) {
        Positions.emplace_back(matrix * Vec4(position, 1));
    }
    for (const int channel : {0, 1}) AppendStream(Uvs[channel], mesh.Uvs(channel));
    AppendStream(Colours, mesh.ByteColours());
}

void BatchGeometry::ApplyTo(Mesh& mesh) const {
    mesh.SetPositions(Positions);
    for (const int channel : {0, 1}) mesh.SetUvs(channel, Uvs[channel]);
    mesh.SetColours(Colours);
    mesh.SetIndices(Indices, Topology::Triangles, IndexWidthFor(Positions.size()));
    // `Renderer` skips meshes by their bounds, so stale ones could hide the batch.
    mesh.RecalculateBounds();
}

}  // namespace zeph
