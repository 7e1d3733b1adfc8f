#include "Runtime/charts/panels/AreaChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {
namespace {

/// Reduces the ring's last two seconds to `curve`, each point the mean of the taps around it.
void Smooth(const Ring& ring, std::span<float> curve) {
    constexpr int Reach = 18;
    constexpr int TapSpacing = 3;
    const int n = TwoSecondsOf(ring);
    for (std::size_t j = 0; j < curve.size(); ++j) {
        const int centre = int(float(j) / float(curve.size()) * float(n));
        float sum = 0;
        int taps = 0;
        for (int i = centre - Reach; i <= centre + Reach; i += TapSpacing) {
            if (i < 0 || i >= n) continue;
            sum += ring.Back(n, i);
            ++taps;
        }
        curve[j] = taps > 0 ? sum / float(taps) : 0;
    }
}

/// The least and the greatest of the nine points about point `j`.
std::pair<float, float> RangeAround(std::span<const float> curve, int j) {
    const auto [low, high] = std::minmax_element(
        curve.begin() + std::max(j - 4, 0), curve.begin() + std::min(j + 5, int(curve.size())));
    return {*low, *high};
}

}  // namespace

void AreaChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    h.Axes(a, 4, 4);
    for (int s = 0; s < Curves; ++s) Smooth(ZephData::Waves.at(s), m_Ds[s]);

    const float mid = a.Y + a.H * 0.5f;
    const float amp = a.H * 0.32f;
    const auto pixel = [&](int j, float v) {
        return Vec2(a.X + a.W * float(j) / (Points - 1), mid - amp * v);
    };
    const auto corner = [&](int j, float v) { return h.Mb.Map(pixel(j, v)); };

    for (int j = 0; j + 1 < Points; ++j) {
        const auto [loA, hiA] = RangeAround(m_Ds[0], j);
        const auto [loB, hiB] = RangeAround(m_Ds[0], j + 1);
        h.Mb.RawQuad(corner(j, hiA), corner(j + 1, hiB), corner(j + 1, loB), corner(j, loA),
                     h.T().Series[0].WithAlpha(0.12f));
    }

    // Last to first, so that channel 0 lies on top.
    constexpr float Baseline = -1;
    for (int s = Curves - 1; s >= 0; --s) {
        const Colour colour = h.T().Series[s];
        const auto& curve = m_Ds[s];
        for (int j = 0; j + 1 < Points; ++j) {
            h.Mb.RawQuad(corner(j, curve[j]), corner(j + 1, curve[j + 1]), corner(j + 1, Baseline),
                         corner(j, Baseline), colour.WithAlpha(0.22f));
            h.Mb.Line(pixel(j, curve[j]), pixel(j + 1, curve[j + 1]), 2, colour);
        }
    }
    DrawLegend(h, a, 150, 50);
}

}  // namespace zeph
