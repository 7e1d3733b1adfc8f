/*
 * Lays out the parts of a point mesh that stay fixed, which are its indices, corner uvs and sizes.
 * Later changes touch only positions and colours, each uploaded by its own call.
 */
#include "Runtime/charts/PointsMesh.h"

#include "Runtime/charts/ContentSpace.h"
#include "Runtime/charts/MeshKit.h"

namespace zeph {

PointsMesh::PointsMesh(Node& parent, const std::string& name, Shared<Material> mat, int n,
                       float sizePx)
    : Mesh(*MeshKit::MeshChild(parent, name, std::move(mat)).Mesh), N(n), m_V(4 * n), m_C(4 * n) {
    std::vector<Vec2> corners;
    std::vector<std::int32_t> indices;
    corners.reserve(m_V.size());
    indices.reserve(m_V.size() / 4 * 6);
    for (int i = 0; i < n; ++i) {
        // The four vertices share one position, so this uv is all that tells the corners apart.
        corners.insert(corners.end(), {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        AppendQuadIndices(indices, 4 * i);
    }

    ApplyPositions();
    Mesh->SetUvs(0, corners);
    Mesh->SetUvs(1, std::vector<Vec2>(m_V.size(), {sizePx, 0}));
    ApplyColors();
    Mesh->SetIndices(indices, Topology::Triangles, IndexWidthFor(m_V.size()));
    // The points all lie at the origin now, and bounds taken from them would be empty.
    Mesh->Bounds = ContentSpace::BoundsOfSize(1.2f);
}

}  // namespace zeph
