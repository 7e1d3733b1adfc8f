#pragma once

#include "Engine/render/LinearPremultiplier.h"
#include "Host/headset/OpenXr.h"

namespace zeph {

/// What one eye is drawn into, and the runtime's textures that it is resolved into.
class EyeSwapchain {
public:
    /// Pictures are display-encoded. This format tells the runtime so; in any other, it would take
    /// them for linear and wash them out.
    static constexpr GLenum Format = GL_SRGB8_ALPHA8;

    /// Throws when the runtime has no such format.
    static void RequireFormat(XrSession session);

    EyeSwapchain(XrSession session, Extent size);

    RenderTarget& Target() { return m_Target; }

    /// Hands what was drawn to the runtime, and returns how a layer refers to it. `blended` says
    /// whether the compositor will blend it with the room.
    XrSwapchainSubImage Submit(bool blended);

private:
    XrOwned<XrSwapchain, xrDestroySwapchain> m_Swapchain;
    std::vector<GLuint> m_Images;
    RenderTarget m_Target;
    LinearPremultiplier m_Premultiplier;
};

}  // namespace zeph
