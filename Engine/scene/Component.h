#pragma once

#include "Engine/core/Handle.h"
#include "Engine/core/Routine.h"

#include <vector>

namespace zeph {

class Node;
class Scene;

/// Something a node carries; made by `Node::Add` and owned by that node. A failure in `OnCreate`
/// reaches the caller of `Add`. The scene logs any other, and goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not for use in a constructor: the node is known from `OnCreate` on.
    Node& GetNode() const { return *m_Node; }
    Scene& GetScene() const;

    /// Whether its node, and every node above that, is active.
    bool IsActive() const;

    /// Tears the component down and kills its handles. Safe from inside its own callbacks.
    void Destroy();

protected:
    virtual void OnCreate() {}
    /// Once, before the component's first frame.
    virtual void OnStartup() {}
    virtual void OnFrame() {}
    /// After every component's `OnFrame`: the time to turn this frame's changes into geometry.
    virtual void OnLateFrame() {}
    virtual void OnTeardown() {}

    /// Runs `routine` up to its first wait, then a step each frame while the component lives.
    void StartRoutine(Routine routine);

private:
    friend class Node;
    friend class Scene;

    void ResumeRoutines();

    Node* m_Node = nullptr;
    std::vector<Routine> m_Routines;
};

}  // namespace zeph
