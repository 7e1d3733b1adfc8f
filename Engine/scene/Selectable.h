#pragma once

#include "Engine/core/Event.h"
#include "Engine/scene/BoxCollider.h"
#include "Engine/scene/Node.h"

namespace zeph {

/// Lets pointers select a node. It cannot be added to a node that has no collider.
class Selectable final : public PointerListener {
public:
    /// Raised once for each press, as it begins.
    Event<> SelectEntered;

    void OnPointerPress() override { SelectEntered.Raise(); }

private:
    void OnCreate() override {
        if (!GetNode().Get<BoxCollider>()) throw MissingObject(typeid(BoxCollider));
    }
};

}  // namespace zeph
