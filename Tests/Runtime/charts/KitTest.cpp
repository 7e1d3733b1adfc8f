/*
 * Checks what the charts are built on: the theme and its change event, the builder that collects
 * quads for a mesh, the mesh of points, and the host that runs a chart on its panel. The first
 * tests drive one piece directly and compare vertices, indices or colours. The host tests use a
 * ScriptedChart, whose callbacks let the test decide what is drawn and what throws. Show() has to
 * come before Draw(), since it builds the objects that are looked up by name afterwards.
 */
#include "Engine/scene/BoxCollider.h"
#include "Runtime/charts/PointsMesh.h"
#include "support/Charts.h"

namespace zeph {
namespace {

TEST(ZephTheme, OnlyAnotherThemesExactKeyRaisesTheChange) {
    Lines raised;
    ZephTheme::ThemeChanged.Subscribe([&](const ZephThemeDef& t) {
        EXPECT_EQ(&t, &ZephTheme::Current());
        raised.emplace_back(t.Key);
    });
    // "gold" is current from the start and the second "light" repeats the first. A key that no
    // theme has, even one that differs only in case, leaves the theme as it is.
    for (const char* key : {"gold", "light", "light", "CYBER", "", "none", "aurora"}) {
        ZephTheme::Set(key);
    }
    EXPECT_THAT(raised, ElementsAre("light", "aurora"));

    ZephTheme::ThemeChanged.Subscribe([](const ZephThemeDef&) { throw std::runtime_error("no"); });
    // The new theme is current before the subscribers run, so a throw from one of them reaches the
    // caller but does not undo the change.
    EXPECT_THROW(ZephTheme::Set("hex"), std::runtime_error);
    EXPECT_EQ(ZephTheme::Current().Key, "hex");
}

TEST(ZephTheme, TheRampPassesThroughItsStopsAndEndsAtThem) {
    const ZephThemeDef& t = ZephTheme::Current();
    // The stops stand at 0, 1/3, 2/3 and 1, and values outside that range take the colours at the
    // ends.
    for (const auto& [v, stop] : {std::pair(-1.0f, 0), {1 / 3.0f, 1}, {2 / 3.0f, 2}, {7.0f, 3}}) {
        EXPECT_THAT(ZephTheme::Ramp(t, v), Near(t.RampStops[stop]));
    }
    EXPECT_THAT(ZephTheme::Ramp(t, 0.5f), Near(Lerp(t.RampStops[1], t.RampStops[2], 0.5f)));
}

TEST(MeshBuilder, EmitsQuadsInPanelMetres) {
    Mesh mesh("m");
    MeshBuilder mb(mesh, 1.3f, 0.8f, 1024, 640);
    mb.Layer(2);
    mb.Rect({0, 0, 1024, 640}, White);
    // A line without length and a sector of no segments add nothing, so the second quad in the
    // index list belongs to the next line and starts at vertex 4.
    mb.Line({10, 20}, {10, 20}, 3, White);
    mb.Sector({0, 0}, 1, 2, 0, 1, White, 0);
    mb.Line({0, 100}, {200, 100}, 4, White);
    mb.Sector({100, 100}, 10, 20, 0, Pi, Black, 2);
    EXPECT_EQ(mesh.VertexCount(), 0);
    mb.Apply();

    // Pixel (0, 0) is the top left corner, half of 1.3 m to the left and half of 0.8 m up. Layer 2
    // lies 2 mm towards negative z.
    EXPECT_THAT(mesh.Positions().Values()[0], Near(Vec3(-0.65f, 0.4f, -0.002f)));
    EXPECT_THAT(mesh.Indices().Values().subspan(6, 6), ElementsAre(4, 5, 6, 4, 6, 7));
    EXPECT_THAT(mesh.Bounds.Size, Near(Vec3(1.3f, 0.8f, 0)));
    // The line spreads 2 px to both sides of y = 100. Sector angles start at the top and run
    // clockwise, so two segments from 0 to Pi meet at the right, at (120, 100).
    EXPECT_THAT(MarksOf(mesh),
                ElementsAre(IsRect({0, 0, 1024, 640}, White),
                            IsQuad({{{0, 102}, {200, 102}, {200, 98}, {0, 98}}}, White),
                            IsQuad({{{100, 90}, {100, 80}, {120, 100}, {110, 100}}}, Black),
                            IsQuad({{{110, 100}, {120, 100}, {100, 120}, {100, 110}}}, Black)));
}

TEST(MeshBuilder, WidensItsIndicesPast65000Vertices) {
    Mesh mesh("m");
    MeshBuilder mb(mesh, 1, 1, 1, 1);
    // 16250 segments of four vertices make 65000, which still fits 16-bit indices here. Apply()
    // keeps what was collected, so the rect brings the mesh to 65004.
    mb.Circle({0, 0}, 1, White, 16250);
    mb.Apply();
    EXPECT_EQ(mesh.GetIndexWidth(), IndexWidth::Bits16);
    mb.Rect({0, 0, 1, 1}, White);
    mb.Apply();
    EXPECT_EQ(mesh.GetIndexWidth(), IndexWidth::Bits32);
}

TEST(PointsMesh, GivesEachPointFourCornersAndChecksItsIndex) {
    Scene scene;
    PointsMesh points(scene.Root(), "p", {}, 2, 5.5f);
    EXPECT_THROW(points.SetPoint(2, UpAxis), std::out_of_range);
    EXPECT_THROW(points.SetColor(-1, White), std::out_of_range);
    points.SetPoint(1, UpAxis);
    points.ApplyPositions();

    const Mesh& mesh = *points.Mesh;
    // Point 0 was never set and stays at the origin. A point's four corners share its position:
    // the first UV set tells them apart, the second carries the size.
    EXPECT_THAT(mesh.Positions().Values().first(4), Each(Vec3(0)));
    EXPECT_THAT(mesh.Positions().Values().last(4), Each(UpAxis));
    EXPECT_THAT(mesh.Uvs(0).Values().last(4), ElementsAre(Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f),
                                                          Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)));
    EXPECT_THAT(mesh.Uvs(1).Values(), Each(Vec2(5.5f, 0)));
    EXPECT_THAT(mesh.Indices().Values().last(6), ElementsAre(4, 5, 6, 4, 6, 7));
}

using PanelHostTest = ChartTest;

TEST_F(PanelHostTest, BuildsAPanelAndPaintsItsFrameAndAxes) {
    ScriptedChart chart;
    chart.OnInit = [](PanelHost& h) { h.TexLayer(PanelHost::PlotArea, 4, 2); };
    chart.OnDraw = [](PanelHost& h) { h.Axes(h.PaintFrame(), 4, 2); };
    Show(chart);
    EXPECT_THAT(ChildNames(At("panel-flat")), ElementsAre("marks", "title", "tex-flat"));
    EXPECT_EQ(At("panel-flat").Get<BoxCollider>()->Size, Vec3(1.3f, 0.8f, 0.02f));
    EXPECT_THAT(At("title").LocalPose.Position, Near(Vec3(-0.6068359f, 0.35f, -0.005f)));
    // The centre of the plot area is pixel (518, 344), and 518 * 1.3 / 1024 - 0.65 = 0.0076. The
    // depth lies between layer 1 and the grid lines on layer 2.
    EXPECT_THAT(At("tex-flat").LocalPose.Position, Near(Vec3(0.0076172f, -0.03f, -0.0015f)));
    EXPECT_THAT(At("tex-flat").LocalScale, Near(Vec3(1.1984375f, 0.63f, 1)));

    Draw();
    const std::vector<Mark> marks = MarksOf(MeshOf(At("marks")));
    // Six marks for the frame, then five vertical and three horizontal grid lines around 4 by 2
    // cells, then two axes.
    ASSERT_THAT(marks, SizeIs(6 + 5 + 3 + 2));
    EXPECT_THAT(marks[0], IsRect({0, 0, 1024, 640}, m_Gold.PanelBg));
    EXPECT_THAT(marks[2], IsLine({1022, 2}, {1022, 638}, 3, m_Gold.PanelEdge));
    EXPECT_THAT(marks[5], IsLine({28, 66}, {996, 66}, 1.5f, m_Gold.Grid));
    EXPECT_THAT(marks[7], IsLine({282, 92}, {282, 596}, 1, m_Gold.Grid));
    EXPECT_THAT(marks[12], IsLine({46, 344}, {990, 344}, 1, m_Gold.Grid));
    EXPECT_THAT(marks[15], IsLine({46, 596}, {990, 596}, 2, m_Gold.Axis));
    EXPECT_THAT((std::array{marks[0].Z, marks[5].Z, marks[6].Z}), ElementsAre(0, -0.001f, -0.002f));
}

TEST_F(PanelHostTest, LogsEachFailureOfItsChartAndShowsWhatWasDrawn) {
    ScriptedChart chart;
    chart.OnInit = chart.OnRetheme = [](PanelHost&) { throw std::runtime_error("no"); };
    chart.OnDraw = [](PanelHost& h) {
        h.Mb.Rect(h.PaintFrame(), White);
        Handle<Label>()->SetText("never made");
    };
    Show(chart);
    // What was collected before the throw still reaches the mesh. PaintFrame() has added its six
    // marks too, but Draw() returns only those after them.
    EXPECT_THAT(Draw(), ElementsAre(IsRect({46, 92, 944, 504}, White)));
    ZephTheme::Set("cyber");
    m_Panel->Retheme();

    // The host recolours the title even though the chart's own retheme throws.
    EXPECT_EQ(TextOf(At("title")).GetColour(), ZephTheme::Current().Title);
    EXPECT_THAT(
        m_Log.Errors,
        ElementsAre("[Zephrune] init flat: std::runtime_error: no",
                    StartsWith("[Zephrune] draw flat: zeph::MissingObject: the zeph::Label"),
                    "[Zephrune] retheme flat: std::runtime_error: no"));
}

}  // namespace
}  // namespace zeph
