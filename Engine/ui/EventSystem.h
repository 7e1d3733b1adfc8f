#pragma once

#include "Engine/scene/Scene.h"
#include "Engine/ui/Canvas.h"

namespace zeph {

/// Brings the scene's pointers to its canvases. Without an active one, rays pass through them.
class EventSystem final : public RayCaster {
public:
    std::optional<RayHit> Raycast(const Ray& worldRay) const override {
        std::optional<RayHit> nearest;
        GetScene().ForEach<Canvas>(
            [&](const Canvas& canvas) { RayHit::KeepNearest(nearest, canvas.Raycast(worldRay)); });
        return nearest;
    }
};

}  // namespace zeph
