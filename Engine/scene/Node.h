#pragma once

#include "Engine/core/Maths.h"
#include "Engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

/// A named place in the scene. It owns its children and its components, and lives as long as the
/// scene does.
class Node final : public Tracked {
public:
    const std::string Name;
    Pose LocalPose;
    Vec3 LocalScale{1};
    /// An inactive node, with all below it, is neither drawn nor hit by pointers.
    bool Active = true;
    int Layer = 0;

    Node(Scene& scene, Node* parent, std::string name);

    Scene& GetScene() const { return m_Scene; }
    std::span<const std::unique_ptr<Node>> Children() const { return m_Children; }

    /// A new last child, at this node's origin.
    Node& AddChild(std::string name);
    /// The first direct child of that name, if there is one.
    Handle<Node> Find(std::string_view name) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, if there is one.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return *found;
        }
        return {};
    }

    /// The same, on this node or else on the nearest one above it.
    template <class T>
    Handle<T> GetUpward() const {
        const Handle<T> found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetUpward<T>();
    }

    /// Calls `visit` with this node and all below it, active or not, parents first.
    template <class Visitor>
    void Visit(const Visitor& visit) const {
        visit(*this);
        for (const auto& child : m_Children) child->Visit(visit);
    }

    bool IsActiveInScene() const { return Active && (!m_Parent || m_Parent->IsActiveInScene()); }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldScale() const;
    Pose WorldPose() const;
    void SetWorldPose(const Pose& pose);
    /// The same ray in this node's frame.
    Ray ToLocal(const Ray& worldRay) const;

private:
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(const Component& component);
    Quat WorldRotation() const;

    Scene& m_Scene;
    Node* m_Parent;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace zeph
