#pragma once

#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace Quillo {

/// Calls `RunPhase()` on the components that have joined it, once a frame in one phase and in the order in which they
/// joined. They may join, leave or be destroyed at any moment.
template <class T, auto kPhase>
class PhaseList final : public System {
public:
    void Join(T& member) { m_members.push_back(member); }
    void Leave(T& member) { std::ranges::replace(m_members, &member, nullptr, &Handle<T>::Get); }

private:
    void Run(Phase phase) override
    {
        if (phase != kPhase)
            return;
        EraseDead(m_members);
        for (size_t i = 0, count = m_members.size(); i < count; ++i)
            if (T* member = m_members[i])
                Guarded([member] { member->RunPhase(); });
    }

    std::vector<Handle<T>> m_members;
};

}  // namespace Quillo
