#pragma once

#include "Runtime/charts/IChart2D.h"
#include "Runtime/charts/MeshBuilder.h"
#include "Runtime/charts/MeshKit.h"
#include "Runtime/charts/ZephTheme.h"

namespace zeph {

/// One panel, and the tools its chart draws with. Places are panel pixels: 1024 x 640, from the
/// top left corner. The panel faces its node's -z. The chart must outlive the host.
class PanelHost {
public:
    /// The part of a panel below its title that a chart may fill.
    static constexpr Area PlotArea{46, 92, 944, 504};

    Handle<Node> Root;
    MeshBuilder Mb;
    IChart2D& Chart;
    /// The engine time of the current redraw.
    float Time = 0;
    /// May be empty; the labels then keep their font's material.
    Shared<Material> TextMat;

    /// Makes the panel under `parent`, and has the chart set itself up.
    static std::unique_ptr<PanelHost> Build(Node& parent, IChart2D& chart,
                                            Shared<Material> marksMat, Shared<Material> textMat);

    const ZephThemeDef& T() const { return ZephTheme::Current(); }

    zeph::Label& Label(std::string name, Vec2 at, float sizePx, Colour colour, TextAlign align,
                       std::string_view text = {}, FontWeight weight = FontWeight::Regular);
    /// A new texture of `w` x `h` hard-edged texels over `a`, between the background and the marks.
    Texture& TexLayer(const Area& a, int w, int h);

    /// Paints the background, the edge and the title's rule, and returns the plot area.
    Area PaintFrame();
    /// Paints a grid over `a`, and its left and bottom axes.
    AxisMap Axes(const Area& a, int xTicks, int yTicks);

    /// Shows what the chart draws, or as much as it drew before it failed.
    void Redraw(float time);
    void Retheme();

private:
    PanelHost(Node& root, Mesh& marks, IChart2D& chart, Shared<Material> textMat);

    Handle<zeph::Label> m_Title;
};

}  // namespace zeph
