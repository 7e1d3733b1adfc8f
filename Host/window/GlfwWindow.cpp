#include "Host/window/GlfwWindow.h"

#include "Host/MutedStderr.h"

#include <GLFW/glfw3.h>

#include <stdexcept>

namespace zeph {

GlfwWindow::Library::Library() {
#ifdef GLFW_PLATFORM_X11
    // Given the choice GLFW takes Wayland, but a headset needs OpenGL through X11.
    glfwInitHint(GLFW_PLATFORM, GLFW_PLATFORM_X11);
#endif
    if (glfwInit()) return;
    throw std::runtime_error(
        "there is no display to open a window on; set DISPLAY, or use --snapshot FILE");
}

GlfwWindow::Library::~Library() {
    glfwTerminate();
}

GlfwWindow::GlfwWindow(Extent size, bool visible, int wanted) {
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // Only finished pictures are copied to the window.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_VISIBLE, visible);

    const auto open = [&](int version) {
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, version / 10);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, version % 10);
        m_Window.reset(glfwCreateWindow(size.x, size.y, "Zephrune", nullptr, nullptr));
    };
    const MutedStderr muted;
    // Some drivers give the very version that is asked for, however new they are.
    if (wanted > BaseVersion) open(wanted);
    if (!m_Window) open(BaseVersion);
    if (!m_Window) {
        throw std::runtime_error(
            "this display has no OpenGL 3.3; install a graphics driver, such as the packages "
            "libglx-mesa0 and libgl1-mesa-dri");
    }
    glfwMakeContextCurrent(m_Window.get());
}

void GlfwWindow::Destroy(GLFWwindow* window) {
    glfwDestroyWindow(window);
}

}  // namespace zeph
