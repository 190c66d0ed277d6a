#include "engine/scene/hook_lists.h"

namespace Quillo {

void HookLists::Enter(Component& component)
{
    if (component.m_stage != Component::Stage::Started) {
        m_starting.emplace_back(component);
        return;
    }
    for (size_t hook = 0; hook < m_lists.size(); ++hook) {
        if ((component.m_hooks >> hook & 1) != 0 && component.m_hookSlots[hook] < 0) {
            component.m_hookSlots[hook] = int(m_lists[hook].components.size());
            m_lists[hook].components.push_back(&component);
        }
    }
}

void HookLists::Leave(Component& component)
{
    for (size_t hook = 0; hook < m_lists.size(); ++hook) {
        if (const int slot = std::exchange(component.m_hookSlots[hook], -1); slot >= 0) {
            m_lists[hook].components[slot] = nullptr;
            m_lists[hook].hasGaps = true;
        }
    }
}

void HookLists::RunStarts()
{
    while (m_nextStart < m_starting.size()) {
        Component* component = m_starting[m_nextStart++];
        if (!component || !component->m_isLive || component->m_stage != Component::Stage::Created)
            continue;
        component->m_stage = Component::Stage::Started;
        component->Call(&Component::OnStart);
        if (component->m_isLive)
            Enter(*component);
    }
    m_starting.clear();
    m_nextStart = 0;
}

template <Component::Hook hook>
void HookLists::RunAll(Component::FrameHook which)
{
    RunStarts();
    CloseGaps(which);
    // Whoever joins during the pass waits for the next one.
    const std::vector<Component*>& components = m_lists[which].components;
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) {
            try {
                (component->*hook)();
            } catch (const std::logic_error& failure) {
                component->LogFailure(failure);
            }
        }
    }
}

void HookLists::RunPhysicsSteps() { RunAll<&Component::OnPhysicsStep>(Component::kPhysicsStep); }
void HookLists::RunUpdates() { RunAll<&Component::OnUpdate>(Component::kUpdate); }
void HookLists::RunLateUpdates() { RunAll<&Component::OnLateUpdate>(Component::kLateUpdate); }

void HookLists::CloseGaps(Component::FrameHook which)
{
    List& list = m_lists[which];
    if (!std::exchange(list.hasGaps, false))
        return;
    std::erase(list.components, nullptr);
    for (size_t i = 0; i < list.components.size(); ++i)
        list.components[i]->m_hookSlots[which] = int(i);
}

}  // namespace Quillo
