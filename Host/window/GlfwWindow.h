#pragma once

#include "Engine/core/Maths.h"
#include "Engine/core/Owned.h"

struct GLFWwindow;

namespace zeph {

/// A window with an OpenGL context, which is current while it lives. There is one at a time.
class GlfwWindow {
public:
    /// Versions of OpenGL are counted as libepoxy does: this is 3.3.
    static constexpr int BaseVersion = 33;

    /// The context has at least the base version, and at least `wanted` if the driver has that.
    GlfwWindow(Extent size, bool visible, int wanted = BaseVersion);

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
