/*
 * Finds a scene's XR state, or adds one to its root.
 */
#include "Engine/xr/XrState.h"

namespace zeph {

XrState& XrState::Of(Scene& scene) {
    const Handle<XrState> state = scene.Find<XrState>();
    return state ? *state : scene.Root().Add<XrState>();
}

}  // namespace zeph
