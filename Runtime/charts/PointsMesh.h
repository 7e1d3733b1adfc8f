#pragma once

#include "Engine/scene/MeshRenderer.h"
#include "Engine/scene/Node.h"

namespace zeph {

/// A fixed number of points as one mesh. Each is four vertices in one place, which the points
/// shader shows as a square. They start at the origin, transparent.
class PointsMesh final {
public:
    const Handle<zeph::Mesh> Mesh;
    const int N;

    PointsMesh(Node& parent, const std::string& name, Shared<Material> mat, int n, float sizePx);

    /// Neither shows until it is applied.
    void SetPoint(int i, Vec3 p) { SetCorners(m_V, i, p); }
    void SetColor(int i, Colour c) { SetCorners(m_C, i, c); }

    void ApplyPositions() { Mesh->SetPositions(m_V); }
    void ApplyColors() { Mesh->SetColours(m_C); }

private:
    template <class T>
    static void SetCorners(std::vector<T>& vertices, int point, T value) {
        std::fill_n(&vertices.at(4 * std::size_t(point)), 4, value);
    }

    std::vector<Vec3> m_V;
    std::vector<Colour> m_C;
};

}  // namespace zeph
