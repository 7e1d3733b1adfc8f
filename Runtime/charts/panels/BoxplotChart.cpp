#include "Runtime/charts/panels/BoxplotChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {
namespace {

void DrawBox(PanelHost& h, const Area& a, float cx, float boxW, std::span<const float> sorted,
             Colour colour) {
    const float q1 = sorted[sorted.size() / 4];
    const float median = sorted[sorted.size() / 2];
    const float q3 = sorted[sorted.size() * 3 / 4];
    const float reach = (q3 - q1) * 1.5f;
    const float lo = std::max(q1 - reach, sorted.front());
    const float hi = std::min(q3 + reach, sorted.back());

    const auto y = [&a](float v) { return (a.Y + a.H / 2) - 151.2f * v; };
    const auto across = [&](float v, float half, float width, Colour c) {
        h.Mb.Line({cx - half, y(v)}, {cx + half, y(v)}, width, c);
    };

    const Area box{cx - boxW / 2, y(q3), boxW, y(q1) - y(q3)};
    h.Mb.Rect(box, colour.WithAlpha(0.3f));
    h.Mb.RectOutline(box, 2, colour);
    across(median, boxW / 2, 3, h.T().Accent);

    const Colour whisker = h.T().Text.WithAlpha(0.7f);
    h.Mb.Line({cx, y(q3)}, {cx, y(hi)}, 1.5f, whisker);
    h.Mb.Line({cx, y(q1)}, {cx, y(lo)}, 1.5f, whisker);
    across(hi, 0.3f * boxW, 2, whisker);
    across(lo, 0.3f * boxW, 2, whisker);

    // Only every seventh value may show as an outlier, or a long tail would be a smear.
    for (int j = 0; j < std::ssize(sorted); j += 7) {
        if (lo <= sorted[j] && sorted[j] <= hi) continue;
        h.Mb.Circle({cx + boxW * (Scatter(j, 100) - 0.5f) * 0.7f, y(sorted[j])}, 2.5f, colour, 8);
    }
}

}  // namespace

void BoxplotChart::Init(PanelHost& h) {
    for (int i = 0; i < Columns; ++i) {
        m_Ch[i] = h.Label(fmt::format("c{}", i), {0, CaptionY}, CaptionSize, h.T().Axis,
                          TextAlign::Centre, fmt::format("ch{}", i));
    }
}

void BoxplotChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    h.Axes(a, Columns, 4);
    const float colW = a.W / Columns;
    for (int ch = 0; ch < Columns; ++ch) {
        const Ring& ring = ZephData::Waves.at(ch);
        for (int j = 0; j < Window; ++j) m_Scratch[j] = ring.Back(Window, j);
        std::sort(m_Scratch.begin(), m_Scratch.end());

        const float cx = a.X + colW * (float(ch) + 0.5f);
        DrawBox(h, a, cx, colW * 0.42f, m_Scratch, h.T().Series[ch]);
        MeshKit::MoveLabel(*m_Ch[ch], {cx, CaptionY});
    }
}

void BoxplotChart::Retheme(PanelHost& h) {
    SetColours(m_Ch, h.T().Axis);
}

}  // namespace zeph
