/*
 * Places nodes in a tree and ties components to them. World values are worked out afresh on each
 * call by walking up the parents, so a changed pose or scale shows at once in everything below. A
 * new component passes through its node to the scene, which enrols it.
 */
#include "Engine/scene/Node.h"

#include "Engine/scene/Scene.h"

namespace zeph {

Node::Node(Scene& scene, Node* parent, std::string name)
    : Name(std::move(name)), m_Scene(scene), m_Parent(parent) {}

Node& Node::AddChild(std::string name) {
    return *m_Children.emplace_back(std::make_unique<Node>(m_Scene, this, std::move(name)));
}

Handle<Node> Node::Find(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->Name == name) return *child;
    }
    return {};
}

Mat4 Node::LocalMatrix() const {
    // The scale is multiplied in on the right, so it acts on a point before the pose does.
    return glm::scale(LocalPose.Matrix(), LocalScale);
}

Mat4 Node::WorldMatrix() const {
    return m_Parent ? m_Parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * LocalScale : LocalScale;
}

Quat Node::WorldRotation() const {
    return m_Parent ? m_Parent->WorldRotation() * LocalPose.Rotation : LocalPose.Rotation;
}

Pose Node::WorldPose() const {
    return {WorldMatrix()[3], WorldRotation()};
}

void Node::SetWorldPose(const Pose& pose) {
    LocalPose = pose;
    if (!m_Parent) return;
    // The parent's matrix includes its scale: under an unrotated parent at x = 1 with scale 2,
    // world x = 5 becomes local x = 2.
    LocalPose.Position = glm::inverse(m_Parent->WorldMatrix()) * Vec4(pose.Position, 1);
    LocalPose.Rotation = glm::inverse(m_Parent->WorldRotation()) * pose.Rotation;
}

Ray Node::ToLocal(const Ray& worldRay) const {
    return worldRay.Transformed(glm::inverse(WorldMatrix()));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_Node = this;
    // Runs once the node is known but before anything is enrolled, so a component that throws here
    // is in neither list.
    component->OnCreate();
    m_Scene.Enrol(*component);
    return *m_Components.emplace_back(std::move(component));
}

std::unique_ptr<Component> Node::Detach(const Component& component) {
    std::unique_ptr<Component> detached;
    for (auto& owned : m_Components) {
        if (owned.get() == &component) detached = std::move(owned);
    }
    // The move above left a null entry, which must go because `Get` hands each entry to a cast.
    std::erase(m_Components, nullptr);
    return detached;
}

}  // namespace zeph
