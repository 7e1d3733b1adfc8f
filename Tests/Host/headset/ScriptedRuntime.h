#pragma once

#include "Host/headset/OpenXr.h"

#include <deque>
#include <string>

namespace zeph {

/// Stands in for the OpenXR loader in the tests' own process, to play what a simulated headset
/// cannot: passthrough, being taken off, lost tracking. Like a real runtime, it refuses calls that
/// come out of order.
struct ScriptedRuntime {
    // What it offers.
    std::vector<XrEnvironmentBlendMode> BlendModes{XR_ENVIRONMENT_BLEND_MODE_OPAQUE};
    std::vector<XrReferenceSpaceType> Spaces{XR_REFERENCE_SPACE_TYPE_LOCAL,
                                             XR_REFERENCE_SPACE_TYPE_STAGE};
    bool HasHeadset = true;

    // What happens next.
    std::deque<XrSessionState> States{XR_SESSION_STATE_READY, XR_SESSION_STATE_FOCUSED};
    XrTime Now = 1'000'000'000;
    bool ShouldRender = true;
    bool HandsTracked = true;
    bool Trigger = false;
    /// In the runtime's own frame. Both hands are in one place.
    XrPosef Head{{0, 0, 0, 1}, {0, 1.6f, 0}};
    XrPosef Hand = XrOrigin;

    // What it has seen.
    struct Submission {
        XrEnvironmentBlendMode BlendMode;
        /// One for each layer.
        std::vector<XrCompositionLayerFlags> LayerFlags;
    };
    std::vector<Submission> Frames;
    XrReferenceSpaceCreateInfo Floor{};
    std::vector<unsigned> Textures;
    bool Running = false;
    bool InFrame = false;

    static ScriptedRuntime& Get();
};

}  // namespace zeph
