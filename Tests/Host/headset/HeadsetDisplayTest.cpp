/*
 * These tests run a HeadsetDisplay against ScriptedRuntime, which answers its OpenXR calls in this
 * process. A test first scripts the runtime, then calls Start(), which builds display, painter and
 * scene, then Turn(), which takes one frame from BeginFrame() through the scene and the painter to
 * EndFrame(). What came out is read from the runtime's record of frames and swapchains, from the
 * log and from the scene. Settings that matter while the session is being made have to be in place
 * before Start(); the others can change between turns.
 */
#include "Host/headset/HeadsetDisplay.h"

#include "Engine/render/Renderer.h"
#include "Host/FrameLoop.h"
#include "Host/OpenDisplay.h"
#include "ScriptedRuntime.h"
#include "support/Gallery.h"
#include "support/VirtualScreen.h"

namespace zeph {
namespace {

constexpr auto Opaque = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
constexpr auto AlphaBlend = XR_ENVIRONMENT_BLEND_MODE_ALPHA_BLEND;

class InAHeadset : public testing::Test {
protected:
    // Members are built from the top down and destroyed from the bottom up, so the painter and the
    // scene live wholly within the display's lifetime.
    struct Running {
        HeadsetDisplay Display;
        Renderer Painter;
        GalleryScene World;
    };

    void Start() {
        // The display is made here, so what its constructor throws comes out of Start(). The
        // optional is empty after a throw, and a test can set the runtime right and call Start()
        // again.
        m_Run.emplace();
        m_Run->Display.Attach(m_Run->World);
    }

    /// Whether the display gave a frame.
    bool Turn() {
        // Without a frame the scene does not step and EndFrame() is not called. With one the scene
        // steps even if the runtime wants no picture; then nothing is drawn, but the frame still
        // has to be ended.
        const std::optional<Frame> frame = m_Run->Display.BeginFrame();
        if (!frame) return false;
        m_Run->World.Step(frame->Input);
        m_Run->Painter.Draw(m_Run->World, frame->Views);
        m_Run->Display.EndFrame();
        return true;
    }

    /// The image that an eye was last given, with the bottom row first.
    std::vector<Colour32> Submitted(int eye = 0) const {
        // The runtime recommends 100 by 100 for an eye and allows a height of 120. The display
        // asks for more than recommended, and the height stops at that limit, hence 135 by 120.
        std::vector<Colour32> texels(135 * 120);
        glBindTexture(GL_TEXTURE_2D, m_Runtime.Swapchains.at(eye).Shown());
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    /// In the top row, where only the sky can be.
    Colour32 SubmittedSky() const { return Submitted()[135 * 119 + 67]; }

    Pose CameraPose() const { return m_Run->World.MainCamera->GetNode().WorldPose(); }

    static Pose Aiming(Vec3 from, Vec3 at) { return {from, LookRotation(at - from)}; }

    /// Whether a press on a swatch clicks it, when `meanwhile` comes before the release.
    bool Clicks(const std::function<void()>& meanwhile = [] {}) {
        // Start from another theme, or a click from an earlier call would still count for this
        // one.
        ZephTheme::Set("gold");
        m_Runtime.Hand = Aiming({0.2f, 1.2f, 0}, OnControlPanel(DaylightSwatch));
        // One turn with the trigger up puts the beam on the swatch, so the next turn sees a fresh
        // press there.
        Turn();
        m_Runtime.Trigger = true;
        Turn();
        // What `meanwhile` changes without a turn of its own is first seen in the same turn as the
        // release.
        meanwhile();
        m_Runtime.Trigger = false;
        Turn();
        return ZephTheme::Current().Key == "light";
    }

    // The screen and the log are declared before m_Run, so they are there when the display is made
    // and outlive it.
    VirtualScreen m_Screen{{64, 64}};
    ScriptedRuntime& m_Runtime = ScriptedRuntime::Get();
    ConsoleLog m_Log;
    std::optional<Running> m_Run;
};

TEST_F(InAHeadset, PassthroughBlendsByPremultipliedAlphaAndVrIsOpaque) {
    // Opaque comes first in the list, so a display that simply took the first mode would fail
    // here.
    m_Runtime.BlendModes = {Opaque, AlphaBlend};
    Start();
    Turn();
    EXPECT_EQ(m_Runtime.Frames.back().BlendMode, AlphaBlend);
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags,
                ElementsAre(XR_COMPOSITION_LAYER_BLEND_TEXTURE_SOURCE_ALPHA_BIT));
    // Zero in all four channels lets the room through. The swapchain images start out filled with
    // other texels, so an image that was never cleared would not pass.
    EXPECT_EQ(SubmittedSky(), Colour32{});
    EXPECT_THAT(m_Log.Infos, Contains(EndsWith("present, state Running")));

    m_Run->World.Find<ZephApp>()->SetMode(true);
    Turn();
    EXPECT_EQ(m_Runtime.Frames.back().BlendMode, Opaque);
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags, ElementsAre(0));
    EXPECT_THAT(SubmittedSky(), Near(ToBytes(ZephTheme::Current().EnvTop), 2));
}

TEST_F(InAHeadset, TheCompositorGetsColoursPremultipliedInLinearLight) {
    m_Runtime.BlendModes = {Opaque, AlphaBlend};
    Start();
    Turn();
    // Goes round the painter: it clears both eyes to one premultiplied colour, as the painter
    // would leave it, and returns what EndFrame() made of that.
    const auto submit = [this](Colour c) {
        const Frame frame = m_Run->Display.BeginFrame().value();
        for (const View& view : frame.Views) {
            view.Target->Bind();
            glClearColor(c.R * c.A, c.G * c.A, c.B * c.A, c.A);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        m_Run->Display.EndFrame();
        EXPECT_TRUE(Submitted(0) == Submitted(1));
        return Submitted();
    };
    // White at 0.9 is 0.9 in linear light, which sRGB encodes as 0.955, or 243. Multiplying the
    // encoded value instead would give 230. Alpha is not encoded: 0.9 * 255 rounds to 230.
    EXPECT_THAT(submit(White.WithAlpha(0.9f)), Each(Near(Colour32{243, 243, 243, 230}, 1)));
    // Red: 1 * 0.25 in linear light encodes to 0.537, or 137. Green: 0.5 decodes to 0.214, times
    // 0.25 is 0.054, which encodes to about 65, within the tolerance of 1.
    EXPECT_THAT(submit({1, 0.5f, 0, 0.25f}), Each(Near(Colour32{137, 66, 0, 64}, 1)));
    // An opaque colour must come through decoding and encoding with the same byte, for each of the
    // 256 values.
    for (int byte = 0; byte < 256; ++byte) {
        const Colour opaque{float(byte) / 255, 0, 1, 1};
        ASSERT_EQ(submit(opaque).front(), ToBytes(opaque));
    }

    // Where the room cannot show, the picture stands on black as it does in the window.
    m_Run->World.Find<ZephApp>()->SetMode(true);
    EXPECT_THAT(submit(White.WithAlpha(0.9f)), Each(Near(Colour32{230, 230, 230, 230}, 1)));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(InAHeadset, TheGalleryStandsAheadOfTheUserOnTheRealFloorAndFollowsARecentre) {
    // Seated in a corner, back to the room, before the runtime has found the floor.
    m_Runtime.Head = m_Runtime.Local = Aiming({2, 1.1f, -1}, {2, 1.1f, -2});
    // With no valid flags the stage cannot be located, so the height of the floor is unknown.
    m_Runtime.StageFlags = 0;
    Start();
    const auto expectEyesAt = [this](float height) {
        Turn();
        EXPECT_THAT(CameraPose().Position, Near(UpAxis * height));
        EXPECT_THAT(CameraPose().Forward(), Near(ForwardAxis));
        // The camera is moved to the gallery's origin, but the layer must still say where the head
        // really was in the room.
        EXPECT_THAT(m_Runtime.Frames.back().LeftEye.Position, Near(m_Runtime.Head.Position));

        // A second frame, taken by hand, to see that the views handed to the painter stand where
        // the camera does.
        const Frame frame = m_Run->Display.BeginFrame().value();
        ASSERT_THAT(frame.Views, SizeIs(2));
        EXPECT_THAT(frame.Views[0].Eye.Position, Near(UpAxis * height));
        m_Run->Display.EndFrame();
    };
    // The head is really at 1.1, but without a floor the display assumes a height of 1.6.
    expectEyesAt(1.6f);
    m_Runtime.StageFlags = ScriptedRuntime::Tracked;
    // Once the floor is found the real height replaces the assumed one, in a session that is
    // already running.
    expectEyesAt(1.1f);

    // Up on their feet, somewhere else, and recentred.
    m_Runtime.Head = m_Runtime.Local = Aiming({-1, 1.8f, 0}, {0, 1.8f, 0});
    expectEyesAt(1.8f);
    m_Runtime.StageFlags = 0;
    // Losing the floor again keeps the height that was measured. Falling back to 1.6 would make
    // the user drop by 0.2.
    expectEyesAt(1.8f);
}

TEST_F(InAHeadset, AsksForTheOpenGlThatTheRuntimeNeeds) {
    m_Runtime.LeastOpenGl = XR_MAKE_VERSION(8, 1, 0);
    EXPECT_THAT([&] { Start(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("needs a newer OpenGL")));
    // The session is refused unless the version asked for through the window hints is at least
    // 4.3, so a turn that succeeds shows that the display asked for it.
    m_Runtime.LeastOpenGl = XR_MAKE_VERSION(4, 3, 0);
    Start();
    EXPECT_TRUE(Turn());
}

TEST_F(InAHeadset, MakesDoWithWhatTheRuntimeOffers) {
    // There is no stage space at all, so the height is the assumed 1.6 and not the head's 1.1.
    m_Runtime.Spaces = {XR_REFERENCE_SPACE_TYPE_VIEW, XR_REFERENCE_SPACE_TYPE_LOCAL};
    m_Runtime.Head = m_Runtime.Local = {{1, 1.1f, 1}};
    Start();
    Turn();
    EXPECT_THAT(CameraPose().Position, Near(Vec3(0, 1.6f, 0)));
    EXPECT_EQ(m_Runtime.Frames.back().BlendMode, Opaque);
    EXPECT_THAT(m_Log.Infos, AllOf(Contains(HasSubstr("eye 135x120")),
                                   Contains(EndsWith("present, state Unsupported")),
                                   Contains(HasSubstr("no refresh-rate API found")),
                                   Not(Contains(HasSubstr("refused")))));
}

TEST_F(InAHeadset, IdlesStopsRestartsAndExitsAsTheRuntimeSays) {
    m_Runtime.States = {XR_SESSION_STATE_IDLE};
    Start();
    // Two turns, but ElementsAre allows a single message: waiting is not logged again on each
    // turn.
    EXPECT_FALSE(Turn());
    EXPECT_FALSE(Turn());
    EXPECT_THAT(m_Log.Infos, ElementsAre(HasSubstr("waiting for the headset")));

    m_Runtime.States = {XR_SESSION_STATE_READY, XR_SESSION_STATE_SYNCHRONIZED};
    m_Runtime.ShouldRender = false;
    // A synchronized session must keep its frames going though it shows nothing. The frame is
    // submitted with no layers.
    EXPECT_TRUE(Turn());
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags, IsEmpty());
    EXPECT_EQ(m_Run->Painter.Totals().DrawCalls, 0);

    // Taken off for a minute.
    m_Runtime.States = {XR_SESSION_STATE_STOPPING, XR_SESSION_STATE_IDLE};
    EXPECT_FALSE(Turn());
    EXPECT_FALSE(m_Runtime.Running);
    // Sixty seconds, in the runtime's nanoseconds.
    m_Runtime.Now += 60'000'000'000;
    m_Runtime.States = {XR_SESSION_STATE_READY, XR_SESSION_STATE_VISIBLE};
    m_Runtime.ShouldRender = true;
    EXPECT_TRUE(Turn());
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags, SizeIs(1));
    // Two frames of 0.01 s have been given. The minute in between must not reach the scene as one
    // huge step.
    EXPECT_DOUBLE_EQ(m_Run->World.Clock().Time(), 0.02);

    EXPECT_TRUE(m_Run->Display.IsOpen());
    m_Runtime.States = {XR_SESSION_STATE_STOPPING, XR_SESSION_STATE_IDLE, XR_SESSION_STATE_EXITING};
    EXPECT_FALSE(Turn());
    EXPECT_FALSE(m_Run->Display.IsOpen());
    EXPECT_THAT(m_Log.Infos, Contains(HasSubstr("waiting for the headset")).Times(1));
}

TEST_F(InAHeadset, ThrowsWhenThereIsNoHeadsetOrTheSessionIsLost) {
    using testing::ThrowsMessage;
    m_Runtime.HasHeadset = false;
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>("no headset is connected"));
    m_Runtime.HasHeadset = true;
    Start();
    // The loss is queued behind the start-up states, and a single turn must get as far as reading
    // it.
    m_Runtime.States.push_back(XR_SESSION_STATE_LOSS_PENDING);
    EXPECT_THAT([&] { Turn(); }, ThrowsMessage<std::runtime_error>(HasSubstr("runtime was lost")));
}

TEST_F(InAHeadset, TheWindowOpensWhenTheEyeTexturesCannotBeMade) {
    // There is one swapchain for each eye. The first succeeds and the second is refused, so the
    // display fails when it is half made and has to leave OpenGL usable for the window.
    m_Runtime.MostSwapchains = 1;
    GalleryScene scene;
    const std::unique_ptr<Display> display = OpenDisplay(scene, false);
    Renderer renderer;
    RunFrames(*display, scene, renderer, 1);
    EXPECT_THAT(m_Log.Infos.at(0),
                AllOf(HasSubstr("running in a window"), HasSubstr("xrCreateSwapchain")));
    EXPECT_THAT(m_Log.Errors, IsEmpty());
    EXPECT_GT(renderer.Totals().DrawCalls, 0);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(InAHeadset, TheCameraFollowsTheHeadAndABeamEndsAtWhatItHits) {
    const Vec3 head{0.3f, 1.7f, 0.2f};
    m_Runtime.Head = Aiming(head, DonutPanel);
    m_Runtime.Hand = Aiming({0.2f, 1.2f, 0}, OnControlPanel(ModeButton));
    Start();
    Turn();
    EXPECT_THAT(CameraPose().Position, Near(head));
    EXPECT_THAT(CameraPose().Forward(), Near(glm::normalize(DonutPanel - head)));

    const Node& tip = Named(m_Run->World.Root(), "tip");
    EXPECT_THAT(tip.WorldPose().Position, Near(OnControlPanel(ModeButton), 1e-4f));
    // The hand was tracked a turn ago, so an inferred position is now a guess and its beam is
    // hidden.
    m_Runtime.HandFlags = ScriptedRuntime::Inferred;
    Turn();
    EXPECT_FALSE(tip.IsActiveInScene());
}

TEST_F(InAHeadset, AControllerThatLosesTrackingLetsGoWithoutClicking) {
    // Input is read without a picture too, so drawing is left out.
    m_Runtime.ShouldRender = false;
    Start();
    for (const XrSpaceLocationFlags lost :
         {ScriptedRuntime::Inferred, XR_SPACE_LOCATION_ORIENTATION_VALID_BIT}) {
        EXPECT_FALSE(Clicks([&] { m_Runtime.HandFlags = lost; }));
        EXPECT_FALSE(Clicks()) << "it is still lost";
        m_Runtime.HandFlags = ScriptedRuntime::Tracked;
        // Tracking goes and comes back while the trigger stays down. The press must stay dropped,
        // or the release would click.
        EXPECT_FALSE(Clicks([&] {
            m_Runtime.HandFlags = lost;
            Turn();
            m_Runtime.HandFlags = ScriptedRuntime::Tracked;
            Turn();
        }));
        EXPECT_TRUE(Clicks());
    }
}

TEST_F(InAHeadset, AControllerThatNeverTracksItsPositionClicks) {
    m_Runtime.ShouldRender = false;
    m_Runtime.HandFlags = ScriptedRuntime::Inferred;
    Start();
    EXPECT_TRUE(Clicks());

    // Also when it takes the place of one that did.
    m_Runtime.HandFlags = ScriptedRuntime::Tracked;
    // This turn shows a controller that does track its position, after which an inferred one would
    // count as lost. The turn without controllers has to wipe that out.
    Turn();
    m_Runtime.HasControllers = false;
    Turn();
    m_Runtime.HasControllers = true;
    m_Runtime.HandFlags = ScriptedRuntime::Inferred;
    EXPECT_TRUE(Clicks());
}

TEST_F(InAHeadset, APressDoesNotOutlastTheFocusOrTheSession) {
    using States = std::deque<XrSessionState>;
    const States stop{XR_SESSION_STATE_VISIBLE, XR_SESSION_STATE_SYNCHRONIZED,
                      XR_SESSION_STATE_STOPPING, XR_SESSION_STATE_IDLE};
    const States restart{XR_SESSION_STATE_READY, XR_SESSION_STATE_SYNCHRONIZED,
                         XR_SESSION_STATE_VISIBLE, XR_SESSION_STATE_FOCUSED};
    m_Runtime.ShouldRender = false;
    Start();
    // Three gaps: focus goes for a turn; focus goes and returns within the events of one turn, so
    // the last state alone would not show it; the session stops and restarts. The size in the
    // message, 1, 0 or 4, tells which one failed.
    for (const std::pair<States, States>& gap :
         {std::pair<States, States>{{XR_SESSION_STATE_VISIBLE}, {XR_SESSION_STATE_FOCUSED}},
          {{}, {XR_SESSION_STATE_VISIBLE, XR_SESSION_STATE_FOCUSED}},
          {stop, restart}}) {
        EXPECT_FALSE(Clicks([&] {
            // The first half is played with the trigger held, the second in the turn that releases
            // it.
            m_Runtime.States = gap.first;
            Turn();
            m_Runtime.States = gap.second;
        })) << gap.first.size();
        EXPECT_TRUE(Clicks());
    }
}

}  // namespace
}  // namespace zeph
