#include "Engine/core/Console.h"
#include "Host/FrameLoop.h"
#include "Host/GalleryScene.h"
#include "Host/OpenDisplay.h"
#include "Host/Options.h"
#include "Host/offscreen/OffscreenDisplay.h"
#include "Host/offscreen/Png.h"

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

void Run(const Options& options) {
    if (options.Snapshot) return TakeSnapshot(*options.Snapshot, options.Frames.value_or(450));

    // The display holds the OpenGL context, and the scene may call it, so it is the last to go.
    std::unique_ptr<Display> display;
    GalleryScene scene;
    display = OpenDisplay(scene, options.Flat);
    Renderer renderer;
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
