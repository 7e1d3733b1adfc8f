#pragma once

#include "Engine/core/Maths.h"
#include "Engine/scene/Component.h"

#include <optional>

namespace zeph {

/// The state of a mouse or a controller at one moment.
struct PointerSample {
    int Id = 0;
    /// In world space, with a direction of unit length. Without it the pointer is lost: it lets go
    /// of what it held, and has to be seen released before it can press again.
    std::optional<Ray> Aim = {};
    bool Pressed = false;
};

struct RayHit {
    Handle<Node> Target;
    float Distance = 0;

    /// Replaces `nearest` with `hit` if that one is nearer.
    static void KeepNearest(std::optional<RayHit>& nearest, const std::optional<RayHit>& hit) {
        if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
    }
};

/// Something that stops pointers' rays.
class RayCaster : public Component {
public:
    virtual std::optional<RayHit> Raycast(const Ray& worldRay) const = 0;
};

/// Hears of the pointers that hit its node, or a node below it that has no listener of its own.
/// Each enter is followed by one exit, and each press by one release.
class PointerListener : public Component {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerPress() {}
    /// `over` says whether the pointer was still on this listener.
    virtual void OnPointerRelease(bool /*over*/) {}
};

}  // namespace zeph
