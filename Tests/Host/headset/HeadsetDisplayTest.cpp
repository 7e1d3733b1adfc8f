#include "Host/headset/HeadsetDisplay.h"

#include "Engine/render/Renderer.h"
#include "ScriptedRuntime.h"
#include "support/Gallery.h"
#include "support/VirtualScreen.h"

namespace zeph {
namespace {

constexpr auto Opaque = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
constexpr auto AlphaBlend = XR_ENVIRONMENT_BLEND_MODE_ALPHA_BLEND;

class InAHeadset : public testing::Test {
protected:
    struct Running {
        HeadsetDisplay Display;
        Renderer Painter;
        GalleryScene World;
    };

    void Start() {
        m_Run.emplace();
        m_Run->Display.Attach(m_Run->World);
    }

    /// Whether the display gave a frame.
    bool Turn() {
        const std::optional<Frame> frame = m_Run->Display.BeginFrame();
        if (!frame) return false;
        m_Run->World.Step(frame->Input);
        m_Run->Painter.Draw(m_Run->World, frame->Views);
        m_Run->Display.EndFrame();
        return true;
    }

    /// In the top row of the left eye's texture, where only the sky can be.
    Colour32 SubmittedSky() const {
        std::vector<Colour32> texels(135 * 120);
        glBindTexture(GL_TEXTURE_2D, m_Runtime.Textures.at(0));
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels[135 * 119 + 67];
    }

    static XrPosef Aiming(Vec3 from, Vec3 at) {
        const Quat q = LookRotation(at - from);
        return {{-q.x, -q.y, q.z, q.w}, {from.x, from.y, -from.z}};
    }

    VirtualScreen m_Screen{{64, 64}};
    ScriptedRuntime& m_Runtime = ScriptedRuntime::Get();
    ConsoleLog m_Log;
    std::optional<Running> m_Run;
};

TEST_F(InAHeadset, PassthroughBlendsByPremultipliedAlphaAndVrIsOpaque) {
    m_Runtime.BlendModes = {Opaque, AlphaBlend};
    Start();
    Turn();
    EXPECT_EQ(m_Runtime.Frames.back().BlendMode, AlphaBlend);
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags,
                ElementsAre(XR_COMPOSITION_LAYER_BLEND_TEXTURE_SOURCE_ALPHA_BIT));
    EXPECT_EQ(SubmittedSky(), Colour32{});
    EXPECT_THAT(m_Log.Infos, Contains(EndsWith("present, state Running")));

    m_Run->World.Find<ZephApp>()->SetMode(true);
    Turn();
    EXPECT_EQ(m_Runtime.Frames.back().BlendMode, Opaque);
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags, ElementsAre(0));
    EXPECT_THAT(SubmittedSky(), Near(ToBytes(ZephTheme::Current().EnvTop), 2));
}

TEST_F(InAHeadset, MakesDoWithWhatTheRuntimeOffers) {
    m_Runtime.Spaces = {XR_REFERENCE_SPACE_TYPE_LOCAL};
    Start();
    Turn();
    EXPECT_EQ(m_Runtime.Floor.referenceSpaceType, XR_REFERENCE_SPACE_TYPE_LOCAL);
    EXPECT_EQ(m_Runtime.Floor.poseInReferenceSpace.position.y, -1.6f);
    EXPECT_EQ(m_Runtime.Frames.back().BlendMode, Opaque);
    EXPECT_THAT(m_Log.Infos, AllOf(Contains(HasSubstr("eye 135x120")),
                                   Contains(EndsWith("present, state Unsupported")),
                                   Contains(HasSubstr("no refresh-rate API found")),
                                   Not(Contains(HasSubstr("refused")))));
}

TEST_F(InAHeadset, IdlesStopsRestartsAndExitsAsTheRuntimeSays) {
    m_Runtime.States = {XR_SESSION_STATE_IDLE};
    Start();
    EXPECT_FALSE(Turn());

    m_Runtime.States = {XR_SESSION_STATE_READY, XR_SESSION_STATE_SYNCHRONIZED};
    m_Runtime.ShouldRender = false;
    EXPECT_TRUE(Turn());
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags, IsEmpty());
    EXPECT_EQ(m_Run->Painter.Totals().DrawCalls, 0);

    // Taken off for a minute.
    m_Runtime.States = {XR_SESSION_STATE_STOPPING, XR_SESSION_STATE_IDLE};
    EXPECT_FALSE(Turn());
    EXPECT_FALSE(m_Runtime.Running);
    m_Runtime.Now += 60'000'000'000;
    m_Runtime.States = {XR_SESSION_STATE_READY, XR_SESSION_STATE_VISIBLE};
    m_Runtime.ShouldRender = true;
    EXPECT_TRUE(Turn());
    EXPECT_THAT(m_Runtime.Frames.back().LayerFlags, SizeIs(1));
    EXPECT_DOUBLE_EQ(m_Run->World.Clock().Time(), 0.02);

    EXPECT_TRUE(m_Run->Display.IsOpen());
    m_Runtime.States = {XR_SESSION_STATE_STOPPING, XR_SESSION_STATE_IDLE, XR_SESSION_STATE_EXITING};
    EXPECT_FALSE(Turn());
    EXPECT_FALSE(m_Run->Display.IsOpen());
}

TEST_F(InAHeadset, ThrowsWhenThereIsNoHeadsetOrTheSessionIsLost) {
    using testing::ThrowsMessage;
    m_Runtime.HasHeadset = false;
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>("no headset is connected"));
    m_Runtime.HasHeadset = true;
    Start();
    m_Runtime.States.push_back(XR_SESSION_STATE_LOSS_PENDING);
    EXPECT_THAT([&] { Turn(); }, ThrowsMessage<std::runtime_error>(HasSubstr("runtime was lost")));
}

TEST_F(InAHeadset, TheCameraFollowsTheHeadAndABeamEndsAtWhatItHits) {
    const Vec3 head{0.3f, 1.7f, 0.2f};
    m_Runtime.Head = Aiming(head, DonutPanel);
    m_Runtime.Hand = Aiming({0.2f, 1.2f, 0}, OnControlPanel(ModeButton));
    Start();
    Turn();
    const Pose camera = m_Run->World.MainCamera->GetNode().WorldPose();
    EXPECT_THAT(camera.Position, Near(head));
    EXPECT_THAT(camera.Forward(), Near(glm::normalize(DonutPanel - head)));

    const Node& tip = Named(m_Run->World.Root(), "tip");
    EXPECT_THAT(tip.WorldPose().Position, Near(OnControlPanel(ModeButton), 1e-4f));
    m_Runtime.HandsTracked = false;
    Turn();
    EXPECT_FALSE(tip.IsActiveInScene());
}

TEST_F(InAHeadset, AControllerThatLosesTrackingOrFocusLetsGoWithoutClicking) {
    m_Runtime.Hand = Aiming({0.2f, 1.2f, 0}, OnControlPanel(DaylightSwatch));
    m_Runtime.ShouldRender = false;
    Start();
    const auto themeAfterPress = [this](const std::function<void(bool)>& interrupt) {
        m_Runtime.Trigger = true;
        Turn();
        interrupt(true);
        Turn();
        interrupt(false);
        Turn();
        m_Runtime.Trigger = false;
        Turn();
        return ZephTheme::Current().Key;
    };
    EXPECT_EQ(themeAfterPress([this](bool lost) { m_Runtime.HandsTracked = !lost; }), "gold");
    EXPECT_EQ(themeAfterPress([this](bool lost) {
                  m_Runtime.States = {lost ? XR_SESSION_STATE_VISIBLE : XR_SESSION_STATE_FOCUSED};
              }),
              "gold");
    EXPECT_EQ(themeAfterPress([](bool) {}), "light");
}

}  // namespace
}  // namespace zeph
