#pragma once

#include "Engine/core/Maths.h"
#include "Engine/core/Owned.h"

struct GLFWwindow;

namespace zeph {

/// A window with an OpenGL 3.3 context, which is current while it lives. There is one at a time.
class GlfwWindow {
public:
    GlfwWindow(Extent size, bool visible);

    operator GLFWwindow*() const { return m_Window.get(); }

private:
    struct Library {
        Library();
        ~Library();
    };

    static void Destroy(GLFWwindow* window);

    Library m_Library;
    Owned<GLFWwindow, Destroy> m_Window;
};

}  // namespace zeph
