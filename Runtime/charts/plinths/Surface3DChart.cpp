/*
 * Draws the height field as a mesh with one vertex per cell. Init fixes the vertex count and the
 * triangles, and Tick then replaces only positions and colours when the gate opens. The theme's
 * colours live in the vertices, so Retheme resets the gate for Tick to write them again.
 */
#include "Runtime/charts/plinths/Surface3DChart.h"

#include "Runtime/charts/ContentSpace.h"
#include "Runtime/data/ZephData.h"

namespace zeph {
namespace {

constexpr int Side = ZephData::SurfN;

std::vector<std::int32_t> GridTriangles() {
    std::vector<std::int32_t> indices;
    for (int r = 0; r + 1 < Side; ++r) {
        for (int c = 0; c + 1 < Side; ++c) {
            const int a = Side * r + c;
            // Both triangles wind the same way and share the edge from a + 1 to a + Side. The
            // first cell gives 0, 64, 1 and 1, 64, 65.
            indices.insert(indices.end(), {a, a + Side, a + 1, a + 1, a + Side, a + Side + 1});
        }
    }
    return indices;
}

}  // namespace

void Surface3DChart::Init(PlinthHost& h) {
    m_Mesh = *MeshKit::MeshChild(*h.Content, "surface", h.MarksMat).Mesh;
    m_V.assign(Side * Side, Vec3(0));
    m_C.assign(Side * Side, Transparent);
    m_Mesh->SetPositions(m_V);
    m_Mesh->SetColours(m_C);
    m_Mesh->SetIndices(GridTriangles());
    m_Mesh->Bounds = ContentSpace::BoundsOfSize(1);

    h.EdgeFrame();
    m_Title = h.TitleLabel();
}

void Surface3DChart::Tick(PlinthHost& h) {
    if (!m_Gate.Opens(h.Time)) return;

    const ZephThemeDef& t = h.T();
    for (int r = 0; r < Side; ++r) {
        for (int c = 0; c < Side; ++c) {
            const int i = Side * r + c;
            const float v = ZephData::Surface[i];
            // Dividing by Side - 1 puts the last row and column exactly at 1.
            const Vec3 unit{float(c) / (Side - 1), v, float(r) / (Side - 1)};
            m_V.at(i) = ContentSpace::Place(unit, ContentSpace::FieldHeight);
            m_C.at(i) = ZephTheme::Ramp(t, v);
        }
    }
    m_Mesh->SetPositions(m_V);
    m_Mesh->SetColours(m_C);
}

void Surface3DChart::Retheme(PlinthHost& h) {
    h.RetintFrame();
    m_Title->SetColour(h.T().Title);
    m_Gate.Reset();
}

}  // namespace zeph
