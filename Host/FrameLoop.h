#pragma once

#include "Engine/render/Renderer.h"
#include "Host/Display.h"

namespace zeph {

/// From now on Ctrl-C and SIGTERM end `RunFrames`. Only a second one ends the process.
void StopOnSignals();

/// Runs until the display closes, a signal comes or `limit` frames are done.
void RunFrames(Display& display, Scene& scene, Renderer& renderer,
               std::optional<std::int64_t> limit);

}  // namespace zeph
