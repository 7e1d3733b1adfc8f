/*
 * Compares each sample with the stored state of its pointer and calls listeners on the
 * differences. Hover is settled first, then press or release, so a listener is entered before it
 * is pressed. A lost pointer hits nothing, which ends both its hover and its hold.
 */
#include "Engine/scene/PointerRouter.h"

#include "Engine/scene/Scene.h"

namespace zeph {
namespace {

std::optional<RayHit> NearestHit(const Scene& scene, const Ray& ray) {
    std::optional<RayHit> nearest;
    scene.ForEach<RayCaster>(
        [&](const RayCaster& caster) { RayHit::KeepNearest(nearest, caster.Raycast(ray)); });
    return nearest;
}

}  // namespace

void PointerRouter::Route(const Scene& scene, const PointerSample& sample) {
    State& pointer = m_States[sample.Id];
    pointer.Aim = sample.Aim;
    pointer.Hit = sample.Aim ? NearestHit(scene, *sample.Aim) : std::nullopt;

    Handle<PointerListener> target;
    if (pointer.Hit) target = pointer.Hit->Target->GetUpward<PointerListener>();
    if (target != pointer.Hovered) {
        // The new target is stored before the old one is told, so the state is already current
        // inside the callback.
        if (const auto left = std::exchange(pointer.Hovered, target)) left->OnPointerExit();
        if (target) target->OnPointerEnter();
    }

    // A lost pointer counts as pressed on nothing, so finding it again never makes a press.
    const bool wasPressed = std::exchange(pointer.Pressed, sample.Pressed || !sample.Aim);
    if (!sample.Pressed || !sample.Aim) {
        if (const auto held = std::exchange(pointer.Held, {})) {
            // Pressed on A and dragged to B, the pointer still holds A, which gets `false` on
            // release.
            held->OnPointerRelease(held == target);
        }
    } else if (!wasPressed && target) {
        // Reached only on a fresh press, so dragging a pressed pointer onto a listener does not
        // press it.
        pointer.Held = target;
        target->OnPointerPress();
    }
}

PointerRouter::State PointerRouter::StateOf(int id) const {
    const auto found = m_States.find(id);
    return found != m_States.end() ? found->second : State{};
}

}  // namespace zeph
