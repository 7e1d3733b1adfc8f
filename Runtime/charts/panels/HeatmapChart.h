#pragma once

#include "Runtime/charts/ColourTable.h"
#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The heat field, a texel to a cell, beside the ramp that colours it.
class HeatmapChart final : public IChart2D {
public:
    std::string_view Key() const override { return "heatmap"; }
    std::string_view Title() const override { return "Heatmap 48×32"; }
    bool Stream() const override { return true; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& /*h*/) override {}

private:
    Handle<Texture> m_Tex;
    std::vector<Colour32> m_Px;
    ColourTable m_Colours;
};

}  // namespace zeph
