#include "Runtime/charts/panels/HeatmapChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {
namespace {

constexpr int Columns = ZephData::HeatW;
constexpr int Rows = ZephData::HeatH;

/// The ramp as a column of cells, lowest at the bottom.
void DrawRamp(PanelHost& h, const Area& r) {
    constexpr int Cells = 24;
    for (int i = 1; i <= Cells; ++i) {
        // Each cell overlaps the one below, so that no seam shows.
        h.Mb.Rect({r.X, r.Y + r.H - r.H * float(i) / Cells, r.W, r.H / Cells + 0.5f},
                  ZephTheme::Ramp(h.T(), float(i - 1) / (Cells - 1)));
    }
    h.Mb.RectOutline(r, 1.5f, h.T().Axis);
}

}  // namespace

void HeatmapChart::Init(PanelHost& h) {
    Area field = PanelHost::PlotArea;
    field.W = 884;
    m_Tex = h.TexLayer(field, Columns, Rows);
    m_Px.assign(Columns * Rows, {});
}

void HeatmapChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    m_Colours.Update(h.T());

    // The data's first row is the top one, and the texture's is the bottom one.
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            m_Px.at((Rows - 1 - r) * Columns + c) = m_Colours.At(ZephData::Heat[r * Columns + c]);
        }
    }
    m_Tex->SetPixels(m_Px);
    DrawRamp(h, {950, a.Y, 20, a.H});
}

}  // namespace zeph
