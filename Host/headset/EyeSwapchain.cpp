/*
 * Holds one eye's drawing target and the runtime's images that it ends up in. The scene is drawn
 * into the target; `Submit` then acquires an image, waits for it, resolves the target into it and
 * releases it. That order matters, as the image is shared with the compositor.
 */
#include "Host/headset/EyeSwapchain.h"

#include "Host/headset/OpenGlBinding.h"

#include <algorithm>
#include <stdexcept>

namespace zeph {
namespace {

XrSwapchain CreateSwapchain(XrSession session, Extent size) {
    auto info = Blank<XrSwapchainCreateInfo>(XR_TYPE_SWAPCHAIN_CREATE_INFO);
    info.usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT |
                      XR_SWAPCHAIN_USAGE_TRANSFER_DST_BIT | XR_SWAPCHAIN_USAGE_SAMPLED_BIT;
    info.format = EyeSwapchain::Format;
    info.width = size.x;
    info.height = size.y;
    info.sampleCount = info.faceCount = info.arraySize = info.mipCount = 1;
    XrSwapchain swapchain = XR_NULL_HANDLE;
    XR_CHECK(xrCreateSwapchain, session, &info, &swapchain);
    return swapchain;
}

}  // namespace

void EyeSwapchain::RequireFormat(XrSession session) {
    const auto offered = Enumerate(std::int64_t{}, [session](auto... list) {
        XR_CHECK(xrEnumerateSwapchainFormats, session, list...);
    });
    if (std::ranges::count(offered, Format) == 0) {
        throw std::runtime_error("the OpenXR runtime takes no sRGB textures");
    }
}

// The images are asked of the swapchain, so it must be initialised first.
EyeSwapchain::EyeSwapchain(XrSession session, Extent size)
    : m_Swapchain(CreateSwapchain(session, size)),
      m_Images(OpenGlImagesOf(m_Swapchain.get())),
      m_Target(size, Format) {}

XrSwapchainSubImage EyeSwapchain::Submit(bool blended) {
    std::uint32_t index = 0;
    XR_CHECK(xrAcquireSwapchainImage, m_Swapchain.get(), nullptr, &index);
    auto wait = Blank<XrSwapchainImageWaitInfo>(XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO);
    wait.timeout = XR_INFINITE_DURATION;
    // Acquiring only picks an image; the compositor may still be reading it until this wait
    // returns.
    XR_CHECK(xrWaitSwapchainImage, m_Swapchain.get(), &wait);
    if (blended) {
        m_Premultiplier.Resolve(m_Target, m_Images.at(index));
    } else {
        m_Target.ResolveInto(m_Images.at(index));
    }
    // The layer shows the image released last, so this must come before the frame ends.
    XR_CHECK(xrReleaseSwapchainImage, m_Swapchain.get(), nullptr);
    return {m_Swapchain.get(), {{0, 0}, {m_Target.Size().x, m_Target.Size().y}}, 0};
}

}  // namespace zeph
