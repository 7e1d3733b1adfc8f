/*
 * Checks what the XR start-up component logs and which refresh-rate facility it calls, in a scene
 * holding little more than a camera and that component. A test sets the XR state, camera or
 * pipeline first, then starts or steps the scene and compares the captured lines. The display is
 * active at once, appears in a later frame, or comes too late.
 */
#include "Runtime/app/XrRigBoot.h"

#include "Engine/xr/ArSession.h"
#include "Engine/xr/XrState.h"
#include "support/Inspect.h"

namespace zeph {
namespace {

constexpr std::string_view Requested = "[Zephrune] display refresh rate 90 Hz requested";
constexpr std::string_view NotFound =
    "[Zephrune] no refresh-rate API found — staying at the system default (72 Hz floor per "
    "contract)";

// The order of the members matters: Log exists before World and outlasts it, and Xr refers to
// state looked up in World.
struct Rig {
    ConsoleLog Log;
    Scene World;
    XrState& Xr = XrState::Of(World);

    Rig() {
        World.MainCamera = World.Root().Add<Camera>();
        World.Root().Add<XrRigBoot>();
    }
};

TEST(XrRigBoot, ReportsInTheFrameThatTheDisplayBecomesActive) {
    Rig rig;
    EXPECT_EQ(rig.Xr.EyeTextureScale, 1.35f) << "from its creation on";
    rig.World.Pipeline = {std::string(RenderPipeline::Standard), 4};
    rig.World.Root().Add<ArSession>().State = ArSessionState::Running;
    // Nine frames pass without a display, so the report has to come from the tenth, not from the
    // start.
    StepFrames(rig.World, 9);
    rig.Xr.DisplayActive = true;
    rig.Xr.DeviceName = "Visor";
    rig.Xr.EyeTextureSize = {100, 200};
    StepFrames(rig.World, 1);
    EXPECT_THAT(rig.Log.Infos,
                ElementsAre(NotFound, "[Zephrune] XR active: Visor, eye 100x200, renderScale 1.35",
                            "[Zephrune] camera clear: SolidColour rgba(0.00,0.00,0.00,0.00) near "
                            "0.05 far 100 -> OK (clears transparent)",
                            "[Zephrune] AR session: present, state Running",
                            "[Zephrune] Forward pipeline MSAA sample count: 4"));
    // Runs well past frame 240, which shows both that the report is not repeated and that the
    // waiting has ended.
    StepFrames(rig.World, 300);
    EXPECT_THAT(rig.Log.Infos, SizeIs(5));
    EXPECT_THAT(rig.Log.Warnings, IsEmpty());
}

TEST(XrRigBoot, GivesUpInFrame240) {
    Rig rig;
    StepFrames(rig.World, 239);
    EXPECT_THAT(rig.Log.Warnings, IsEmpty());
    // Set before the 240th frame, yet the warning still comes: in that frame the limit wins over a
    // display that has just appeared.
    rig.Xr.DisplayActive = true;
    StepFrames(rig.World, 1);
    EXPECT_THAT(
        rig.Log.Warnings,
        ElementsAre("[Zephrune] No XR display after 240 frames — running flat (editor/dev)."));
    EXPECT_THAT(rig.Log.Infos, ElementsAre(NotFound, HasSubstr("camera clear")));
}

TEST(XrRigBoot, ReportsWhatIsMissingDuringItsStartUp) {
    Rig rig;
    // Active before the start, so the report is complete without a single stepped frame.
    rig.Xr.DisplayActive = true;
    rig.World.MainCamera = {};
    rig.World.Start();
    EXPECT_THAT(rig.Log.Infos.back(), HasSubstr("MISSING (passthrough will not start)"));
    EXPECT_THAT(rig.Log.Warnings, ElementsAre(StartsWith("[Zephrune] passthrough check:"),
                                              HasSubstr("render pipeline is not")));
}

TEST(XrRigBoot, SuspectsACameraThatHidesTheRoom) {
    // Either fault suffices alone: a solid colour with an alpha of only 0.01, or a mode other than
    // solid colour although its alpha is 0.
    for (const auto& [mode, alpha] :
         {std::pair(ClearMode::SolidColour, 0.01f), {ClearMode::DepthOnly, 0.0f}}) {
        Rig rig;
        rig.Xr.DisplayActive = true;
        rig.World.MainCamera->Clear = mode;
        rig.World.MainCamera->Background.A = alpha;
        rig.World.Start();
        EXPECT_THAT(rig.Log.Infos, Contains(EndsWith("-> SUSPECT — passthrough will be occluded")));
    }
}

TEST(XrRigBoot, TriesTheSecondFacilityOnlyWhenTheFirstDoesNotServe) {
    const auto attempt = [](auto first, bool secondAccepts) {
        Rig rig;
        bool secondTried = false;
        // The deduced std::function type carries the lambda's own signature, which is how the
        // cases below register a facility with the wrong parameter or result type.
        rig.Xr.AddFacility(XrState::DisplayUtilities, XrState::RequestRefreshRate,
                           std::function(first));
        rig.Xr.AddFacility<bool(float)>("LegacyPerformance, OpenXR", "SetDisplayRefreshRate",
                                        [&](float hz) {
                                            // Counts as tried only if it was asked for exactly 90.
                                            secondTried = hz == 90;
                                            return secondAccepts;
                                        });
        rig.World.Start();
        EXPECT_THAT(rig.Log.Errors, IsEmpty());
        return std::pair(rig.Log.Infos.at(0), secondTried);
    };
    using testing::Pair;
    EXPECT_THAT(attempt([](float hz) { return hz == 90; }, false), Pair(Requested, false));
    EXPECT_THAT(attempt([](float) { return false; }, true), Pair(Requested, true));
    // These callables would accept, but bool(int) and int(float) are not the expected bool(float),
    // so they are passed over like a refusal. A throwing facility is too, and logs no error.
    EXPECT_THAT(attempt([](int) { return true; }, false), Pair(NotFound, true));
    EXPECT_THAT(attempt([](float) { return 1; }, false), Pair(NotFound, true));
    EXPECT_THAT(attempt([](float) -> bool { throw std::runtime_error("no"); }, false),
                Pair(NotFound, true));
}

}  // namespace
}  // namespace zeph
