#pragma once

#include "Engine/core/FrameClock.h"
#include "Engine/scene/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/PointerRouter.h"

#include <optional>
#include <typeindex>
#include <unordered_map>

namespace zeph {

/// All that a scene learns of the world in one frame.
struct FrameInput {
    /// Seconds since the frame before.
    double Delta = 0;
    /// Where the main camera goes. Without it, the camera stays.
    std::optional<Pose> Head = {};
    /// In the order they happened. A pointer may appear more than once.
    std::span<const PointerSample> Pointers = {};
};

/// What a renderer tells a scene about itself.
struct RenderPipeline {
    static constexpr std::string_view Standard = "Forward pipeline";

    std::string Name;
    int MsaaSamples = 1;
};

/// Owns the nodes and calls their components. It needs no display.
class Scene {
public:
    Handle<Camera> MainCamera;
    std::optional<RenderPipeline> Pipeline;

    Scene() = default;
    /// Tears the components down, newest first, while all the nodes still stand.
    ~Scene();

    Node& Root() { return m_Root; }
    const Node& Root() const { return m_Root; }
    const FrameClock& Clock() const { return m_Clock; }
    const PointerRouter& Pointers() const { return m_Pointers; }

    /// Starts the components that are new. `Step` does so too.
    void Start();
    /// One frame: clock and head, start-ups, pointer events, components, routines.
    void Step(const FrameInput& input);

    /// Calls `visit` with every active component of that type, oldest first. It must not add any.
    template <class T, class Visitor>
    void ForEach(const Visitor& visit) const {
        const auto isT = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        for (const Handle<Component>& component : Select(typeid(T), isT)) {
            if (component && component->IsActive()) visit(static_cast<T&>(*component));
        }
    }

    /// The oldest active component of that type, if there is one.
    template <class T>
    Handle<T> Find() const {
        Handle<T> found;
        ForEach<T>([&found](T& component) {
            if (!found) found = component;
        });
        return found;
    }

private:
    friend class Node;
    friend class Component;

    using Components = std::vector<Handle<Component>>;
    using Callback = void (Component::*)();

    void Enrol(Component& component);
    void Retire(std::unique_ptr<Component> component);
    void CallStarted(Callback callback, std::string_view name);
    static void Call(Component* component, Callback callback, std::string_view name);
    const Components& Select(std::type_index type, bool (*isOfType)(const Component*)) const;

    Node m_Root{*this, nullptr, "scene"};
    FrameClock m_Clock;
    PointerRouter m_Pointers;
    /// In order of creation. The first `m_Started` have had their start-up.
    Components m_Components;
    std::size_t m_Started = 0;
    mutable std::unordered_map<std::type_index, Components> m_ByType;
    /// Destroyed components wait here for the step to end, as one of them may still be running.
    std::vector<std::unique_ptr<Component>> m_Retired;
};

}  // namespace zeph
