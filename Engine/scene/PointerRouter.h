#pragma once

#include "Engine/scene/Pointer.h"

#include <map>

namespace zeph {

/// Turns pointer samples into the events of whichever listener each ray hits first.
class PointerRouter {
public:
    struct State {
        std::optional<Ray> Aim;
        std::optional<RayHit> Hit;
        bool Pressed = false;
        Handle<PointerListener> Hovered;
        Handle<PointerListener> Held;
    };

    void Route(const Scene& scene, const PointerSample& sample);

    /// A pointer as of its last sample. One that was never seen has no aim.
    State StateOf(int id) const;

private:
    std::map<int, State> m_States;
};

}  // namespace zeph
