/*
 * Rebuilds a 16 by 16 field of bars as a single mesh whenever the gate opens. Init creates the
 * builder that Tick unwraps, so it has to come first. Colours are baked into the mesh by Tick,
 * which is why Retheme resets the gate and leaves the bars alone.
 */
#include "Runtime/charts/plinths/Bars3DChart.h"

#include "Runtime/charts/ContentSpace.h"
#include "Runtime/data/ZephData.h"

namespace zeph {
namespace {

constexpr int Side = 16;
constexpr int CellsPerBar = ZephData::SurfN / Side;
constexpr float Pitch = 0.052f;
constexpr float HalfWidth = 0.021f;
/// The height of a bar of value 0.
constexpr float Stub = 0.05f;

/// The top quarter of the range runs hot.
Colour TopColour(const ZephThemeDef& t, float v) {
    // The outer blend is 0 at v = 0.75, half at 0.875 and 1 at the top, where only t.Bad is left.
    return Lerp(Lerp(t.Series[1], t.Accent, v), t.Bad, (v - 0.75f) * 4).WithAlpha(1);
}

/// A top and four darker sides. The bottom is left open.
void DrawBar(MeshBuilder& mb, float x, float z, float v, Colour top) {
    const float x0 = x - HalfWidth, x1 = x + HalfWidth;
    const float z0 = z - HalfWidth, z1 = z + HalfWidth;
    const float yb = ContentSpace::Floor;
    const float yt = v * ContentSpace::FieldHeight + Stub + yb;
    const Colour side = top * Colour{0.75f, 0.75f, 0.75f, 1};

    mb.RawQuad({x0, yt, z0}, {x1, yt, z0}, {x1, yt, z1}, {x0, yt, z1}, top);
    mb.RawQuad({x0, yb, z0}, {x1, yb, z0}, {x1, yt, z0}, {x0, yt, z0}, side);
    mb.RawQuad({x1, yb, z0}, {x1, yb, z1}, {x1, yt, z1}, {x1, yt, z0}, side);
    mb.RawQuad({x1, yb, z1}, {x0, yb, z1}, {x0, yt, z1}, {x1, yt, z1}, side);
    mb.RawQuad({x0, yb, z1}, {x0, yb, z0}, {x0, yt, z0}, {x0, yt, z1}, side);
}

}  // namespace

void Bars3DChart::Init(PlinthHost& h) {
    m_Mb.emplace(*MeshKit::MeshChild(*h.Content, "bars", h.MarksMat).Mesh);
    h.EdgeFrame();
    m_Title = h.TitleLabel();
}

void Bars3DChart::Tick(PlinthHost& h) {
    if (!m_Gate.Opens(h.Time)) return;

    // Centres the field on the origin: index 0 lies at -7.5 * 0.052 = -0.39 and index 15 at 0.39.
    const auto offset = [](int index) { return (float(index) - (Side - 1) * 0.5f) * Pitch; };
    const ZephThemeDef& t = h.T();
    MeshBuilder& mb = m_Mb.value();
    mb.Clear();
    for (int i = 0; i < Side; ++i) {
        for (int k = 0; k < Side; ++k) {
            // The factor scales row and column together: i = 1, k = 2 reads 4 * 66 = 264, which is
            // row 4, column 8.
            const float v = Clamp01(ZephData::Surface[CellsPerBar * (ZephData::SurfN * i + k)]);
            DrawBar(mb, offset(k), offset(i), v, TopColour(t, v));
        }
    }
    mb.Apply();
}

void Bars3DChart::Retheme(PlinthHost& h) {
    h.RetintFrame();
    m_Title->SetColour(h.T().Title);
    m_Gate.Reset();
}

}  // namespace zeph
