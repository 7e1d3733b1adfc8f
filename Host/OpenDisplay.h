#pragma once

#include "Host/Display.h"

#include <memory>

namespace zeph {

/// The headset if it is wanted and can show the scene, else the window. It must outlive the scene.
std::unique_ptr<Display> OpenDisplay(Scene& scene, bool flat);

}  // namespace zeph
