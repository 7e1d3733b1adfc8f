#pragma once

#include "Engine/core/Owned.h"

namespace zeph {

/// An OpenGL 3.3 context that needs no window and no display. It is current while it lives.
class EglContext {
public:
    EglContext();

private:
    static void Close(void* display);

    /// Closing the EGL display destroys the context with it.
    Owned<void, Close> m_Display;
};

}  // namespace zeph
