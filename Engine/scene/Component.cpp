/*
 * Ties a component to its node and scene, and steps its routines.
 */
#include "Engine/scene/Component.h"

#include "Engine/scene/Scene.h"

namespace zeph {

Scene& Component::GetScene() const {
    return m_Node->GetScene();
}

bool Component::IsActive() const {
    return m_Node->IsActiveInScene();
}

void Component::Destroy() {
    // A null from `Detach` ends it here. Otherwise the scene is handed the component, and is found
    // through `m_Node`, which must still be set after detaching.
    if (auto self = m_Node->Detach(*this)) GetScene().Retire(std::move(self));
}

void Component::StartRoutine(Routine routine) {
    routine.Resume();
    m_Routines.push_back(std::move(routine));
}

void Component::ResumeRoutines() {
    // By index, since a routine may start another.
    const std::size_t count = m_Routines.size();
    // `count` leaves out routines started meanwhile, which have already had their first step.
    for (std::size_t i = 0; i < count; ++i) m_Routines[i].Resume();
}

}  // namespace zeph
