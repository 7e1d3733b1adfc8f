// Probes of the whole gallery's picture, for what could break without any other test noticing.

#include "Host/offscreen/OffscreenDisplay.h"
#include "Runtime/charts/Charts3D.h"
#include "support/Gallery.h"

namespace zeph {
namespace {

// Draws the gallery into a picture of 1200 by 800 and looks at single pixels of it. Look() and
// Isolate() place the camera and take the picture. The probes project a point of the scene to a
// pixel of the picture last taken, so after a change to the scene Capture() must run before them.
class GalleryPicture : public GalleryTest {
protected:
    static constexpr Extent Size{1200, 800};

    GalleryPicture() { StepFrames(m_Scene, 30, 0.05); }

    void Look(Vec3 from, Vec3 at) {
        // The display's head and the camera have to move together: Pixel() projects from the head.
        m_Display.Head = m_Scene.MainCamera->GetNode().LocalPose = {from, LookRotation(at - from)};
        Capture();
    }

    void Capture() {
        m_Picture = m_Display.Capture(m_Scene, m_Renderer);
        ASSERT_EQ(glGetError(), GL_NO_ERROR);
    }

    /// Pulls a panel into focus where nothing else is in the way.
    void Isolate(int panel) {
        m_Display.Head = m_Scene.MainCamera->GetNode().LocalPose = {{0, 5, 0}};
        // ToggleFocus() would let go of a panel that is already in focus, so the layout is reset
        // first.
        m_App->ResetLayout();
        m_App->ToggleFocus(panel);
        Capture();
    }

    Extent Pixel(Vec3 world) {
        return PixelOf(world, m_Display.Head, m_Display.GetView().Field, Size);
    }
    // From a pixel of the panel's layout to the panel's own space, and from there to the world.
    Vec3 OnPanel(std::string_view panel, Vec2 pixel) {
        return At(panel).WorldMatrix() * Vec4(MeshKit::OnPanel(pixel, 0), 1);
    }
    Colour32 Probe(std::string_view panel, Vec2 pixel) {
        return m_Picture.At(Pixel(OnPanel(panel, pixel)));
    }

    std::size_t CountOn(std::string_view panel, Vec2 from, Vec2 to, Colour colour) {
        return PixelsLike(m_Picture, ToBytes(colour), 25, Pixel(OnPanel(panel, from)),
                          Pixel(OnPanel(panel, to)))
            .size();
    }

    // Taken when the fixture is made. A test that switches themes has to ask for the current one
    // again.
    const ZephThemeDef& m_Gold = ZephTheme::Current();
    // Premultiplied: alpha is 209 / 255, about 0.82, so a red of 13 stands for about 16 at full
    // strength.
    const Colour32 m_PanelOverNothing{13, 12, 16, 209};
    // Made before the renderer and destroyed after it.
    OffscreenDisplay m_Display{Size};
    Renderer m_Renderer;
    Picture m_Picture;
};

TEST_F(GalleryPicture, PassthroughHasExactColoursAndPremultipliedAlpha) {
    Look(FlatStart.Position, Eye);
    EXPECT_EQ(m_Picture.At({600, 20}), Colour32{});
    EXPECT_EQ(m_Picture.At({600, 790}), Colour32{});
    EXPECT_THAT(Probe("panel-gauge", {512, 340}), Near(m_PanelOverNothing, 1));
    // The middle of the picture is at 600, so a mirrored picture would fail.
    EXPECT_LT(CentreOf(PixelsLike(m_Picture, ToBytes(m_Gold.Series[4]))).x, 550)
        << "the donut is on the left";

    Isolate(7);
    EXPECT_EQ(Probe("panel-pie", {677, 223}), (Colour32{0x6a, 0xb8, 0xe8, 255}));
}

TEST_F(GalleryPicture, TitlesReadWholeWhereANeighbourCutsIntoTheirPanel) {
    // The neighbour covers the first 58 pixels, and with them most of the O.
    Look(Eye, OnPanel("panel-ohlc", {46, 40}));
    // The strip ends at 56, inside the 58 pixels that the neighbour covers. It is counted again
    // without the neighbour, and the two counts may differ by 1.
    const std::size_t beside = CountOn("panel-ohlc", {30, 20}, {56, 60}, m_Gold.Title);
    At("panel-linestream").Active = false;
    Capture();
    // Without this, a title missing from both pictures would pass as equal.
    EXPECT_GT(beside, 0);
    EXPECT_NEAR(beside, CountOn("panel-ohlc", {30, 20}, {56, 60}, m_Gold.Title), 1);
}

TEST_F(GalleryPicture, APlinthsTitleStandsOutFromABackgroundOfItsOwnColour) {
    // Text and background have the same colour, so only something dark around the letters can make
    // them stand out. The picture is taken from one unit away, and the 40 by 40 pixels in the
    // middle are searched for it.
    const Vec3 title = Named(At("plinth-bars3d"), "t").WorldPose().Position;
    At("panels").Active = false;
    m_Scene.MainCamera->Background = m_Gold.Title;
    Look(title - ForwardAxis, title);
    EXPECT_GT(PixelsLike(m_Picture, ToBytes(Black), 70, Size / 2 - 20, Size / 2 + 20).size(), 100);
}

TEST_F(GalleryPicture, AFocusedPanelHidesTheLabelsPanelsAndPointsBehindIt) {
    // Through the bare middle of the gauges, at a title, a chart and the cloud in turn.
    for (const Vec3 behind : {OnPanel("panel-pie", {80, 40}), OnPanel("panel-pie", {330, 180}),
                              At("cloud").WorldPose().Position + UpAxis * 0.15f}) {
        Look({0, 2, 0}, behind);
        const Extent from = Size / 2 - 12;
        const Extent to = Size / 2 + 12;
        const auto isBright = [&] {
            return PixelsLike(m_Picture, {255, 255, 255, 255}, 190, from, to).size();
        };
        // Takes away the plinth's base and frame, so that at the cloud only the points can be
        // bright.
        At("plinth-pointcloud").Find("base")->Active = false;
        Named(At("plinth-pointcloud"), "frame").Active = false;
        // Something bright must be there before the panel comes, or its absence afterwards would
        // prove nothing.
        ASSERT_GT(isBright(), 0);

        m_App->ToggleFocus(8);
        Capture();
        // The panel is translucent, yet each of the 576 pixels must look as if nothing were behind
        // it.
        EXPECT_THAT(PixelsLike(m_Picture, m_PanelOverNothing, 1, from, to), SizeIs(24 * 24));
        m_App->ResetLayout();
    }
}

TEST_F(GalleryPicture, TexturesAreUprightHardEdgedAndUndimmed) {
    ZephData::Heat.fill(0);
    // One hot cell among cold ones. Seven pixels apart, the probes below must give the two ends of
    // the ramp; smoothing between cells would mix them.
    ZephData::Heat[0] = 1;
    ZephData::Spectrum.fill(0);
    std::fill_n(ZephData::Spectrum.begin(), 8, 10.0f);
    // Time for the panels, and none for the data.
    ZephData::Rate = 0;
    StepFrames(m_Scene, 1, 1);

    Isolate(4);
    EXPECT_EQ(Probe("panel-heatmap", {61, 104}), ToBytes(m_Gold.RampStops[3]));
    EXPECT_EQ(Probe("panel-heatmap", {68, 104}), ToBytes(m_Gold.RampStops[0]));
    Isolate(1);
    // Only the first eight bins are loud, and they must show near the bottom right. A texture that
    // was upside down would have them at the top.
    EXPECT_EQ(Probe("panel-spectrogram", {950, 585}), ToBytes(m_Gold.RampStops[3]));
    EXPECT_THAT(Probe("panel-spectrogram", {100, 300}), Near(m_PanelOverNothing, 1))
        << "not filled yet";
}

TEST_F(GalleryPicture, SolidsHideTheirFarSidesAndCoverPanelsOnlyFromInFront) {
    // A wall of tall bars at the near edge of the field and a lower, bluer one at the far edge.
    ZephData::Surface.fill(0);
    std::fill_n(ZephData::Surface.begin(), 64, 1.0f);
    PlinthHost host;
    host.Time = 99;
    // The chart is ticked by hand, because the scene is not stepped after the heights change.
    Charts3D()[2]->Tick(host);
    At("controlpanel").Active = false;
    const Colour shade{0.75f, 0.75f, 0.75f, 1};
    // Looks along the same line from either side of the field. From 0 the tall wall is in front,
    // from 3 the low one; if far sides or hidden bars came through, the colours would be wrong.
    const auto seenFrom = [this](float z) {
        Look({0.026f, 0.64f, z}, {0.026f, 0.64f, 1.75f});
        return m_Picture.At(Size / 2);
    };
    EXPECT_THAT(seenFrom(0), Near(ToBytes(m_Gold.Bad * shade), 1));
    EXPECT_THAT(seenFrom(3), Near(ToBytes(m_Gold.Series[1] * shade), 1));

    // Puts the camera at 1 before the panel is brought into focus. The bars are then in front of
    // the panel from here and behind it from 3.
    seenFrom(1);
    m_App->ToggleFocus(8);
    EXPECT_THAT(seenFrom(1), Near(ToBytes(m_Gold.Bad * shade), 1));
    EXPECT_LT(seenFrom(3).B, 60) << "now through the panel";
}

TEST_F(GalleryPicture, VrHasASmoothSkyAFloorAndStarsInDarkThemes) {
    m_App->SetMode(true);
    Look(Eye, {0, 2, -2});
    const auto stars = [this] {
        // Only the top 300 rows are searched, well above the floor.
        return PixelsLike(m_Picture, {185, 185, 187, 255}, 6, {0, 0}, {1200, 300}).size();
    };
    EXPECT_GT(stars(), 30);
    EXPECT_GT(PixelsLike(m_Picture, ToBytes(m_Gold.FloorLine), 2).size(), 500);

    ZephTheme::Set("nature");
    Look(Eye, {0, 3, -2});
    const Colour32 low = m_Picture.At({600, 799});
    const Colour32 high = m_Picture.At({600, 0});
    EXPECT_GT(high.B, low.B + 15);
    EXPECT_THAT(high, Near(ToBytes(ZephTheme::Current().EnvTop), 2));
    // Neighbouring rows may differ by 2 at most, so a band or a seam in the sky is caught. The
    // loop ends short of the lowest rows.
    for (int y = 1; y < 790; ++y) {
        ASSERT_THAT(m_Picture.At({600, y}), Near(m_Picture.At({600, y - 1}), 2)) << y;
    }
}

TEST_F(GalleryPicture, TheControlPanelLayersInOrderOverItsBacking) {
    // Once from straight ahead and once from the side, so that the order of the layers cannot
    // depend on where the eye is.
    for (const Vec3 eye : {Vec3(0, 1.05f, 0.9f), Vec3(-0.3f, 1, 0.95f)}) {
        Look(eye, OnControlPanel({330, 215}));
        const auto probe = [this](Vec2 pixel) {
            return m_Picture.At(Pixel(OnControlPanel(pixel)));
        };
        const ZephThemeDef& daylight = ZephTheme::Themes()[1];
        // Ten pixels outside the panel's left edge, where only the backing shows.
        EXPECT_EQ(probe({-10, 215}), (Colour32{13, 13, 23, 255}));
        EXPECT_EQ(probe({2, 2}), (Colour32{13, 13, 23, 255})) << "the corner is round";
        EXPECT_THAT(probe({330, 350}), Near(Colour32{16, 15, 20, 255}, 1));
        // The swatch lies on top of the panel, and its accent on top of the swatch.
        EXPECT_THAT(probe({190, 112}), Near(ToBytes(daylight.Bg), 1));
        EXPECT_THAT(probe({146, 110}), Near(ToBytes(daylight.Accent), 1));
    }
}

}  // namespace
}  // namespace zeph
