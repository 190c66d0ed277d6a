#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_tree.h"

namespace Quillo {

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(m_isEnabled, enabled) != enabled && m_stage != Stage::Dormant)
        Reconcile();
}

void Component::Remove() { GetSystem<SceneTree>().RemoveLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_object->IsActive() || m_stage == Stage::Destroyed)
        return {};
    return GetSystem<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    for (RoutineHandle& routine : m_routines)
        routine.Stop();
    m_routines.clear();
}

void Component::Reconcile()
{
    if (m_stage == Stage::Dormant && m_object->IsActive()) {
        m_stage = Stage::Creating;
        Call(&Component::OnCreate);
        m_stage = Stage::Created;
    }

    const bool live = m_isEnabled && m_object->IsActive() && (m_stage == Stage::Created || m_stage == Stage::Started);
    if (std::exchange(m_isLive, live) == live)
        return;
    if (live) {
        GetSystem<HookLists>().Enter(*this);
        Call(&Component::OnEnable);
    } else {
        GetSystem<HookLists>().Leave(*this);
        Call(&Component::OnDisable);
    }
}

void Component::Call(Hook hook)
{
    try {
        (this->*hook)();
    } catch (const std::logic_error& failure) {
        LogFailure(failure);
    }
}

void Component::LogFailure(const std::exception& failure) const
{
    Log::Error("{} on {}: {}", TypeName(typeid(*this)), m_object->Path(), failure.what());
}

}  // namespace Quillo
