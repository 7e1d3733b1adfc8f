#include "Runtime/charts/panels/GaugeChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {
namespace {

constexpr std::array Names{"CPU", "MEM", "NET", "TPS"};
constexpr float NeedleEase = 0.18f;

/// A dial sweeps 240 degrees, half to either side of straight up.
constexpr float HalfSweep = 2.0943952f;
constexpr float Sweep = 4.1887903f;

float CellX(int i) {
    return i % 2 == 0 ? 282 : 754;
}

float CellY(int i) {
    return i < 2 ? 213.12f : 465.12f;
}

float AngleOf(float fraction) {
    return -HalfSweep + fraction * Sweep;
}

Colour StateColour(const ZephThemeDef& t, float v) {
    return v < 0.6f ? t.Good : v < 0.8f ? t.Warn : t.Bad;
}

void DrawDial(PanelHost& h, Vec2 centre, float v, Colour state) {
    const float angle = AngleOf(Clamp01(v));
    h.Mb.Sector(centre, 82, 92, -HalfSweep, HalfSweep, h.T().Grid, 40);
    h.Mb.Sector(centre, 82, 92, -HalfSweep, angle, state, 40);
    for (int j = 0; j <= 10; ++j) {
        const float tick = AngleOf(float(j) / 10);
        const float inner = j % 5 == 0 ? 66 : 73;
        h.Mb.Line(PolarPoint(centre, 80, tick), PolarPoint(centre, inner, tick), 1.5f, h.T().Axis);
    }
    h.Mb.Line(centre, PolarPoint(centre, 68, angle), 2.5f, h.T().Text);
    h.Mb.Circle(centre, 6, h.T().Text, 12);
}

}  // namespace

void GaugeChart::Init(PanelHost& h) {
    for (int i = 0; i < GaugeCount; ++i) {
        m_Val[i] = h.Label(fmt::format("v{}", i), {CellX(i), CellY(i) + 62}, 26, h.T().Text,
                           TextAlign::Centre, "", FontWeight::Bold);
        m_Name[i] = h.Label(fmt::format("n{}", i), {CellX(i), CellY(i) + 96}, 16, h.T().Axis,
                            TextAlign::Centre, Names[i]);
    }
}

void GaugeChart::Draw(PanelHost& h) {
    h.PaintFrame();
    const std::array targets = CurrentKpis();
    for (int i = 0; i < GaugeCount; ++i) {
        m_Needle[i] += (targets[i] - m_Needle[i]) * NeedleEase;
        const Colour state = StateColour(h.T(), m_Needle[i]);
        DrawDial(h, {CellX(i), CellY(i)}, m_Needle[i], state);
        m_Val[i]->SetColour(state);
        m_Val[i]->SetText("{0:0}%", m_Needle[i] * 100);
    }
}

void GaugeChart::Retheme(PanelHost& h) {
    SetColours(m_Name, h.T().Axis);
}

}  // namespace zeph
