#pragma once

#include "Engine/scene/Scene.h"

namespace zeph {

/// The scene that the program shows: a main camera, the gallery at the origin, its control panel,
/// and the XR start-up. They build the rest at the first step.
class GalleryScene final : public Scene {
public:
    GalleryScene();
};

}  // namespace zeph
