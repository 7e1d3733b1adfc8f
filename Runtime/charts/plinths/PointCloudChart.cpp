/*
 * Uploads the cloud's positions once, then animates it by turning its node. Colours are written
 * again only when the theme changes. The cloud's data must be filled before Init, which reads all
 * of its points.
 */
#include "Runtime/charts/plinths/PointCloudChart.h"

#include "Runtime/charts/ContentSpace.h"
#include "Runtime/data/ZephData.h"

namespace zeph {

void PointCloudChart::Init(PlinthHost& h) {
    PointsMesh& points = m_Pts.emplace(*h.Content, "cloud", h.PointsMat, ZephData::CloudN, 2.6f);
    for (int i = 0; i < points.N; ++i) {
        points.SetPoint(i, ContentSpace::Place(ZephData::CloudPos, i, ContentSpace::FieldHeight));
    }
    points.ApplyPositions();
    Recolor(h.T());

    h.EdgeFrame();
    m_Title = h.TitleLabel();
    m_Count = h.Label("n", {0, 0.72f, 0}, 22, h.T().Axis, "n = 100k pts", FontWeight::Regular);
}

void PointCloudChart::Tick(PlinthHost& h) {
    constexpr float RadiansPerSecond = 0.12f;
    // The name must match the one given in Init. A search that finds nothing is repeated on the
    // next Tick.
    if (!m_Cached) m_Cached = h.Content->Find("cloud");
    // The angle comes from the time itself, not from a running sum, and a full turn takes about 52
    // s.
    if (m_Cached) m_Cached->LocalPose.Rotation = glm::angleAxis(h.Time * RadiansPerSecond, UpAxis);
}

void PointCloudChart::Retheme(PlinthHost& h) {
    h.RetintFrame();
    Recolor(h.T());
    m_Title->SetColour(h.T().Title);
    m_Count->SetColour(h.T().Axis);
}

void PointCloudChart::Recolor(const ZephThemeDef& t) {
    PointsMesh& points = m_Pts.value();
    for (int i = 0; i < points.N; ++i) {
        const float v = ZephData::CloudVal.at(i);
        // Both halves meet at the accent when v = 0.5; v = 0.25 and v = 0.75 are each halfway
        // along theirs.
        const Colour colour =
            v < 0.5f ? Lerp(t.Series[1], t.Accent, 2 * v) : Lerp(t.Accent, t.Bad, (v - 0.5f) * 2);
        points.SetColor(i, colour.WithAlpha(0.9f));
    }
    points.ApplyColors();
}

}  // namespace zeph
