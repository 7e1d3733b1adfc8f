/*
 * Drives the components through each frame, in order of creation. New ones are started before
 * pointer events and frame callbacks reach them, and destroyed ones are kept until the step has
 * ended. Lookups by type go through lists that are built on demand and dropped whenever a
 * component is enrolled.
 */
#include "Engine/scene/Scene.h"

#include "Engine/core/Console.h"

namespace zeph {

Scene::~Scene() {
    for (std::size_t i = m_Components.size(); i-- > 0;) {
        if (Component* component = m_Components[i].Get()) component->Destroy();
    }
}

void Scene::Start() {
    // The size is read again each turn, so a component added during a start-up is started in this
    // same call. Counting it before the call means a failed start-up is not tried again.
    while (m_Started < m_Components.size()) {
        Call(m_Components[m_Started++].Get(), &Component::OnStartup, "OnStartup of ");
    }
}

void Scene::Step(const FrameInput& input) {
    m_Clock.Advance(input.Delta);
    if (input.Head && MainCamera) MainCamera->GetNode().SetWorldPose(*input.Head);
    Start();

    for (const PointerSample& sample : input.Pointers) {
        Guarded("Handling ", "a pointer", [&] { m_Pointers.Route(*this, sample); });
    }
    CallStarted(&Component::OnFrame, "OnFrame of ");
    CallStarted(&Component::ResumeRoutines, "A routine of ");
    CallStarted(&Component::OnLateFrame, "OnLateFrame of ");
    m_Retired.clear();
}

void Scene::Enrol(Component& component) {
    m_Components.emplace_back(component);
    // The cached lists lack the new component. Clearing them also ends any list being walked,
    // which is why a visitor must not add components.
    m_ByType.clear();
}

void Scene::Retire(std::unique_ptr<Component> component) {
    Call(component.get(), &Component::OnTeardown, "OnTeardown of ");
    component->Expire();
    m_Retired.push_back(std::move(component));
}

void Scene::CallStarted(Callback callback, std::string_view name) {
    // Walks by index, as a callback may add components and so move the vector's storage.
    for (std::size_t i = 0; i < m_Started; ++i) Call(m_Components[i].Get(), callback, name);
}

void Scene::Call(Component* component, Callback callback, std::string_view name) {
    if (component) Guarded(name, component->GetNode().Name, [&] { (component->*callback)(); });
}

const Scene::Components& Scene::Select(std::type_index type,
                                       bool (*isOfType)(const Component*)) const {
    const auto [entry, isNew] = m_ByType.try_emplace(type);
    if (isNew) {
        for (const Handle<Component>& component : m_Components) {
            // A handle that yields null fails the cast and is left out.
            if (isOfType(component.Get())) entry->second.push_back(component);
        }
    }
    return entry->second;
}

}  // namespace zeph
