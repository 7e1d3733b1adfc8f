/*
 * Tests the gallery app in two settings: the full gallery with its real charts, and a small one
 * whose three flat and two solid charts run callbacks given by the test. The first group reads
 * poses, meshes, materials and log lines to check layout, themes, modes and focus. The second
 * records calls or throws from chosen callbacks, which shows when charts are called and how far a
 * failure spreads. Theme and rate are global state outside the scene, while mode and focus go
 * through the app.
 */
#include "Engine/scene/BoxCollider.h"
#include "support/Charts.h"
#include "support/Gallery.h"

namespace zeph {
namespace {

using Gallery = GalleryTest;

TEST_F(Gallery, StartsWithEveryChartAndLogsItsProgress) {
    // Thirty frames are stepped, not just the start, because the control panel's lines and the XR
    // line belong to the expected log as well.
    StepFrames(m_Scene, 30);
    m_Log.Infos.pop_back();  // The XR start-up's line.
    EXPECT_THAT(
        m_Log.Infos,
        ElementsAre("[Zephrune] ZephApp.Start", "[Zephrune] panels built",
                    "[Zephrune] plinths built", "[Zephrune] env built",
                    "[Zephrune] gallery up: 11 panels, 5 plinths",
                    "[Zephrune] ZephPanel diag: pos=(0.00, 0.95, 1.15) scale=(0.00, 0.00, 0.00) "
                    "children=20 graphics=55 canvasEnabled=True layer=0",
                    "[Zephrune] ZephPanel up"));
    EXPECT_THAT(m_Log.Warnings, IsEmpty());
    EXPECT_THAT(m_Log.Errors, IsEmpty());

    EXPECT_THAT(ChildNames(At("Gallery")), ElementsAre("Content Anchor", "env", "ring"));
    EXPECT_THAT(ChildNames(At("panels")),
                ElementsAre("panel-area", "panel-spectrogram", "panel-linestream", "panel-ohlc",
                            "panel-heatmap", "panel-datagrid", "panel-bars", "panel-pie",
                            "panel-gauge", "panel-polar", "panel-boxplot"));
    EXPECT_THAT(ChildNames(At("plinths")),
                ElementsAre("plinth-surface3d", "plinth-scatter3d", "plinth-bars3d",
                            "plinth-line3d", "plinth-pointcloud"));
}

TEST_F(Gallery, StandsOnItsArcsFacingOutward) {
    m_Scene.Start();
    // Both rows of panels lie on a circle of radius 2.6 around the vertical axis and the plinths
    // on one of 1.75. For panel-area, 2.306² + 1.201² is about 6.76, whose root is 2.6.
    for (const auto& [name, place, scale] :
         {std::tuple("panel-area", Vec3(-2.306f, 1.35f, 1.201f), 1.0f),
          {"panel-datagrid", Vec3(2.306f, 1.35f, 1.201f), 1.0f},
          {"panel-bars", Vec3(-1.992f, 2.28f, 1.671f), 0.96f},
          {"panel-gauge", Vec3(0, 2.28f, 2.6f), 0.96f},
          {"plinth-scatter3d", Vec3(-0.901f, 0, 1.5f), 1.0f}}) {
        EXPECT_THAT(At(name).WorldPose().Position, Near(place, 0.001f)) << name;
        // Multiplying by (1, 0, 1) drops the height, so even the upper row has to face level,
        // straight away from the axis.
        EXPECT_THAT(At(name).WorldPose().Forward(),
                    Near(glm::normalize(place * Vec3(1, 0, 1)), 0.001f))
            << name;
        EXPECT_EQ(At(name).LocalScale, Vec3(scale)) << name;
    }
}

TEST_F(Gallery, TheRateReadoutEndsBeforeTheNextPanelsTitle) {
    StepFrames(m_Scene, 30);
    // The labels sit on differently turned panels, so their x values cannot be compared directly.
    // The angle around the vertical axis, growing towards +x, puts both on one scale; the 1 in
    // Vec4 makes the matrix apply its translation as well.
    const auto bearing = [](const Node& label, Vec3 local) {
        const Vec3 world = label.WorldMatrix() * Vec4(local, 1);
        return std::atan2(world.x, world.z);
    };
    const Node& title = *At("panel-ohlc").Find("title");
    EXPECT_LT(bearing(At("rate"), MeshOf(At("rate")).Bounds.Max()),
              bearing(title, MeshOf(title).Bounds.Min()));
}

TEST_F(Gallery, BuildsItsEnvironment) {
    m_Scene.Start();
    EXPECT_THAT(ChildNames(At("env")), ElementsAre("sky", "floor-polar", "floor-hex", "stars"));
    EXPECT_EQ(MeshOf(At("floor-polar")).VertexCount(), 816);
    EXPECT_EQ(MeshOf(At("floor-hex")).VertexCount(), 1452);
    EXPECT_THAT(MeshOf(At("ringmesh")).Bounds.Max(), Near(Vec3(0.6f, 0.005f, 0.6f)));

    const auto stars = MeshOf(At("starpts")).Positions().Values();
    ASSERT_THAT(stars, SizeIs(3600));
    for (const Vec3 star : stars) {
        // The stars lie on a sphere of radius 34 around a point 2 above the floor. Their height
        // runs from that centre, less a rounding margin, to 30.9, which is 2 + 0.85 * 34, so the
        // top of the dome stays empty.
        ASSERT_NEAR(glm::distance(star, Vec3(0, 2, 0)), 34, 0.001);
        ASSERT_THAT(star.y, AllOf(testing::Ge(1.999f), testing::Le(30.9f)));
    }
    // A second gallery must place its stars identically, value for value, so their scatter may not
    // depend on anything that differs between two scenes.
    GalleryScene another;
    another.Start();
    EXPECT_TRUE(
        std::ranges::equal(stars, MeshOf(Named(another.Root(), "starpts")).Positions().Values()));
}

TEST_F(Gallery, ModeAndThemeDecideWhatSurroundsIt) {
    m_Scene.Start();
    EXPECT_FALSE(m_App->VrMode());
    // The rows run in order on one gallery, each starting from the state the last one left. The
    // final row therefore also checks that leaving VR hides what the hex theme had shown.
    for (const auto& [vr, key, expected] : {std::tuple(false, "gold", "ring"),
                                            {true, "gold", "sky floor-polar stars ring"},
                                            {true, "hex", "sky floor-hex stars ring"},
                                            {true, "nature", "sky floor-polar ring"},
                                            {false, "hex", "ring"}}) {
        m_App->SetMode(vr);
        ZephTheme::Set(key);
        Lines shown;
        for (const char* name : {"sky", "floor-polar", "floor-hex", "stars", "ring"}) {
            if (At(name).IsActiveInScene()) shown.emplace_back(name);
        }
        EXPECT_EQ(fmt::to_string(fmt::join(shown, " ")), expected) << key;
        EXPECT_EQ(m_Scene.MainCamera->Background, vr ? ZephTheme::Current().Bg : Transparent)
            << key;
    }
}

TEST_F(Gallery, AThemeChangeLeavesNothingInTheOldColours) {
    StepFrames(m_Scene, 1);
    // Still read after the switch. That works because Current() refers to the entry in the theme
    // table, not to a copy that Set() overwrites.
    const ZephThemeDef& old = ZephTheme::Current();
    ZephTheme::Set("light");
    // Long enough for panels that do not stream: their second draw comes in frame 24, and one
    // frame has already passed.
    StepFrames(m_Scene, 24);

    std::vector<Colour32> stale;
    for (const Colour c : {old.Accent, old.Text, old.Good, old.Bad, old.FloorLine, old.PanelBg,
                           old.Series[1], old.Series[2], old.Series[3]}) {
        // Alpha is forced to full here and in the check below, so an old colour is found even
        // where it is drawn faded.
        stale.push_back(ToBytes(c.WithAlpha(1)));
    }
    m_Scene.Root().Visit([&](const Node& node) {
        const Handle<MeshRenderer> shown = node.Get<MeshRenderer>();
        // The gold swatch's dot is gold in every theme.
        if (!shown || node.Name == "thd-gold") return;
        const auto check = [&](Colour32 c) {
            return std::ranges::count(stale, Colour32{c.R, c.G, c.B, 255}) == 0;
        };
        EXPECT_TRUE(std::ranges::all_of(shown->Mesh->ByteColours().Values(), check)) << node.Name;
        // Float colours are turned into bytes first, so that both kinds of vertex colour are held
        // against the same list.
        EXPECT_TRUE(std::ranges::all_of(shown->Mesh->Colours().Values(), check, ToBytes))
            << node.Name;
        EXPECT_TRUE(check(ToBytes(shown->Material->GetColour(Material::BaseColour)))) << node.Name;
    });
    EXPECT_THAT(MeshOf(At("ringmesh")).Colours().Values(),
                Each(ZephTheme::Current().FloorGlow.WithAlpha(0.5f)));
    EXPECT_EQ(At("base").Get<MeshRenderer>()->Material->GetColour(Material::BaseColour),
              (Colour{0.78f, 0.79f, 0.82f, 1}));
}

TEST_F(Gallery, ASelectedPanelComesToTheEyesWhereverTheyLookAndGoesHomeAgain) {
    // Moves and turns the gallery's root so that local and world poses differ. A focus that wrote
    // a world pose straight into LocalPose would miss the eyes.
    At("Gallery").LocalPose = {{0.1f, 0, 0.2f}, glm::angleAxis(0.05f, UpAxis)};
    m_Scene.Start();
    const Node& panel = At("panel-pie");
    const Pose home = panel.LocalPose;
    // Straight up and straight down are included because the usual up axis is then parallel to the
    // gaze and cannot settle the roll.
    for (const Vec3 way : {ForwardAxis, UpAxis, -UpAxis, glm::normalize(Vec3(1, 1, -1))}) {
        m_Scene.MainCamera->GetNode().LocalPose.Rotation = LookRotation(way);
        Click(panel.WorldPose().Position);
        EXPECT_THAT(panel.WorldPose().Position, Near(Eye + way * 1.25f));
        EXPECT_THAT(panel.WorldPose().Forward(), Near(way));
        EXPECT_EQ(panel.LocalScale, Vec3(0.96f));
        // The panel is clicked where it now stands. The comparison after it is exact, so going
        // home must restore the stored pose, and the next direction starts from there.
        Click(panel.WorldPose().Position);
        EXPECT_EQ(panel.LocalPose, home);
    }
    // With eleven panels the valid indices are 0 to 10, so these are the nearest values outside on
    // either side.
    EXPECT_THROW(m_App->ToggleFocus(11), std::out_of_range);
    EXPECT_THROW(m_App->ToggleFocus(-1), std::out_of_range);
}

TEST_F(Gallery, APanelFocusedWhereOthersStandComesInFrontOfThem) {
    m_Scene.Start();
    Pose& head = m_Scene.MainCamera->GetNode().LocalPose;
    const auto distanceOf = [&](int i) {
        return glm::distance(At("panels").Children()[i]->WorldPose().Position, head.Position);
    };
    const auto focus = [&](int i) {
        m_App->ToggleFocus(i);
        return distanceOf(i);
    };
    // Each newly focused panel stops 0.04 nearer than the one before: panel 0 at 1.25, panel 1 at
    // 1.21 and panel 5 at 1.05.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(focus(i), 1.25 - 0.04 * i, 1e-5);
    // All six stand along this ray, and only the nearest, panel 5, may react and go home.
    Click(Eye + ForwardAxis);
    EXPECT_GT(distanceOf(5), 2) << "the foremost takes the select";
    EXPECT_NEAR(distanceOf(0), 1.25, 1e-5);

    // Sends 0 to 3 home, which leaves panel 4 at 1.25 - 0.16 = 1.09. Panel 6 has to stop one step
    // before it, at 1.05, although 1.25 is vacant again.
    for (int i = 0; i < 4; ++i) m_App->ToggleFocus(i);
    EXPECT_NEAR(focus(6), 1.05, 1e-5) << "not into the gap behind the one that is left";
    // After this small shift the panels already in front still count as being in the way, so panel
    // 7 comes one step nearer than panel 6.
    head.Position.x += 0.02f;
    EXPECT_NEAR(focus(7), 1.01, 1e-5) << "no head is quite still";

    // Panels 4, 6 and 7 are still out. Once the head has turned, or moved aside, forward or back
    // by this much, they no longer affect the place, and panel 8 gets the full 1.25. It is sent
    // home each time to keep the next case independent.
    for (const Pose& elsewhere : {Pose{Eye, LookRotation({1, 0, 2})}, Pose{Eye + RightAxis},
                                  Pose{Eye + ForwardAxis * 0.25f}, Pose{Eye - ForwardAxis}}) {
        head = elsewhere;
        EXPECT_NEAR(focus(8), 1.25, 1e-5);
        m_App->ToggleFocus(8);
    }

    // Two that keep passing each other never reach the eyes.
    m_App->ResetLayout();
    EXPECT_NEAR(focus(0), 1.25, 1e-5);
    // Panels 0 and 1 take turns: one is focused while the other is still out, then the other goes
    // home, so there is always one to pass. Thirty-nine steps of 0.04 would add up to 1.56, more
    // than the 1.25 available, so the distance cannot simply go on shrinking.
    for (int i = 1; i < 40; ++i) {
        ASSERT_GT(focus(i % 2), 0.25);
        m_App->ToggleFocus(1 - i % 2);
    }
}

TEST_F(Gallery, WithoutACameraFocusMovesNothingAndItsOwnCameraComesFirst) {
    // Keeps the camera aside so that the app starts with none and the test can hand it back later.
    const Handle<Camera> main = std::exchange(m_Scene.MainCamera, {});
    m_Scene.Start();
    const Pose home = At("panel-area").LocalPose;
    m_App->SetMode(true);
    // Without a camera the panel is marked as focused but stays where it is. The next toggle, with
    // the camera back, therefore takes the mark away instead of bringing the panel over.
    m_App->ToggleFocus(0);
    m_Scene.MainCamera = main;
    m_App->ToggleFocus(0);
    EXPECT_EQ(At("panel-area").LocalPose, home) << "the second select only cleared the mark";

    m_App->Cam = m_Scene.Root().AddChild("own").Add<Camera>();
    m_App->SetMode(true);
    m_App->ToggleFocus(0);
    // The app's own camera sits at the origin looking forward, so the panel lands 1.25 along z.
    // Had the main camera been used, the place would follow the eyes instead.
    EXPECT_THAT(At("panel-area").LocalPose.Position, Near(Vec3(0, 0, 1.25f)));
    EXPECT_EQ(m_App->Cam->Background.A, 1);
    EXPECT_EQ(main->Background.A, 0);
}

TEST_F(Gallery, RunsWithoutAFontAndSaysSoOnce) {
    // Has to come before the first frame, since the gallery builds its labels when it starts. Many
    // labels lack the font, but one error is expected over all three frames.
    RemoveAllFonts();
    StepFrames(m_Scene, 3);
    EXPECT_THAT(m_Log.Errors, ElementsAre(AllOf(StartsWith("[Zephrune] "),
                                                HasSubstr("default font asset is missing"))));
    EXPECT_THAT(m_Log.Infos, AllOf(Contains(EndsWith("11 panels, 5 plinths")),
                                   Contains(EndsWith("ZephPanel up"))));
}

TEST(RuntimeLog, GetsTheBareMessage) {
    // Process id and time make the text differ from run to run, so a line left in the file by an
    // earlier run cannot satisfy the check.
    const std::string message = fmt::format("test {} at {}", getpid(), std::time(nullptr));
    const ConsoleLog log;
    ZephApp::FLog(message);
    EXPECT_THAT(log.Infos, ElementsAre("[Zephrune] " + message));
    // The newlines on both sides require a whole line without the console's prefix. The one put
    // before the contents lets the file's first line match too.
    EXPECT_THAT("\n" + ReadFile("/tmp/zephrune-runtime.log"), HasSubstr("\n" + message + "\n"));
}

/// A gallery of three panels and two plinths whose charts do what the test says.
class ScriptedGallery : public testing::Test {
protected:
    // Callbacks have to be set before this call, because building the gallery already runs them.
    // By default only the Unlit shader is registered.
    void Start(std::initializer_list<const Shader*> shaders = {&Shader::Unlit}) {
        RegisterShaders(shaders);
        m_Scene.Root().Add<ZephApp>(m_FlatTable, m_SolidTable);
        m_Scene.Start();
    }

    // The tables below point into these arrays, so the charts come first. The scene comes last and
    // is destroyed first, while the charts and the log that its app uses still exist.
    std::array<ScriptedChart, 3> m_Flat;
    std::array<ScriptedChart3D, 2> m_Solid;
    std::array<IChart2D*, 3> m_FlatTable{&m_Flat[0], &m_Flat[1], &m_Flat[2]};
    std::array<IChart3D*, 2> m_SolidTable{&m_Solid[0], &m_Solid[1]};
    ConsoleLog m_Log;
    Scene m_Scene;
};

TEST_F(ScriptedGallery, RedrawsEachPanelOnItsCadenceAfterTheDataHasMoved) {
    std::vector<long> fast;
    std::vector<long> slow;
    // Host time multiplied by 90 and rounded gives the number of the frame. A streaming chart
    // draws in every fifth frame from the first; one that does not stream waits until frame 24.
    m_Flat[0].OnDraw = [&](PanelHost& h) { fast.push_back(std::lround(h.Time * 90)); };
    m_Flat[1].OnDraw = [&](PanelHost& h) { slow.push_back(std::lround(h.Time * 90)); };
    m_Flat[1].Streams = false;
    int ticks = 0;
    m_Solid[0].OnTick = [&](PlinthHost& h) {
        // Shows that the data clock moves before the charts run. At rate 8 it must read 8/90,
        // about 0.089, in the first frame, where a tick that came too early would still see 0.
        EXPECT_NEAR(ZephData::Time(), h.Time * 8, 1e-4);
        ++ticks;
    };
    ZephData::Rate = 8;
    Start();
    StepFrames(m_Scene, 24);
    EXPECT_THAT(fast, ElementsAre(1, 6, 11, 16, 21));
    EXPECT_THAT(slow, ElementsAre(1, 24));
    EXPECT_EQ(ticks, 24);
}

TEST_F(ScriptedGallery, APanelThatCannotBeBuiltEndsOnlyItsOwnStage) {
    // Taking the collider away during init leaves nothing for the select component to work with.
    // That costs only a warning, and the panel still counts as built.
    m_Flat[0].OnInit = [](PanelHost& h) { h.Root->Get<BoxCollider>()->Destroy(); };
    // Throws while the second panel is being built, which ends the panel stage: the third is not
    // built, the first stays, and plinths and environment follow as usual.
    m_Flat[1].HasTitle = false;
    Start();
    EXPECT_THAT(m_Log.Infos,
                ElementsAre(EndsWith("Start"),
                            "[Zephrune] BuildPanels FAILED: std::runtime_error: no title",
                            EndsWith("plinths built"), EndsWith("env built"),
                            EndsWith("gallery up: 1 panels, 2 plinths")));
    EXPECT_THAT(
        m_Log.Warnings,
        ElementsAre(StartsWith("[Zephrune] the select-interactable component is unavailable: ")));
}

TEST_F(ScriptedGallery, ThemeAndModeSkipWhatFailedStagesLeftUnbuilt) {
    int rethemes = 0;
    m_Flat[2].OnRetheme = [&](PanelHost&) { ++rethemes; };
    // Without the Unlit shader the plinth and environment stages fail while the panels succeed.
    // The theme and mode changes then meet an app with only part of its nodes.
    Start({&ZephShaders::VertexColor});
    ZephTheme::Set("hex");
    m_Scene.Find<ZephApp>()->SetMode(true);
    StepFrames(m_Scene, 1);
    EXPECT_THAT(
        m_Log.Infos,
        ElementsAre(EndsWith("Start"), EndsWith("panels built"), HasSubstr("BuildPlinths FAILED: "),
                    HasSubstr("BuildEnv FAILED: "), EndsWith("gallery up: 3 panels, 0 plinths")));
    EXPECT_THAT(m_Log.Errors, IsEmpty());
    EXPECT_EQ(rethemes, 2);
}

TEST_F(ScriptedGallery, AFailingPlinthIsLoggedAndTheNextGoesOn) {
    int calls = 0;
    // One throwing callback serves as init, tick and retheme, so each kind of call must be caught
    // on its own. A failed init does not stop the later calls either.
    m_Solid[0].OnInit = m_Solid[0].OnTick =
        m_Solid[0].OnRetheme = [](PlinthHost&) { throw std::runtime_error("no"); };
    m_Solid[1].OnInit = m_Solid[1].OnTick = m_Solid[1].OnRetheme = [&](PlinthHost&) { ++calls; };
    Start();
    StepFrames(m_Scene, 2);
    EXPECT_THAT(m_Log.Infos.back(), EndsWith("2 plinths"));
    EXPECT_THAT(m_Log.Errors, ElementsAre("[Zephrune] init3d solid: std::runtime_error: no",
                                          StartsWith("[Zephrune] retheme3d solid: "),
                                          StartsWith("[Zephrune] tick3d solid: "),
                                          StartsWith("[Zephrune] tick3d solid: ")));
    // Init, the retheme that goes with building, and one tick in each of two frames. The errors
    // above show the same four calls for the failing plinth.
    EXPECT_EQ(calls, 4);
}

TEST_F(ScriptedGallery, AChartMayKeepItsPlinthHost) {
    std::vector<const PlinthHost*> hosts;
    m_Solid[0].OnInit = m_Solid[0].OnTick = [&](PlinthHost& h) { hosts.push_back(&h); };
    Start();
    StepFrames(m_Scene, 1);
    ASSERT_THAT(hosts, SizeIs(2));
    // The same address at init and at the tick: a chart that stores the pointer during init can
    // still use it in later frames.
    EXPECT_EQ(hosts[0], hosts[1]);
}

TEST_F(ScriptedGallery, MissingShadersAreReplacedInSilence) {
    Start();
    // Only Unlit is registered here, so each of these materials falls back to it while keeping its
    // own render queue, on which the drawing order depends.
    for (const auto& [name, queue] :
         {std::pair("marks", 3010), {"starpts", 3012}, {"floor-hex", 100}, {"sky", 2000}}) {
        const Material& material = *Named(m_Scene.Root(), name).Get<MeshRenderer>()->Material;
        EXPECT_EQ(&material.GetShader(), &Shader::Unlit) << name;
        EXPECT_EQ(material.RenderQueue, queue) << name;
    }
    // Five lines are the usual start, three stages and summary, so no replacement added one.
    EXPECT_THAT(m_Log.Infos, SizeIs(5));
    EXPECT_THAT(m_Log.Errors, IsEmpty());
}

}  // namespace
}  // namespace zeph
