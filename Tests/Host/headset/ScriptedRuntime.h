#pragma once

#include "Host/headset/OpenXr.h"

#include <array>
#include <deque>
#include <string>

namespace zeph {

/// Stands in for the OpenXR loader in the tests' own process, to play what a simulated headset
/// cannot: passthrough, being taken off, lost tracking. It is as unkind as OpenXR allows: it
/// refuses calls that come out of order, and fills a pose that is not valid with nonsense.
struct ScriptedRuntime {
    static constexpr XrSpaceLocationFlags Valid =
        XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
    /// The position is the last one known, or a guess.
    static constexpr XrSpaceLocationFlags Inferred =
        Valid | XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT;
    static constexpr XrSpaceLocationFlags Tracked =
        Inferred | XR_SPACE_LOCATION_POSITION_TRACKED_BIT;

    // What it offers.
    std::vector<XrEnvironmentBlendMode> BlendModes{XR_ENVIRONMENT_BLEND_MODE_OPAQUE};
    std::vector<XrReferenceSpaceType> Spaces{
        XR_REFERENCE_SPACE_TYPE_VIEW, XR_REFERENCE_SPACE_TYPE_LOCAL, XR_REFERENCE_SPACE_TYPE_STAGE};
    /// It takes the context to have the very version that was asked for, as some drivers make it.
    XrVersion LeastOpenGl = XR_MAKE_VERSION(3, 0, 0);
    bool HasHeadset = true;
    std::size_t MostSwapchains = 2;

    // What happens next.
    std::deque<XrSessionState> States{XR_SESSION_STATE_IDLE, XR_SESSION_STATE_READY,
                                      XR_SESSION_STATE_SYNCHRONIZED, XR_SESSION_STATE_VISIBLE,
                                      XR_SESSION_STATE_FOCUSED};
    XrTime Now = 1'000'000'000;
    bool ShouldRender = true;
    bool HasControllers = true;
    bool Trigger = false;
    XrSpaceLocationFlags HandFlags = Tracked;
    XrSpaceLocationFlags StageFlags = Tracked;
    /// In the room, which is the stage space with the scene's axes. Both hands are in one place.
    Pose Head{{0, 1.6f, 0}};
    Pose Hand;
    /// A recentre moves it.
    Pose Local{{0, 1.6f, 0}};

    // What it has seen.
    struct Submission {
        XrEnvironmentBlendMode BlendMode;
        /// One for each layer.
        std::vector<XrCompositionLayerFlags> LayerFlags;
        /// Where in the room the layer says that it was seen from.
        Pose LeftEye;
    };
    std::vector<Submission> Frames;
    /// Its images are used in turn.
    struct Swapchain {
        std::array<unsigned, 3> Images{};
        int Acquired = 0, Waited = 0, Released = 0;

        unsigned Shown() const { return Images.at((Released - 1) % Images.size()); }
    };
    std::deque<Swapchain> Swapchains;
    XrSessionState State = XR_SESSION_STATE_UNKNOWN;
    bool Running = false;
    bool InFrame = false;

    static ScriptedRuntime& Get();
};

}  // namespace zeph
