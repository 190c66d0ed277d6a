#pragma once

#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace Quillo {

/// The components that wait for their start, and for each per-frame hook the live ones that have it. Private to
/// the scene layer.
class HookLists : public System {
public:
    /// For a component that has just become live.
    void Enter(Component& component);
    void Leave(Component& component);

    void RunStarts();
    void RunPhysicsSteps();
    void RunUpdates();
    void RunLateUpdates();

private:
    struct List {
        std::vector<Component*> components;  ///< In the order of joining; null where one has left.
        bool hasGaps = false;
    };

    template <Component::Hook hook>
    void RunAll(Component::FrameHook which);
    void CloseGaps(Component::FrameHook which);

    std::array<List, Component::kFrameHookCount> m_lists;
    std::vector<Handle<Component>> m_starting;
    size_t m_nextStart = 0;
};

}  // namespace Quillo
