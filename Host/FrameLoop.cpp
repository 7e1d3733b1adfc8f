#include "Host/FrameLoop.h"

#include <atomic>
#include <csignal>

namespace zeph {
namespace {

std::atomic<bool> s_StopRequested = false;

void OnStopSignal(int number) {
    if (!s_StopRequested.exchange(true)) return;
    // The loop may be stuck in a runtime that hangs, and never see the request.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace

void StopOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, OnStopSignal);
    }
    // A runtime that dies closes its socket. That must come back as an error, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // So must a write, such as the log's, that passes the limit on a file's size.
    std::signal(SIGXFSZ, SIG_IGN);
}

void RunFrames(Display& display, Scene& scene, Renderer& renderer,
               std::optional<std::int64_t> limit) {
    scene.Pipeline = Renderer::Pipeline();

    std::int64_t done = 0;
    while (done != limit && display.IsOpen() && !s_StopRequested) {
        const std::optional<Frame> frame = display.BeginFrame();
        if (!frame) continue;
        scene.Step(frame->Input);
        renderer.Draw(scene, frame->Views);
        display.EndFrame();
        ++done;
    }
}

}  // namespace zeph
