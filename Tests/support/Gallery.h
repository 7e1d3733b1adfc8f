#pragma once

#include "Host/GalleryScene.h"
#include "Runtime/app/ZephPanel.h"
#include "Runtime/data/ZephData.h"
#include "support/Pixels.h"

namespace zeph {

/// The program's own scene, with the user standing at its origin. It starts at its first step.
class GalleryTest : public testing::Test {
protected:
    static constexpr Vec3 Eye{0, 1.6f, 0};

    GalleryTest() { m_Scene.MainCamera->GetNode().LocalPose.Position = Eye; }

    Node& At(std::string_view name) { return Named(m_Scene.Root(), name); }
    const std::string& Text(std::string_view name) { return TextOf(At(name)).GetText(); }

    /// One frame, with the pointer on that point of the world.
    void Point(Vec3 target, bool pressed, double delta = 1.0 / 90) {
        m_Scene.Step({.Delta = delta, .Pointers = {{{0, RayThrough(Eye, target), pressed}}}});
    }

    void Click(Vec3 target) {
        Point(target, true);
        Point(target, false);
    }

    ConsoleLog m_Log;
    GalleryScene m_Scene;
    Handle<ZephApp> m_App = m_Scene.Find<ZephApp>();
};

}  // namespace zeph
