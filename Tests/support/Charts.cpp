/*
 * Reads a chart's mesh back as quads in panel pixels and builds the matchers that compare them
 * with expected shapes. A test calls Show first, which puts a 2D chart on the panel or a 3D one on
 * the plinth. Draw then repaints the panel and returns its quads, while Tick advances the plinth's
 * chart. IsRect and IsLine only work out corners and leave the comparison to IsQuad.
 */
#include "support/Charts.h"

#include "Runtime/charts/Charts2D.h"
#include "Runtime/charts/Charts3D.h"

namespace zeph {
namespace {

Vec2 ToPixel(Vec3 local) {
    // Pixels count down from the top left while local y goes up, hence the flipped sign: (0, 0)
    // gives (512, 320), and (-0.65, 0.4) gives (0, 0).
    return {(local.x / 1.3f + 0.5f) * 1024, (0.5f - local.y / 0.8f) * 640};
}

testing::Matcher<Mark> HasTint(Colour colour) {
    return testing::Field("Tint", &Mark::Tint, ToBytes(colour));
}

}  // namespace

void PrintTo(const Mark& mark, std::ostream* out) {
    *out << testing::PrintToString(mark.Corners) << " in " << testing::PrintToString(mark.Tint);
}

std::vector<Mark> MarksOf(const Mesh& mesh) {
    const auto p = mesh.Positions().Values();
    std::vector<Mark> marks;
    // Four vertices in a row make one quad, so the vertex count must be a multiple of four. The
    // first vertex gives depth and tint for the whole quad.
    for (std::size_t i = 0; i < p.size(); i += 4) {
        marks.push_back({{ToPixel(p[i]), ToPixel(p[i + 1]), ToPixel(p[i + 2]), ToPixel(p[i + 3])},
                         p[i].z,
                         mesh.ByteColours().Values()[i]});
    }
    return marks;
}

Vec2 PixelOf(const Node& node) {
    return ToPixel(node.LocalPose.Position);
}

testing::Matcher<Mark> IsQuad(const std::array<Vec2, 4>& corners, Colour colour) {
    const auto& [a, b, c, d] = corners;
    // Corners are compared in order, so the same quad begun at another corner does not match.
    return AllOf(
        testing::Field("Corners", &Mark::Corners, ElementsAre(Near(a), Near(b), Near(c), Near(d))),
        HasTint(colour));
}

testing::Matcher<Mark> IsRect(const Area& area, Colour colour) {
    const auto [x, y, w, h] = area;
    return IsQuad({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}, colour);
}

testing::Matcher<Mark> IsLine(Vec2 from, Vec2 to, float width, Colour colour) {
    const Vec2 along = glm::normalize(to - from);
    // The side vector is the direction turned a quarter, half the width long. From (0, 0) to (10,
    // 0) with width 4 it is (0, 2). The ends must differ, or there is no direction to normalize.
    const Vec2 side = Vec2(-along.y, along.x) * width / 2.0f;
    return IsQuad({from + side, to + side, to - side, from - side}, colour);
}

testing::Matcher<Mark> IsDot(Vec2 centre, float radius, Colour colour) {
    const auto shape = [](const Mark& m) {
        // Corner 0 has to be the disc's centre and corner 1 a point on its rim. Packing centre and
        // radius into one Vec3 lets a single Near check both.
        return Vec3(m.Corners[0], glm::distance(m.Corners[0], m.Corners[1]));
    };
    return AllOf(testing::ResultOf(shape, Near(Vec3(centre, radius), 0.01f)), HasTint(colour));
}

void RegisterShaders(std::initializer_list<const Shader*> shaders) {
    for (const Shader* shader : shaders) Shader::Register(*shader);
}

ChartTest::ChartTest() {
    RegisterShaders({&Shader::Unlit, &ZephShaders::VertexColor});
    ZephData::EnsureInit();
}

void ChartTest::Show(std::string_view key) {
    for (IChart2D* chart : Charts2D()) {
        if (chart->Key() == key) Show(*chart);
    }
    for (IChart3D* chart : Charts3D()) {
        if (chart->Key() != key) continue;
        m_Plinth.Content = m_Scene.Root().AddChild("content");
        m_Plinth.MarksMat = MeshKit::VertexMat(10);
        m_Plinth.PointsMat = Shared<Material>::Make(ZephShaders::Points);
        m_Plinth.Chart = *chart;
        chart->Init(m_Plinth);
    }
}

void ChartTest::Show(IChart2D& chart) {
    m_Panel = PanelHost::Build(m_Scene.Root(), chart, MeshKit::VertexMat(10), {});
}

std::vector<Mark> ChartTest::Draw(float time) {
    constexpr int FrameMarks = 6;
    m_Panel->Redraw(time);
    // The first six marks are the panel's frame. Fewer would put the start of the returned range
    // past the end, so that throws; exactly six give an empty list.
    const std::vector<Mark> marks = MarksOf(MeshOf(*m_Panel->Root->Find("marks")));
    if (marks.size() < FrameMarks) throw std::runtime_error("the frame was not painted");
    return {marks.begin() + FrameMarks, marks.end()};
}

void ChartTest::Tick(float time) {
    m_Plinth.Time = time;
    m_Plinth.Chart->Tick(m_Plinth);
}

}  // namespace zeph
