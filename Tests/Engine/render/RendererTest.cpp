/*
 * Draws small scenes off screen and checks the pixels that come back, along with the renderer's
 * own counts of uploads and live GL objects. A fixture holds the display, the renderer and an
 * empty scene, and registers the shaders before a test adds anything. Tests then build nodes,
 * place the head if the default will not do, and capture. Text has to be stepped through the scene
 * before a capture shows it.
 */
#include "Engine/scene/Primitives.h"
#include "Host/offscreen/OffscreenDisplay.h"
#include "Runtime/charts/MeshBuilder.h"
#include "Runtime/charts/MeshKit.h"
#include "Runtime/charts/PointsMesh.h"
#include "Runtime/charts/ZephShaders.h"
#include "support/Pixels.h"

namespace zeph {
namespace {

constexpr Colour Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr Extent Middle{200, 200};

class Rendering : public testing::Test {
protected:
    Rendering() {
        Shader::Register(Shader::Unlit);
        Shader::Register(ZephShaders::VertexColor);
        // Two metres in front of the origin, looking along +z at whatever stands there.
        m_Display.Head = {{0, 0, -2}};
    }

    Picture Capture() { return m_Display.Capture(m_Scene, m_Renderer); }

    /// A sheet two metres square, of these colours one over another in one plane.
    Node& AddSheet(std::initializer_list<Colour> layers) {
        MeshRenderer& sheet = MeshKit::MeshChild(m_Scene.Root(), "sheet", MeshKit::VertexMat(10));
        sheet.Sheet = true;
        // A hundred units span the two metres, so a unit is 2 cm. The circles below are a little
        // off centre but still cover the middle pixel.
        MeshBuilder mb(*sheet.Mesh, 2, 2, 100, 100);
        mb.Rect({0, 0, 100, 100}, Black.WithAlpha(0));
        // Each of a different shape, so that their depths round differently.
        int sides = 5;
        for (const Colour colour : layers) mb.Circle({47, 52}, 45, colour, sides++);
        mb.Apply();
        return sheet.GetNode();
    }

    OffscreenDisplay m_Display{2 * Middle};
    Renderer m_Renderer;
    Scene m_Scene;
};

TEST_F(Rendering, BlendsEncodedValuesIntoPremultipliedAlpha) {
    AddSheet({Red.WithAlpha(0.6f), Blue.WithAlpha(0.5f)});
    const Picture picture = Capture();
    // Red alone leaves (0.6, 0, 0, 0.6). Blue at one half keeps half of that and adds (0, 0, 0.5,
    // 0.5), which gives (0.3, 0, 0.5, 0.8).
    EXPECT_THAT(picture.At(Middle), Near(ToBytes({0.3f, 0, 0.5f, 0.8f}), 1));
    EXPECT_EQ(picture.At({2, 2}), Colour32{});
}

TEST_F(Rendering, ASheetLayersInOrderFromAnyAngleAndDistance) {
    AddSheet({Red, Blue, Red, Blue, Red, Green});
    // From 0.2 to about 17 metres away, and the last from behind, where the layer added last must
    // still be on top.
    for (const Vec3 eye :
         {Vec3(0, 0, -0.2f), Vec3(2, 1, -0.5f), Vec3(-9, 3, -14), Vec3(1, -1, 3)}) {
        m_Display.Head = {eye, LookRotation(-eye)};
        const Picture picture = Capture();
        for (int i = -3; i <= 3; ++i) {
            EXPECT_THAT(picture.At(Middle + Extent(i, 2 * i)), Near(ToBytes(Green), 1))
                << testing::PrintToString(eye);
        }
    }
}

TEST_F(Rendering, SheetsThatCutIntoEachOtherShowTheNearerOnEachSide) {
    AddSheet({Red}).LocalPose.Rotation = glm::angleAxis(0.3f, UpAxis);
    AddSheet({Blue}).LocalPose.Rotation = glm::angleAxis(-0.3f, UpAxis);
    const Picture picture = Capture();
    // Turning by +0.3 brings the red sheet's right half towards the head. Blue is added later, so
    // red can win here only by depth, not by order.
    EXPECT_EQ(picture.At(Middle + Extent(20, 0)), ToBytes(Red));
    EXPECT_EQ(picture.At(Middle - Extent(20, 0)), ToBytes(Blue));
}

TEST_F(Rendering, PointsAreSquaresOfTheirSizeInPixelsAtAnyDistance) {
    PointsMesh points(m_Scene.Root(), "points", Shared<Material>::Make(ZephShaders::Points), 2, 6);
    points.SetPoint(0, {0, 0, -1.5f});
    points.SetPoint(1, {4, 0, 20});
    points.SetColor(0, Red);
    points.SetColor(1, Green);
    EXPECT_THAT(PixelsLike(Capture(), ToBytes(Red)), IsEmpty()) << "not applied yet";

    points.ApplyPositions();
    points.ApplyColors();
    const Picture picture = Capture();
    EXPECT_THAT(PixelsLike(picture, ToBytes(Red)), SizeIs(36));
    // The full square is 6 * 6 = 36 pixels; 30 is 5 * 6, one row or column short, which is let
    // pass for this point away from the centre.
    EXPECT_THAT(PixelsLike(picture, ToBytes(Green)), SizeIs(testing::AnyOf(30, 36)));
}

TEST_F(Rendering, TextReadsFromLeftToRightAndKeepsItsWeightFarAway) {
    MeshKit::Label(m_Scene.Root(), "l", {0, 0}, 600, White, TextAlign::Centre, "L", false,
                   FontWeight::Bold);
    m_Scene.Step({});
    const Vec2 ink = CentreOf(PixelsLike(Capture(), ToBytes(White)));
    // An L has its stem on the left and its foot at the bottom, and y runs down the picture.
    // Mirrored or upside-down text fails one of these two.
    EXPECT_LT(ink.x, Middle.x - 5);
    EXPECT_GT(ink.y, Middle.y + 5);

    // With an em of five pixels, a stroke is thinner than one. Slide it across the pixel grid.
    TextOf(Named(m_Scene.Root(), "l")).SetText("Illinois");
    m_Scene.Step({});
    std::vector<int> weights;
    for (int step = 0; step < 8; ++step) {
        m_Display.Head.Position = {0.019f * float(step), 0.011f * float(step), -43};
        int weight = 0;
        // Summed alpha measures the ink however it is spread over neighbouring pixels, so a stroke
        // that drops out between pixel centres shows as a loss.
        for (const Colour32 pixel : Capture().Pixels) weight += pixel.A;
        weights.push_back(weight);
    }
    const auto [least, most] = std::ranges::minmax(weights);
    EXPECT_GT(least, most * 0.9);
}

TEST_F(Rendering, UploadsWhatChangedOnceAFrameAndFreesWhatIsGone) {
    Node& quad = AddPrimitive(m_Scene.Root(), "quad", Primitive::Quad, Material::Unlit(Red));
    // Totals only add up, so the difference is what this one frame of two views has sent.
    const auto uploadedByTwoViews = [this] {
        const std::size_t before = m_Renderer.Totals().UploadedBytes;
        m_Renderer.Draw(m_Scene, {{m_Display.GetView(), m_Display.GetView()}});
        return m_Renderer.Totals().UploadedBytes - before;
    };
    uploadedByTwoViews();
    EXPECT_EQ(uploadedByTwoViews(), 0);
    MeshOf(quad).FillColour(Green);
    // One colour for each of the quad's four corners, sent once though two views show it, and no
    // positions or indices with it.
    EXPECT_EQ(uploadedByTwoViews(), 4 * sizeof(Colour));

    const int objects = GlObject::LiveCount();
    // The quad's old mesh is let go here. An equal count after the next draw means its GL objects
    // went as the sphere's came.
    quad.Get<MeshRenderer>()->Mesh = MakePrimitiveMesh(Primitive::Sphere);
    uploadedByTwoViews();
    EXPECT_EQ(GlObject::LiveCount(), objects);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

}  // namespace
}  // namespace zeph
