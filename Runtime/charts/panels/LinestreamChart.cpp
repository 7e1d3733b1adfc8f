#include "Runtime/charts/panels/LinestreamChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {
namespace {

constexpr int Lanes = 8;
constexpr int PointsPerTrace = 220;

void DrawTrace(PanelHost& h, const Area& a, int channel) {
    const Ring& ring = ZephData::Waves.at(channel);
    const int n = TwoSecondsOf(ring);
    const int step = std::max(n / PointsPerTrace, 1);

    const int lane = channel % Lanes;
    const float laneHeight = a.H / Lanes;
    const float centre = a.Y + laneHeight * (float(lane) + 0.5f);
    const float amp = laneHeight * 0.34f * 0.7f;

    // The second channel of a lane is fainter and thinner than the first.
    const bool first = channel < Lanes;
    const Colour colour = h.T().Series[lane].WithAlpha(first ? 0.95f : 0.45f);
    const float width = first ? 2 : 1.2f;

    Vec2 previous{0};
    for (int i = 0; i < n; i += step) {
        const Vec2 point{a.X + a.W * (float(i) / float(n)), centre - amp * ring.Back(n, i)};
        if (i > 0) h.Mb.Line(previous, point, width, colour);
        previous = point;
    }
}

}  // namespace

void LinestreamChart::Init(PanelHost& h) {
    // Seen from the origin, the next panel's title begins at x 942.
    m_Rate = h.Label("rate", {916, 40}, 20, h.T().Accent, TextAlign::Right);
}

void LinestreamChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    const AxisMap map = h.Axes(a, 4, 4);
    for (int channel = 0; channel < ZephData::Channels; ++channel) DrawTrace(h, a, channel);
    h.Mb.Line({map.Px(1), map.Py(1)}, {map.Px(1), map.Py(0)}, 2, h.T().Accent);
    m_Rate->SetText("{0:1} k samples/s", ZephData::PointsPerSec() / 1000);
}

void LinestreamChart::Retheme(PanelHost& h) {
    m_Rate->SetColour(h.T().Accent);
}

}  // namespace zeph
