/*
 * Works the control panel with pointer rays, as a user would, and reads back texts, tints, theme,
 * rate and panel poses. A target is a pixel position on the panel turned into a point in the
 * scene, and a click needs a press and a release there. Texts are refreshed at intervals, so
 * several tests let time pass before reading them. The last ones take the app and the panel away,
 * run the panel alone, and check the edges and sharing of the sprites it is drawn with.
 */
#include "Engine/ui/EventSystem.h"
#include "Runtime/app/ZephUiKit.h"
#include "support/Gallery.h"

namespace zeph {
namespace {

const Vec3 Slower = OnControlPanel({61, 238});
const Vec3 Faster = OnControlPanel({239, 238});
const Vec3 Mode = OnControlPanel(ModeButton);
const Vec3 Reset = OnControlPanel(ResetButton);

class ControlPanel : public GalleryTest {
protected:
    Image& ImageOf(std::string_view name) { return *At(name).Get<Image>(); }

    /// Lets the texts catch up.
    void Wait() { StepFrames(m_Scene, 1, 0.6); }
};

TEST_F(ControlPanel, HalvesAndDoublesTheRateWithinItsLimits) {
    Lines shown;
    // From rate 1, two steps down reach 0.25 and the third changes nothing. Five steps up then
    // lead to 8, where the sixth has no effect.
    for (const Vec3 button :
         {Slower, Slower, Slower, Faster, Faster, Faster, Faster, Faster, Faster}) {
        Click(button);
        Wait();
        shown.push_back(Text("rval"));
    }
    EXPECT_THAT(shown,
                ElementsAre("×0.50", "×0.25", "×0.25", "×0.50", "×1", "×2", "×4", "×8", "×8"));
}

TEST_F(ControlPanel, ASwatchSetsItsThemeAndOnlyItsRingStandsOut) {
    // Theme 0 comes last, after theme 5, so that its click has to change something as well.
    for (const int k : {1, 2, 3, 4, 5, 0}) {
        // On the ring, which is a child of the swatch.
        Click(OnControlPanel({30 + 102 * k, 125}));
        const ZephThemeDef& t = ZephTheme::Current();
        ASSERT_EQ(t.Key, ZephTheme::Themes()[k].Key);
        EXPECT_EQ(ImageOf("bg").GetColour(), t.PanelBg.WithAlpha(0.92f));
        for (const ZephThemeDef& other : ZephTheme::Themes()) {
            // Compares addresses, since Current() refers to an entry of Themes(). Only the ring of
            // that entry gets the accent.
            EXPECT_EQ(ImageOf(fmt::format("thr-{}", other.Key)).GetColour(),
                      &other == &t ? t.Accent : t.PanelEdge.WithAlpha(0.25f));
        }
    }
}

TEST_F(ControlPanel, SwitchesTheModeAndResetsTheLayout) {
    Click(Mode);
    EXPECT_TRUE(m_App->VrMode());
    EXPECT_EQ(Text("mode-t"), "GO PASSTHROUGH");
    Click(Mode);
    EXPECT_EQ(Text("mode-t"), "GO VR");

    const Pose home = At("panel-pie").LocalPose;
    Click(DonutPanel);
    Click(Reset);
    EXPECT_EQ(At("panel-pie").LocalPose, home);
    // Had the reset moved the panel but kept its focus mark, this click would only clear the mark
    // and the panel would stay at home.
    Click(DonutPanel);
    EXPECT_NE(At("panel-pie").LocalPose, home) << "the reset also cleared the focus";
}

TEST_F(ControlPanel, StatisticsRefreshTwiceASecond) {
    StepFrames(m_Scene, 1);
    EXPECT_EQ(Text("stats"), "0.0k pts/s · 90 fps · PASSTHROUGH");
    m_App->SetMode(true);
    // With the first frame this makes 45 frames of 1/90, just half a second, and the line still
    // shows the old mode. Two more frames carry it safely past the refresh.
    StepFrames(m_Scene, 44);
    EXPECT_THAT(Text("stats"), EndsWith("PASSTHROUGH"));
    StepFrames(m_Scene, 2);
    EXPECT_THAT(Text("stats"), testing::MatchesRegex("6[2-4]\\.[0-9]k pts/s · 90 fps · VR"));
}

TEST_F(ControlPanel, ACommaLocaleReachesTheStatisticsButNotTheLog) {
    UseCommaLocale();
    ZephData::Rate = 0.25f;
    // A frame of zero length must read as 0 fps, not as a division by zero. The same start also
    // writes the log line, which keeps its decimal points.
    StepFrames(m_Scene, 1, 0);
    EXPECT_EQ(Text("stats"), "0,0k pts/s · 0 fps · PASSTHROUGH");
    EXPECT_EQ(Text("rval"), "×0,25");
    EXPECT_THAT(m_Log.Infos, Contains(HasSubstr("pos=(0.00, 0.95, 1.15)")));
}

TEST_F(ControlPanel, AButtonFadesThroughItsTintsAndClicksOnRelease) {
    const auto tintAfter = [this](Vec3 target, bool pressed, double seconds) {
        Point(target, pressed, seconds);
        return ImageOf("r+-h").GetTint().A;
    };
    EXPECT_EQ(tintAfter(Slower, false, 1), 0);
    // The fade to 0.75 takes 0.08 seconds, so 0.04 gives half of it, 0.375. Another 0.05 would
    // overshoot, and the tint stops at 0.75.
    EXPECT_FLOAT_EQ(tintAfter(Faster, false, 0.04), 0.375f);
    EXPECT_EQ(tintAfter(Faster, false, 0.05), 0.75f);
    EXPECT_EQ(tintAfter(Faster, true, 0.1), 1);
    // Still 1 while the button is held; the release two lines on doubles it.
    EXPECT_EQ(ZephData::Rate, 1);
    EXPECT_EQ(tintAfter(Faster, false, 0.1), 0.75f);
    EXPECT_EQ(ZephData::Rate, 2);
    EXPECT_EQ(tintAfter(Slower, false, 0.1), 0);
}

TEST_F(ControlPanel, OnlyAPressAndReleaseOfOnePointerOnOneButtonClicks) {
    const Ray faster = RayThrough(Eye, Faster);
    const Ray slower = RayThrough(Eye, Slower);
    const auto rateAfter = [this](const std::vector<PointerSample>& samples) {
        // Samples of one step are handled in order, so a whole press and release fits into a
        // single frame. Presses are also remembered between calls: pointer 1 goes down in one step
        // and clicks in a later one.
        m_Scene.Step({.Pointers = samples});
        return ZephData::Rate;
    };
    EXPECT_EQ(rateAfter({{0, faster, true}, {0, slower, true}, {0, slower, false}}), 1)
        << "slid off";
    EXPECT_EQ(rateAfter({{0, faster, true}, {0, std::nullopt, true}, {0, faster, false}}), 1)
        << "lost";
    EXPECT_EQ(rateAfter({{1, faster, true}, {2, faster, false}}), 1) << "another pointer";
    EXPECT_EQ(rateAfter({{1, faster, false}}), 2);
    EXPECT_EQ(rateAfter({{0, faster, true}, {0, faster, false}}), 4) << "within one frame";
}

TEST_F(ControlPanel, TheNearestOfPanelAndControlPanelShieldsTheOther) {
    // A spot on the control panel without a button, so that a click can only be absorbed there or
    // pass through.
    const Vec3 bare = OnControlPanel({330, 350});
    Node& camera = m_Scene.MainCamera->GetNode();
    // From nearer by, the focused panel's distance of 1.25 puts it behind the control panel.
    // Further down the head moves back instead, and the panel ends up in front.
    camera.LocalPose = {Eye + (bare - Eye) * 0.3f, LookRotation(bare - Eye)};
    m_Scene.Start();
    m_App->ToggleFocus(0);
    const Pose behind = At("panel-area").LocalPose;
    Click(bare);
    EXPECT_EQ(At("panel-area").LocalPose, behind);

    m_App->ResetLayout();
    camera.LocalPose.Position = Eye - (bare - Eye) * 0.3f;
    m_App->ToggleFocus(0);
    Click(Faster);
    EXPECT_EQ(ZephData::Rate, 1);
    Click(Faster);
    EXPECT_EQ(ZephData::Rate, 2) << "the first click sent the panel home";
}

TEST_F(ControlPanel, EveryTextFitsItsBox) {
    // Aims at long wordings: the quarter rate needs two decimals, and passthrough has the longer
    // name in the statistics. The fifty frames below exceed half a second, so the texts are up to
    // date.
    ZephData::Rate = 0.25f;
    Click(Mode);
    m_App->SetMode(false);
    StepFrames(m_Scene, 50);
    At("controlpanel").Visit([](const Node& node) {
        if (!node.Get<TextElement>()) return;
        // A glyph's quad is wider than its ink, by two or three pixels at these sizes.
        const Box2 box = node.Get<UiRect>()->Box;
        const Box2 roomy{box.Min - 3.0f, box.Max + 3.0f};
        const Bounds& text = MeshOf(node).Bounds;
        // An empty text would fit any box, so some height is required first.
        EXPECT_GT(text.Size.y, 5) << node.Name;
        EXPECT_TRUE(roomy.Contains(text.Min()) && roomy.Contains(text.Max()))
            << TextOf(node).GetText();
    });
}

TEST_F(ControlPanel, OutlivesTheGalleryAndIsOutlivedByItsButtons) {
    StepFrames(m_Scene, 1);
    const Pose home = At("panel-pie").LocalPose;
    m_App->Destroy();
    StepFrames(m_Scene, 1);
    // With the app gone, mode, reset and panel clicks have nothing to act on. Rate and theme are
    // global, so those two buttons still work.
    for (const Vec3 target : {Mode, Reset, DonutPanel, Faster, OnControlPanel(DaylightSwatch)}) {
        Click(target);
    }
    Wait();
    EXPECT_THAT((Lines{Text("mode-t"), Text("rval")}), ElementsAre("GO VR", "×2"));
    EXPECT_THAT(Text("stats"), EndsWith("PASSTHROUGH"));
    EXPECT_EQ(At("panel-pie").LocalPose, home);

    const Colour daylight = ImageOf("edge").GetColour();
    m_Scene.Find<ZephPanel>()->Destroy();
    StepFrames(m_Scene, 1);
    // The buttons outlive the component that made them. The swatch still sets the theme, but
    // nothing repaints the edge, which keeps its daylight colour.
    for (const Vec3 target : {Mode, Reset, OnControlPanel({70, 125})}) Click(target);
    EXPECT_EQ(ZephTheme::Current().Key, "gold");
    EXPECT_EQ(ImageOf("edge").GetColour(), daylight);
    EXPECT_THAT(m_Log.Errors, IsEmpty());
}

TEST(ControlPanelAlone, UsesTheScenesEventSystemAndReportsAFailedStart) {
    const ConsoleLog log;
    Scene scene;
    scene.Root().Add<EventSystem>();
    // With no shader registered, the backing quad cannot be made.
    scene.Root().Add<ZephPanel>();
    StepFrames(scene, 1);
    // The event system sits on the root itself, so a second one made by the panel would show up as
    // another child.
    EXPECT_THAT(ChildNames(scene.Root()), ElementsAre("controlpanel"));
    EXPECT_THAT(log.Infos, ElementsAre(StartsWith("[Zephrune] ZephPanel.Start FAILED: ")));
    EXPECT_THAT(TextOf(Named(scene.Root(), "stats")).GetText(), EndsWith("PASSTHROUGH"));
}

/// The alphas along the middle row, from the left edge.
std::vector<int> EdgeProfile(const Sprite& sprite, int length) {
    const Texture& texture = *sprite.Texture;
    std::vector<int> alphas(length);
    for (int x = 0; x < length; ++x) {
        // Four bytes per pixel with alpha last; the row is the one at half the height.
        alphas[x] = int(texture.Bytes()[4 * (texture.Size.y / 2 * texture.Size.x + x) + 3]);
    }
    return alphas;
}

TEST(ZephUiKit, RendersSoftEdgesIntoSlicedSprites) {
    for (const auto& [sprite, size, border] : {std::tuple(ZephUiKit::RoundedFill(14), 66, 31),
                                               {ZephUiKit::RoundedBorder(14, 2.5f), 76, 36},
                                               {ZephUiKit::RoundedBorder(9, 2), 54, 25},
                                               {ZephUiKit::Circle(16), 38, 0}}) {
        EXPECT_EQ(sprite->Texture->Size, Extent(size));
        EXPECT_EQ(sprite->Border, border);
    }
    EXPECT_THAT(EdgeProfile(*ZephUiKit::RoundedFill(9), 5), ElementsAre(0, 0, 25, 230, 255));
    // A line of 0.2 is thinner than a pixel but must not vanish: it shows as two pixels of half
    // alpha.
    EXPECT_THAT(EdgeProfile(*ZephUiKit::RoundedBorder(9, 0.2f), 6),
                ElementsAre(0, 0, 0, 128, 128, 0));
    EXPECT_THAT(EdgeProfile(*ZephUiKit::Circle(16), 5), ElementsAre(0, 0, 24, 228, 255));
}

TEST(ZephUiKit, SizesThatReadAlikeShareASpriteInAnyLocale) {
    const Shared<Sprite> first = ZephUiKit::RoundedFill(14);
    UseCommaLocale();
    // Sizes are told apart to one decimal: 14.04 reads as 14.0 and gets the same sprite, 14.1 does
    // not. The first sprite was made before the locale changed, so a key written with a comma
    // would miss it.
    EXPECT_EQ(ZephUiKit::RoundedFill(14.04f), first);
    EXPECT_NE(ZephUiKit::RoundedFill(14.1f), first);
    EXPECT_NE(ZephUiKit::Circle(14), first);
}

}  // namespace
}  // namespace zeph
