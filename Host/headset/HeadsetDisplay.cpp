/*
 * Drives the headset's frames and passes the scene's pictures to the compositor. `Attach` must
 * come first, as it makes the eye textures and sets the `m_State` that `BeginFrame` uses.
 * `BeginFrame` waits for the runtime's pace and fixes one display time, at which head, eyes and
 * controllers are all located; `EndFrame` submits for that same time. `m_Drawing` tells it whether
 * there are pictures, and a frame once begun has to be ended even without them.
 */
#include "Host/headset/HeadsetDisplay.h"

#include "Engine/core/Console.h"
#include "Engine/xr/PointerBeam.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace zeph {
namespace {

constexpr std::chrono::milliseconds IdleWait{50};
constexpr double SecondsPerTick = 1e-9;

// Gives the edges of the view at depth 1 as tangents: an `angleLeft` of -45 degrees becomes -1,
// and an `angleRight` of 40 becomes about 0.84.
FieldOfView ToScene(const XrFovf& fov) {
    return {glm::tan(Vec2(fov.angleLeft, fov.angleDown)),
            glm::tan(Vec2(fov.angleRight, fov.angleUp))};
}

}  // namespace

HeadsetDisplay::HeadsetDisplay() {
    // Checked this early so that a runtime without the format is turned down before the scene is
    // touched.
    EyeSwapchain::RequireFormat(m_Session);
}

HeadsetDisplay::~HeadsetDisplay() {
    // Once the runtime is lost, its library complains of every object that it is asked to destroy.
    if (std::uncaught_exceptions() > 0) m_Muted.emplace();
}

void HeadsetDisplay::Attach(Scene& scene) {
    m_State = XrState::Of(scene);
    for (int eye = 0; eye < Headset::Eyes; ++eye) {
        const MutedStderr muted;
        const Extent size = m_Headset.EyeSize(eye, m_State->EyeTextureScale);
        // The view points into the swapchain kept in `m_Swapchains`, so replacing that one must
        // also renew the pointer.
        m_Views[eye].Target = &m_Swapchains[eye].emplace(m_Session, size).Target();
    }
    m_State->EyeTextureSize = m_Views[0].Target->Size();
    m_State->DeviceName = m_Headset.Name();
    if (m_Headset.HasRefreshRateExtension()) {
        // The scene's state keeps this closure and the closure keeps `this`, so it may not be
        // called once the display is gone.
        m_State->AddFacility<bool(float)>(XrState::DisplayUtilities, XrState::RequestRefreshRate,
                                          [this](float hz) { return RequestRefreshRate(hz); });
    }

    m_ArSession = scene.Find<ArSession>();
    if (m_ArSession) {
        // Any mode but opaque counts, so a see-through headset that offers only additive blending
        // is also `Running`.
        const bool showsRoom = ChooseBlendMode(true) != XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
        m_ArSession->State = showsRoom ? ArSessionState::Running : ArSessionState::Unsupported;
    }
    for (const int id : Controllers::PointerIds) scene.Root().AddChild("beam").Add<PointerBeam>(id);
}

std::optional<Frame> HeadsetDisplay::BeginFrame() {
    m_Session.Poll();
    m_State->DisplayActive = m_Session.IsRunning();
    const bool starting = std::exchange(m_Starting, false);
    if (!m_Session.IsRunning()) {
        if (starting) Console::Info("[Zephrune] waiting for the headset; put it on, or use --flat");
        // Makes the first frame after a pause take the predicted period as its step, not the
        // length of the pause.
        m_DisplayTime = 0;
        std::this_thread::sleep_for(IdleWait);
        return std::nullopt;
    }

    auto next = Blank<XrFrameState>(XR_TYPE_FRAME_STATE);
    XR_CHECK(xrWaitFrame, m_Session, nullptr, &next);
    XR_CHECK(xrBeginFrame, m_Session, nullptr);
    const XrTime last = std::exchange(m_DisplayTime, next.predictedDisplayTime);
    // At 90 Hz two display times lie about 11,111,111 ns apart, which becomes a step of about
    // 0.0111 s.
    const XrDuration delta = last > 0 ? m_DisplayTime - last : next.predictedDisplayPeriod;

    // Every frame, as a recentre can change the local space's height.
    m_Session.FindFloor(m_DisplayTime);
    m_Pointers = m_Controllers.Sample(m_DisplayTime);
    // A frame that is not to be drawn still steps the scene: it gets input but no views.
    m_Drawing = next.shouldRender && LocateEyes();
    return Frame{{double(delta) * SecondsPerTick, m_Session.LocateHead(m_DisplayTime), m_Pointers},
                 {m_Views.data(), m_Drawing ? m_Views.size() : 0}};
}

bool HeadsetDisplay::LocateEyes() {
    const XrViewLocateInfo info{XR_TYPE_VIEW_LOCATE_INFO, nullptr, Headset::Stereo, m_DisplayTime,
                                m_Session.Local()};
    auto state = Blank<XrViewState>(XR_TYPE_VIEW_STATE);
    std::uint32_t count = 0;
    m_Eyes.fill(Blank<XrView>(XR_TYPE_VIEW));
    XR_CHECK(xrLocateViews, m_Session, &info, &state, m_Eyes.size(), &count, m_Eyes.data());

    constexpr XrViewStateFlags Valid =
        XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT;
    // Both the position and the orientation must be valid, or there is nowhere to draw from.
    if ((state.viewStateFlags & Valid) != Valid) return false;
    for (int eye = 0; eye < Headset::Eyes; ++eye) {
        m_Views[eye].Eye = m_Session.InScene(m_Eyes[eye].pose);
        m_Views[eye].Field = ToScene(m_Eyes[eye].fov);
    }
    return true;
}

void HeadsetDisplay::EndFrame() {
    auto frame = Blank<XrFrameEndInfo>(XR_TYPE_FRAME_END_INFO);
    frame.displayTime = m_DisplayTime;
    // Asked after the scene has stepped, so a camera that changes how it clears changes the mode
    // in the same frame.
    frame.environmentBlendMode = ChooseBlendMode(WantsRoom());

    std::array<XrCompositionLayerProjectionView, Headset::Eyes> views{};
    auto layer = Blank<XrCompositionLayerProjection>(XR_TYPE_COMPOSITION_LAYER_PROJECTION);
    const auto* layers = reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer);
    if (m_Drawing) {
        const bool blended = frame.environmentBlendMode == XR_ENVIRONMENT_BLEND_MODE_ALPHA_BLEND;
        for (int eye = 0; eye < Headset::Eyes; ++eye) {
            // The compositor gets the pose and field as the runtime gave them, in local space, not
            // the scene's version in `m_Views`.
            views[eye] = {XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW, nullptr, m_Eyes[eye].pose,
                          m_Eyes[eye].fov, m_Swapchains[eye]->Submit(blended)};
        }
        // Alpha is premultiplied unless a further flag says otherwise.
        if (blended) layer.layerFlags = XR_COMPOSITION_LAYER_BLEND_TEXTURE_SOURCE_ALPHA_BIT;
        layer.space = m_Session.Local();
        layer.viewCount = views.size();
        layer.views = views.data();
        frame.layerCount = 1;
        frame.layers = &layers;
    }
    XR_CHECK(xrEndFrame, m_Session, &frame);
}

bool HeadsetDisplay::WantsRoom() const {
    const Handle<Camera> camera = m_State->GetScene().MainCamera;
    return m_ArSession && camera && camera->ClearsTransparent();
}

XrEnvironmentBlendMode HeadsetDisplay::ChooseBlendMode(bool showRoom) const {
    const auto& offered = m_Headset.BlendModes();
    const auto wanted =
        showRoom ? XR_ENVIRONMENT_BLEND_MODE_ALPHA_BLEND : XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
    // With only additive on offer, either wish gives additive; `at` throws if the list is empty.
    return std::ranges::count(offered, wanted) > 0 ? wanted : offered.at(0);
}

bool HeadsetDisplay::RequestRefreshRate(float hz) const {
    // A missing function or a refused rate is logged and gives false, so that the frames go on.
    try {
        const auto request =
            m_Headset.Find<PFN_xrRequestDisplayRefreshRateFB>("xrRequestDisplayRefreshRateFB");
        Check(request(m_Session, hz), fmt::format("{} Hz", hz));
        return true;
    } catch (const std::runtime_error& refusal) {
        Console::Info(fmt::format("[Zephrune] {}", refusal.what()));
        return false;
    }
}

}  // namespace zeph
