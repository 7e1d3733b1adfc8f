#pragma once

#include "Host/headset/Headset.h"

// The corner of OpenXR that needs the window system's headers, kept apart from all the rest.
namespace zeph {

/// The oldest OpenGL that the runtime takes: 43 for 4.3.
int LeastOpenGl(const Headset& headset);

/// A new session that draws with the OpenGL context that is current.
XrSession CreateOpenGlSession(const Headset& headset);

/// The names of a swapchain's textures.
std::vector<unsigned> OpenGlImagesOf(XrSwapchain swapchain);

}  // namespace zeph
