/*
 * Builds one chart's panel and runs its calls under guard. `Build` makes the node, the marks mesh
 * and the title before the chart's `Init`, so the chart finds a complete host. After that each
 * `Redraw` empties the builder, lets the chart emit its marks and uploads them, while `Retheme`
 * recolours labels only.
 */
#include "Runtime/charts/PanelHost.h"

#include "Engine/core/Console.h"
#include "Engine/scene/BoxCollider.h"
#include "Engine/scene/Primitives.h"

namespace zeph {

using MeshKit::PanelH;
using MeshKit::PanelW;
using MeshKit::PxH;
using MeshKit::PxW;

PanelHost::PanelHost(Node& root, Mesh& marks, IChart2D& chart, Shared<Material> textMat)
    : Root(root), Mb(marks, PanelW, PanelH, PxW, PxH), Chart(chart), TextMat(std::move(textMat)) {}

std::unique_ptr<PanelHost> PanelHost::Build(Node& parent, IChart2D& chart,
                                            Shared<Material> marksMat, Shared<Material> textMat) {
    Node& root = parent.AddChild(fmt::format("panel-{}", chart.Key()));
    MeshRenderer& marks = MeshKit::MeshChild(root, "marks", std::move(marksMat));
    marks.Sheet = true;

    // The constructor is private, out of reach of `std::make_unique`.
    std::unique_ptr<PanelHost> host(new PanelHost(root, *marks.Mesh, chart, std::move(textMat)));
    host->m_Title = host->Label("title", {34, 40}, 30, host->T().Title, TextAlign::Left,
                                chart.Title(), FontWeight::Bold);
    root.Add<BoxCollider>(Vec3(PanelW, PanelH, 0.02f));
    // A chart that throws here still leaves a usable host with its background node, title and
    // collider.
    Guarded("[Zephrune] init ", chart.Key(), [&] { chart.Init(*host); });
    return host;
}

zeph::Label& PanelHost::Label(std::string name, Vec2 at, float sizePx, Colour colour,
                              TextAlign align, std::string_view text, FontWeight weight) {
    auto& label = MeshKit::Label(*Root, std::move(name), at, sizePx, colour, align, text,
                                 /*pxSpace=*/true, weight);
    if (TextMat) label.Material = TextMat;
    return label;
}

Texture& PanelHost::TexLayer(const Area& a, int w, int h) {
    const Shared<Material> material = Material::Unlit();
    material->BaseTexture =
        Shared<Texture>::Make(Extent(w, h), TexelFormat::Rgba8, TextureFilter::Point);
    // Drawn before the marks, its depth keeps the panel's background from dimming it.
    material->RenderQueue = BlendedQueue + 5;

    Node& quad = AddPrimitive(*Root, fmt::format("tex-{}", Chart.Key()), Primitive::Quad, material);
    // The depth lies between layer 1 at -0.001, which holds the frame, and layer 2 at -0.002,
    // where the chart's marks begin.
    quad.LocalPose.Position = MeshKit::OnPanel({a.X + a.W * 0.5f, a.Y + a.H * 0.5f}, -0.0015f);
    // The unit quad is stretched to the area's size in metres: the whole plot area, 944 x 504
    // pixels, becomes about 1.198 x 0.63.
    quad.LocalScale = {a.W / PxW * PanelW, a.H / PxH * PanelH, 1};
    return *material->BaseTexture;
}

Area PanelHost::PaintFrame() {
    Mb.Layer(0);
    Mb.Rect({0, 0, PxW, PxH}, T().PanelBg);
    Mb.Layer(1);
    // The stroke is centred on its path, so with an inset of 2 and a width of 3 it covers 0.5 to
    // 3.5 pixels from the border and stays on the panel.
    Mb.RectOutline({2, 2, PxW - 4, PxH - 4}, 3, T().PanelEdge);
    Mb.Line({28, 66}, {PxW - 28, 66}, 1.5f, T().Grid);
    // Left set for the chart, whose marks then stand in front of the frame and of any texture
    // layer.
    Mb.Layer(2);
    return PlotArea;
}

AxisMap PanelHost::Axes(const Area& a, int xTicks, int yTicks) {
    const float right = a.X + a.W;
    const float bottom = a.Y + a.H;
    // Both ends get a line, so 8 ticks over the plot area make 9 lines, 118 pixels apart. The tick
    // counts are divisors and must be at least 1.
    for (int i = 0; i <= xTicks; ++i) {
        const float x = a.X + a.W * float(i) / float(xTicks);
        Mb.Line({x, a.Y}, {x, bottom}, 1, T().Grid);
    }
    for (int j = 0; j <= yTicks; ++j) {
        const float y = a.Y + a.H * float(j) / float(yTicks);
        Mb.Line({a.X, y}, {right, y}, 1, T().Grid);
    }
    Mb.Line({a.X, a.Y}, {a.X, bottom}, 2, T().Axis);
    Mb.Line({a.X, bottom}, {right, bottom}, 2, T().Axis);
    return {a};
}

void PanelHost::Redraw(float time) {
    Time = time;
    Mb.Clear();
    Guarded("[Zephrune] draw ", Chart.Key(), [this] { Chart.Draw(*this); });
    // This stands outside the guard, so that marks emitted before an exception still reach the
    // mesh.
    Mb.Apply();
}

void PanelHost::Retheme() {
    m_Title->SetColour(T().Title);
    Guarded("[Zephrune] retheme ", Chart.Key(), [this] { Chart.Retheme(*this); });
}

}  // namespace zeph
