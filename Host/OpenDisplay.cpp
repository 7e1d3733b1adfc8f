/*
 * Tries the headset unless `flat` is set, and opens a window when that throws a runtime error,
 * whose text becomes the reason shown to the user.
 */
#include "Host/OpenDisplay.h"

#include "Engine/core/Console.h"
#include "Host/headset/HeadsetDisplay.h"
#include "Host/window/WindowDisplay.h"

namespace zeph {

std::unique_ptr<Display> OpenDisplay(Scene& scene, bool flat) {
    std::string whyFlat;
    try {
        if (!flat) {
            auto headset = std::make_unique<HeadsetDisplay>();
            // Attaching can fail too, so it stays inside the `try`; the headset is then destroyed
            // before a window opens.
            headset->Attach(scene);
            return headset;
        }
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

}  // namespace zeph
