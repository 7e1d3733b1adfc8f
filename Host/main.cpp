#include "Engine/core/Console.h"
#include "Host/FrameLoop.h"
#include "Host/GalleryScene.h"
#include "Host/Options.h"
#include "Host/headset/HeadsetDisplay.h"
#include "Host/offscreen/OffscreenDisplay.h"
#include "Host/offscreen/Png.h"
#include "Host/window/WindowDisplay.h"

#include <fmt/format.h>

#include <clocale>

namespace zeph {
namespace {

void TakeSnapshot(const std::string& path, std::int64_t frames) {
    OffscreenDisplay display({1920, 1080});
    Renderer renderer;
    GalleryScene scene;
    RunFrames(display, scene, renderer, frames);
    WritePng(path, display.Capture(scene, renderer));
}

/// The headset if there is one and it is wanted, else the window.
std::unique_ptr<Display> OpenDisplay(bool flat) {
    std::string whyFlat;
    try {
        if (!flat) return std::make_unique<HeadsetDisplay>();
    } catch (const std::runtime_error& failure) {
        whyFlat = failure.what();
    }

    auto window = std::make_unique<WindowDisplay>();
    if (!flat) Console::Info("[Zephrune] running in a window, as " + whyFlat);
    Console::Info(
        "[Zephrune] left click selects, right-drag looks, WASD or the arrows walk, Q and E go down "
        "and up, the wheel moves along the pointer, Esc quits");
    return window;
}

void Run(const Options& options) {
    if (options.Snapshot) return TakeSnapshot(*options.Snapshot, options.Frames.value_or(450));

    // The display holds the OpenGL context, so it is the first to come and the last to go.
    const std::unique_ptr<Display> display = OpenDisplay(options.Flat);
    Renderer renderer;
    GalleryScene scene;
    RunFrames(*display, scene, renderer, options.Frames);
}

}  // namespace
}  // namespace zeph

int main(int argc, char** argv) {
    using namespace zeph;
    // With a locale that is not installed, this fails and numbers keep their point.
    std::setlocale(LC_NUMERIC, "");
    StopOnSignals();
    try {
        const Options options = Options::Parse({argv + std::min(argc, 1), argv + argc});
        if (options.Help) {
            Console::Info(fmt::format("{}\n{}", Options::Usage, Options::Details));
        } else {
            Run(options);
        }
        return 0;
    } catch (const UsageError& error) {
        Console::Error(fmt::format("zephrune: {}\n{}", error.what(), Options::Usage));
        return 2;
    } catch (const std::exception& failure) {
        Console::Error(fmt::format("zephrune: {}", failure.what()));
        return 1;
    }
}
