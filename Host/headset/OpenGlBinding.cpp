/*
 * Ties an OpenXR session to the GLX context that is current on the calling thread.
 * CreateOpenGlSession compares the context's version with LeastOpenGl, gathers its X11 handles in
 * CurrentBinding and chains them to the request for a session. OpenGlImagesOf gives the texture
 * names behind a swapchain.
 */
#include "Host/headset/OpenGlBinding.h"

#include <epoxy/glx.h>

#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

#include <stdexcept>

namespace zeph {
namespace {

XrGraphicsBindingOpenGLXlibKHR CurrentBinding() {
    auto binding = Blank<XrGraphicsBindingOpenGLXlibKHR>(XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR);
    binding.xDisplay = glXGetCurrentDisplay();
    binding.glxDrawable = glXGetCurrentDrawable();
    binding.glxContext = glXGetCurrentContext();
    // Null when no context is current, or when it was made through EGL, as on Wayland.
    if (!binding.glxContext) throw std::runtime_error("a headset needs OpenGL through X11");

    // Pairs of attribute and value, ended by None. The first query puts the context's own
    // configuration number in the gap, so the search below matches that configuration and no
    // other.
    std::array<int, 3> wanted{GLX_FBCONFIG_ID, 0, None};
    int screen = 0;
    glXQueryContext(binding.xDisplay, binding.glxContext, GLX_FBCONFIG_ID, &wanted[1]);
    glXQueryContext(binding.xDisplay, binding.glxContext, GLX_SCREEN, &screen);
    int count = 0;
    const Owned<GLXFBConfig, XFree> config(
        glXChooseFBConfig(binding.xDisplay, screen, wanted.data(), &count));
    if (!config) throw std::runtime_error("the OpenGL context has no X11 configuration");

    int visual = 0;
    glXGetFBConfigAttrib(binding.xDisplay, *config, GLX_VISUAL_ID, &visual);
    // Copied out of the array, since XFree releases the array on return but not the configuration
    // itself.
    binding.glxFBConfig = *config;
    binding.visualid = visual;
    return binding;
}

}  // namespace

int LeastOpenGl(const Headset& headset) {
    const auto getRequirements =
        headset.Find<PFN_xrGetOpenGLGraphicsRequirementsKHR>("xrGetOpenGLGraphicsRequirementsKHR");
    auto needs = Blank<XrGraphicsRequirementsOpenGLKHR>(XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR);
    Check(getRequirements(headset.Instance(), headset.System(), &needs), "its OpenGL requirements");
    const XrVersion least = needs.minApiVersionSupported;
    return XR_VERSION_MAJOR(least) * 10 + XR_VERSION_MINOR(least);
}

XrSession CreateOpenGlSession(const Headset& headset) {
    // Both sides count 4.3 as 43. OpenXR also demands that the requirements be queried before
    // xrCreateSession, which LeastOpenGl does here.
    if (epoxy_gl_version() < LeastOpenGl(headset)) {
        throw std::runtime_error("the OpenXR runtime needs a newer OpenGL");
    }

    const auto binding = CurrentBinding();
    auto info = Blank<XrSessionCreateInfo>(XR_TYPE_SESSION_CREATE_INFO);
    // Only a pointer is stored, so the binding must live until xrCreateSession returns.
    info.next = &binding;
    info.systemId = headset.System();
    XrSession session = XR_NULL_HANDLE;
    XR_CHECK(xrCreateSession, headset.Instance(), &info, &session);
    return session;
}

std::vector<unsigned> OpenGlImagesOf(XrSwapchain swapchain) {
    const auto images =
        Enumerate(Blank<XrSwapchainImageOpenGLKHR>(XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR),
                  [swapchain](std::uint32_t capacity, std::uint32_t* count,
                              XrSwapchainImageOpenGLKHR* items) {
                      XR_CHECK(xrEnumerateSwapchainImages, swapchain, capacity, count,
                               reinterpret_cast<XrSwapchainImageBaseHeader*>(items));
                  });
    std::vector<unsigned> names;
    names.reserve(images.size());
    for (const auto& image : images) names.push_back(image.image);
    return names;
}

}  // namespace zeph
