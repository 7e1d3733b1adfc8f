/*
 * Scrolls a pixel history to the left and writes the current spectrum into the columns that this
 * frees on the right. Draw works out how many columns have passed since its last call, shifts each
 * row by that many, and uploads the whole buffer.
 */
#include "Runtime/charts/panels/SpectrogramChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {

void SpectrogramChart::Init(PanelHost& h) {
    m_Tex = h.TexLayer(PanelHost::PlotArea, TW, THh);
    m_Px.assign(TW * THh, {});
    m_L0 = h.Label("f0", {40, CaptionY}, CaptionSize, h.T().Axis, TextAlign::Left, "-8.5 s");
    m_L1 =
        h.Label("f1", {984, CaptionY}, CaptionSize, h.T().Axis, TextAlign::Right, "now · 0-8 kHz");
}

void SpectrogramChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    h.Mb.RectOutline({a.X - 1, a.Y - 1, a.W + 2, a.H + 2}, 1.5f, h.T().Axis);
    m_Colours.Update(h.T());

    constexpr float ColumnsPerSecond = 30;
    const float elapsed = h.Time - std::exchange(m_LastT, h.Time);
    // At least one column is added and at most 32: 0.1 s gives 3, and 2 s would give 60 but is cut
    // to 32.
    const int cols = int(std::clamp(std::nearbyint(elapsed * ColumnsPerSecond), 1.0f, 32.0f));

    for (int y = 0; y < THh; ++y) {
        const std::span row(&m_Px.at(y * TW), TW);
        // The result points at the first freed column; what lies from there on is stale until the
        // fill.
        const auto fresh = std::shift_left(row.begin(), row.end(), cols);
        std::fill(fresh, row.end(), m_Colours.At(ZephData::Spectrum[y]));
    }
    m_Tex->SetPixels(m_Px);
}

void SpectrogramChart::Retheme(PanelHost& h) {
    m_L0->SetColour(h.T().Axis);
    m_L1->SetColour(h.T().Axis);
}

}  // namespace zeph
