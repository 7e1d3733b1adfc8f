#include "Runtime/charts/panels/BarsChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {

void BarsChart::Init(PanelHost& h) {
    for (int g = 0; g < Groups; ++g) {
        m_Syms[g] = h.Label(fmt::format("g{}", g), {0, CaptionY}, CaptionSize, h.T().Axis,
                            TextAlign::Centre, ZephData::Grid.at(g).Sym);
    }
}

void BarsChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    const AxisMap map = h.Axes(a, Groups, 4);

    float maxPrice = 0.01f;
    float maxChange = 0.0001f;
    for (int g = 0; g < Groups; ++g) {
        maxPrice = std::max(maxPrice, ZephData::Grid.at(g).Price);
        maxChange = std::max(maxChange, std::abs(ZephData::Grid.at(g).Delta));
    }

    constexpr float Ease = 0.25f;
    constexpr float CapHeight = 3;
    const float groupW = a.W / Groups;
    const float barW = groupW * 0.22f;
    for (int g = 0; g < Groups; ++g) {
        const GridRow& row = ZephData::Grid.at(g);
        const std::array targets{row.Price / maxPrice, row.Vol, std::abs(row.Delta) / maxChange};
        for (int k = 0; k < BarsPerGroup; ++k) {
            float& shown = m_Disp[g][k];
            shown += (targets[k] - shown) * Ease;
            const float x = a.X + groupW * float(g) + groupW * 0.17f + barW * float(k) * 1.15f;
            const float y = map.Py(shown);
            h.Mb.Rect({x, y, barW, a.H * shown}, h.T().Series[k]);
            h.Mb.Rect({x, y - CapHeight, barW, CapHeight}, h.T().Accent);
        }
        MeshKit::MoveLabel(*m_Syms[g], {a.X + groupW * (float(g) + 0.5f), CaptionY});
    }
    DrawLegend(h, a, 140, 48);
}

void BarsChart::Retheme(PanelHost& h) {
    SetColours(m_Syms, h.T().Axis);
}

}  // namespace zeph
