/*
 * Makes an OpenGL 3.3 core context through EGL, with no surface, so drawing has to go to
 * framebuffer objects. The steps that can fail go through Require, which throws one message for
 * them all.
 */
#include "Host/offscreen/EglContext.h"

#include "Host/MutedStderr.h"

#include <epoxy/egl.h>

#include <array>
#include <stdexcept>

namespace zeph {
namespace {

void Require(bool success) {
    if (success) return;
    throw std::runtime_error(
        "OpenGL 3.3 is not available offscreen; install the packages libegl1, libegl-mesa0 and "
        "libgl1-mesa-dri");
}

EGLDisplay FindDisplay() {
    // A client extension, so it is asked of no display. With it Mesa needs no X11 or Wayland
    // server.
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

EglContext::EglContext() {
    const MutedStderr muted;
    Require(epoxy_has_egl());
    m_Display.reset(FindDisplay());
    EGLDisplay display = m_Display.get();
    // Without eglBindAPI, EGL would take the request below as one for OpenGL ES.
    Require(display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API));

    constexpr std::array<EGLint, 7> Attributes{EGL_CONTEXT_MAJOR_VERSION,
                                               3,
                                               EGL_CONTEXT_MINOR_VERSION,
                                               3,
                                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                               EGL_NONE};
    EGLContext context =
        eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
    Require(context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context));
}

void EglContext::Close(void* display) {
    // A context that is still current would outlive eglTerminate, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
    eglReleaseThread();
}

}  // namespace zeph
