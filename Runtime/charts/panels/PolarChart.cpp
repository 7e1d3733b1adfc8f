/*
 * Paints a two-series radar afresh on every Draw: rings, spokes, two filled polygons, then the
 * dots. The shapes follow from the time, the KPIs and the theme, and none is kept between frames.
 * The spoke labels are kept: Init makes them at the origin and Draw moves them into place, so Init
 * has to run first.
 */
#include "Runtime/charts/panels/PolarChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {
namespace {

// m_Spk has room for six labels and is indexed unchecked, so adding a name here means enlarging it
// too.
constexpr std::array Spokes{"THRPT", "LOAD", "HEAT", "FLUX", "SYNC", "GAIN"};
constexpr int SpokeCount = Spokes.size();
constexpr float Rim = 211.68f;
constexpr float LabelRadius = 237.68f;

/// The point at step `i` of `steps` around the circle.
Vec2 Around(Vec2 centre, float radius, int i, int steps) {
    return PolarPoint(centre, radius, TwoPi * float(i) / float(steps));
}

void DrawRings(PanelHost& h, Vec2 centre) {
    constexpr int Chords = 48;
    for (int ring = 1; ring <= 4; ++ring) {
        const float r = float(ring) * Rim * 0.25f;
        for (int j = 0; j < Chords; ++j) {
            h.Mb.Line(Around(centre, r, j, Chords), Around(centre, r, j + 1, Chords), 1,
                      h.T().Grid);
        }
    }
}

/// Half of a vertex's value is a KPI, and half is a swing of its own.
float VertexValue(int series, int spoke, float time) {
    const auto k = float(spoke);
    // The second series starts two KPIs further on: spoke 0 reads KPI 0 for series 0 and KPI 2 for
    // series 1. A KPI of 0.6 with a swing of 0 gives 0.3 + 0.25 = 0.55.
    const float kpi = CurrentKpis()[(spoke + 2 * series) % 4];
    const float swing = std::sin(2.1f * float(series) + 1.3f * k + (0.13f * k + 0.4f) * time);
    return Clamp01(0.5f * kpi + 0.5f * (0.5f + 0.5f * swing));
}

void DrawPolygon(PanelHost& h, Vec2 centre, int series) {
    const Colour colour = h.T().Series[series];
    const Vec3 hub = h.Mb.Map(centre);
    Vec2 previous{0};
    // The extra step returns to spoke 0 and closes the outline.
    for (int step = 0; step <= SpokeCount; ++step) {
        const int spoke = step % SpokeCount;
        // Values of 0..1 map to 0.3..0.9 of the rim, so a zero does not collapse the polygon.
        const float r = Rim * (0.6f * VertexValue(series, spoke, h.Time) + 0.3f);
        const Vec2 point = Around(centre, r, spoke, SpokeCount);
        if (step > 0) {
            h.Mb.Line(previous, point, 2, colour);
            // The hub is both first and last corner, which makes the quad a triangle.
            h.Mb.RawQuad(hub, h.Mb.Map(previous), h.Mb.Map(point), hub, colour.WithAlpha(0.2f));
        }
        h.Mb.Circle(point, 4, colour, 10);
        previous = point;
    }
}

void DrawOrbits(PanelHost& h, Vec2 centre) {
    for (int p = 0; p < 36; ++p) {
        const float angle = float(p) * 10 * DegToRad + 0.1f * h.Time;
        const float breath = 1 + 0.04f * std::sin(2 * h.Time + float(p));
        const float r = Rim * (0.25f + 0.7f * Scatter(p, 1000)) * breath;
        h.Mb.Circle(PolarPoint(centre, r, angle), 3, h.T().Series[2], 8);
    }
}

}  // namespace

void PolarChart::Init(PanelHost& h) {
    for (int k = 0; k < SpokeCount; ++k) {
        m_Spk[k] =
            h.Label(fmt::format("s{}", k), {0, 0}, 16, h.T().Axis, TextAlign::Centre, Spokes[k]);
    }
}

void PolarChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    const Vec2 centre{a.X + a.W * 0.5f, a.Y + a.H * 0.5f};
    DrawRings(h, centre);
    for (int k = 0; k < SpokeCount; ++k) {
        h.Mb.Line(centre, Around(centre, Rim, k, SpokeCount), 1, h.T().Grid);
        MeshKit::MoveLabel(*m_Spk[k], Around(centre, LabelRadius, k, SpokeCount));
    }
    DrawPolygon(h, centre, 0);
    DrawPolygon(h, centre, 1);
    DrawOrbits(h, centre);
}

void PolarChart::Retheme(PanelHost& h) {
    SetColours(m_Spk, h.T().Axis);
}

}  // namespace zeph
