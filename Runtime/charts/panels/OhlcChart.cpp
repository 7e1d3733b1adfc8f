#include "Runtime/charts/panels/OhlcChart.h"

#include "Runtime/charts/ChartKit.h"

#include <limits>

namespace zeph {
namespace {

constexpr std::size_t ShownBars = 80;
constexpr float PriceLabelX = 984;
constexpr float TickLabelX = 994;
constexpr float TickClearance = 16;

/// From prices to the pixel rows of the candle band.
struct PriceScale {
    float Low, Range;
    float Top, Height;

    /// Takes in all the bars, with a margin.
    static PriceScale Fit(std::span<const OhlcBar> bars, float top, float height) {
        float lo = std::numeric_limits<float>::max();
        float hi = -lo;
        for (const OhlcBar& bar : bars) {
            lo = std::min(lo, bar.L);
            hi = std::max(hi, bar.H);
        }
        const float pad = (hi - lo) * 0.06f + 0.01f;
        return {lo - pad, (hi + pad) - (lo - pad), top, height};
    }

    float Y(float price) const { return Top + Height * (1 - (price - Low) / Range); }
};

void DrawCandle(PanelHost& h, const PriceScale& scale, const OhlcBar& bar, float x, float barW) {
    h.Mb.Line({x, scale.Y(bar.H)}, {x, scale.Y(bar.L)}, 2, h.T().Text.WithAlpha(0.6f));
    const float top = scale.Y(std::max(bar.O, bar.C));
    const float height = std::max(scale.Y(std::min(bar.O, bar.C)) - top, 1.5f);
    h.Mb.Rect({x - 0.32f * barW, top, 0.64f * barW, height},
              bar.C < bar.O ? h.T().Bad : h.T().Good);
}

}  // namespace

void OhlcChart::Init(PanelHost& h) {
    m_Price = h.Label("last", {PriceLabelX, 40}, 20, h.T().Accent, TextAlign::Right);
    for (int i = 0; i < TickCount; ++i) {
        m_Ticks[i] = h.Label(fmt::format("ytick{}", i), {40, 0}, 17, h.T().Axis, TextAlign::Right);
    }
}

void OhlcChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    h.Axes(a, 4, 5);

    const std::vector<OhlcBar>& all = ZephData::Ohlc;
    const auto bars = std::span(all).last(std::min(all.size(), ShownBars));
    const float volH = a.H * 0.15f;
    const float plotW = a.W - 80;
    const float right = a.X + plotW;
    const float bottom = a.Y + a.H;
    const PriceScale scale = PriceScale::Fit(bars, a.Y, a.H - volH - 6);

    h.Mb.Line({right + 4, a.Y}, {right + 4, bottom}, 1.5f, h.T().Axis);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const float barW = plotW / float(bars.size());
        const float x = a.X + barW * (float(i) + 0.5f);
        const float volume = volH * bars[i].V;
        DrawCandle(h, scale, bars[i], x, barW);
        h.Mb.Rect({x - 0.32f * barW, bottom - volume, 0.64f * barW, volume},
                  h.T().Series[1].WithAlpha(0.35f));
    }

    constexpr int Dash = 9;
    const float price = all.at(all.size() - 1).C;
    const float y = scale.Y(price);
    for (int x = int(a.X); float(x) < right - 12; x += 2 * Dash) {
        h.Mb.Line({x, y}, {x + Dash, y}, 1.5f, h.T().Accent);
    }
    m_Price->SetText("{0:2}", price);
    MeshKit::MoveLabel(*m_Price, {PriceLabelX, y});

    for (int i = 0; i < TickCount; ++i) {
        const float tick = scale.Low + scale.Range * float(i) / (TickCount - 1);
        m_Ticks[i]->SetText("{0:1}", tick);
        MeshKit::MoveLabel(*m_Ticks[i], {TickLabelX, scale.Y(tick)});
        // They share a column, and neither can be read while one is printed over the other.
        m_Ticks[i]->Visible = std::abs(scale.Y(tick) - y) > TickClearance;
    }
}

void OhlcChart::Retheme(PanelHost& h) {
    m_Price->SetColour(h.T().Accent);
    SetColours(m_Ticks, h.T().Axis);
}

}  // namespace zeph
