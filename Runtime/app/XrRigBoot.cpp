/*
 * Sets the eye texture scale and refresh rate for a scene, then logs what passthrough depends on.
 * OnStartup asks for 90 Hz and starts a routine that looks at XrState once a frame. When a display
 * becomes active the routine logs the device, camera, AR session and render pipeline; otherwise it
 * gives up and logs the camera alone.
 */
#include "Runtime/app/XrRigBoot.h"

#include "Engine/core/Console.h"
#include "Engine/text/NumberFormat.h"
#include "Engine/xr/ArSession.h"
#include "Engine/xr/XrState.h"

namespace zeph {
namespace {

/// False also when there is no such facility, when it has another signature, and when it fails.
bool InvokeStaticBool(const XrState& xr, std::string_view qualifiedType, std::string_view method,
                      float arg) {
    // The refresh rate is optional, so nothing thrown by the lookup or the call may stop the
    // start-up.
    try {
        const auto* facility = xr.FindFacility<bool(float)>(qualifiedType, method);
        return facility && (*facility)(arg);
    } catch (...) {
        return false;
    }
}

void TryRequest90Hz(const XrState& xr) {
    // The second facility is tried only when the first returns false.
    const bool requested =
        InvokeStaticBool(xr, XrState::DisplayUtilities, XrState::RequestRefreshRate, 90) ||
        InvokeStaticBool(xr, "LegacyPerformance, OpenXR", "SetDisplayRefreshRate", 90);
    Console::Info(requested
                      ? "[Zephrune] display refresh rate 90 Hz requested"
                      : "[Zephrune] no refresh-rate API found — staying at the system default "
                        "(72 Hz floor per contract)");
}

void LogCameraState(const Scene& scene) {
    if (!scene.MainCamera) {
        return Console::Warning("[Zephrune] passthrough check: no main camera found");
    }

    const Camera& camera = *scene.MainCamera;
    const Colour c = camera.Background;
    const bool solid = camera.Clear == ClearMode::SolidColour;
    // The verdict comes from ClearsTransparent, not from the values printed beside it. Any mode
    // other than SolidColour is printed as DepthOnly.
    Console::Info(fmt::format("[Zephrune] camera clear: {} rgba({},{},{},{}) near {} far {} -> {}",
                              solid ? "SolidColour" : "DepthOnly", Fixed{c.R, 2}, Fixed{c.G, 2},
                              Fixed{c.B, 2}, Fixed{c.A, 2}, camera.Near, camera.Far,
                              camera.ClearsTransparent()
                                  ? "OK (clears transparent)"
                                  : "SUSPECT — passthrough will be occluded"));
}

void LogPassthroughState(const Scene& scene) {
    const Handle<ArSession> session = scene.Find<ArSession>();
    // Without a session the state is given as Idle, which avoids reading through an empty handle.
    Console::Info(fmt::format("[Zephrune] AR session: {}, state {}",
                              session ? "present" : "MISSING (passthrough will not start)",
                              NameOf(session ? session->State : ArSessionState::Idle)));
}

void LogMsaaState(const Scene& scene) {
    const auto& pipeline = scene.Pipeline;
    // A scene without a pipeline also ends in the warning, since the name is read only after the
    // null test.
    if (pipeline && pipeline->Name == RenderPipeline::Standard) {
        Console::Info(fmt::format("[Zephrune] {} MSAA sample count: {}", pipeline->Name,
                                  pipeline->MsaaSamples));
    } else {
        Console::Warning(fmt::format(
            "[Zephrune] the current render pipeline is not the {}; check the project's settings",
            RenderPipeline::Standard));
    }
}

}  // namespace

void XrRigBoot::OnCreate() {
    // HeadsetDisplay::Attach makes the eye textures once, at the scale it finds, so EyeScale must
    // be in the state before that.
    XrState::Of(GetScene()).EyeTextureScale = EyeScale;
}

void XrRigBoot::OnStartup() {
    XrState& xr = XrState::Of(GetScene());
    xr.EyeTextureScale = EyeScale;
    TryRequest90Hz(xr);
    StartRoutine(CoReportWhenReady());
}

Routine XrRigBoot::CoReportWhenReady() {
    // One check a frame: at 90 frames a second, 240 checks last about 2.7 seconds.
    constexpr int Checks = 240;
    Scene& scene = GetScene();
    for (int i = 0; i < Checks; ++i) {
        if (const XrState& xr = XrState::Of(scene); xr.DisplayActive) {
            Console::Info(fmt::format("[Zephrune] XR active: {}, eye {}x{}, renderScale {}",
                                      xr.DeviceName, xr.EyeTextureSize.x, xr.EyeTextureSize.y,
                                      Fixed{xr.EyeTextureScale, 2}));
            LogCameraState(scene);
            LogPassthroughState(scene);
            LogMsaaState(scene);
            co_return;
        }
        co_await NextFrame{};
    }
    Console::Warning("[Zephrune] No XR display after 240 frames — running flat (editor/dev).");
    LogCameraState(scene);
}

}  // namespace zeph
