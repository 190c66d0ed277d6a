/*
 * Keeps a stroller moving by a chain of routines, where each link sets one goal, waits, and starts
 * the next link. Init subscribes StartWander to the rebuild of the navigation mesh, and Wander
 * begins a chain. StopWander ends all routines and clears canWander, which both WanderCR and
 * OnUpdate heed. OnUpdate measures the real pace from m_lastPosition and feeds it to the animator.
 */
#include "game/characters/pedestrians/wander_ai.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

constexpr float kInstantStartDelay = 1;

}  // namespace

void WanderAI::OnCreate() { GameDatas::WhenInitialized({this, &WanderAI::Init}); }

void WanderAI::Init()
{
    // A second Init before the first rebuild must not subscribe him twice. StartWander drops the
    // subscription and clears the flag, so later rebuilds leave his running chain alone.
    if (!isInit)
        Tilemap::onNavMeshUpdated.Add(this, &WanderAI::StartWander);
    m_navMeshAgent->m_speed = m_speed;
    canWander = true;
    isInit = true;
    if (m_instantStartMoving)
        StartRoutine(InstantStartCR());
}

Routine WanderAI::InstantStartCR()
{
    co_await Seconds(kInstantStartDelay);
    // The next rebuild of the mesh still starts him once more: he then follows two goals at a time.
    Wander();
}

void WanderAI::StartWander()
{
    if (isInit) {
        Tilemap::onNavMeshUpdated.Remove(this, &WanderAI::StartWander);
        isInit = false;
    }
    Wander();
}

void WanderAI::Wander()
{
    canWander = true;
    m_navMeshAgent->SetEnabled(true);
    // Measuring starts afresh here; otherwise a move made while he was stopped would show up as
    // one frame of great speed.
    m_lastPosition = GetTransform().Position();
    currentWanderCR = StartRoutine(WanderCR(GetNextRandomLocation(m_lastPosition, wanderDistance)));
}

void WanderAI::StopWander()
{
    Tilemap::onNavMeshUpdated.Remove(this, &WanderAI::StartWander);
    canWander = false;
    StopAllRoutines();
    if (m_navMeshAgent)
        m_navMeshAgent->SetEnabled(false);
    currentWanderCR = {};
    // The pace stays, for a stroller who walks on later.
    m_currentSpeed = 0;
}

void WanderAI::SetStartPos(Vec3 position)
{
    GetTransform().SetPosition(position);
    m_navMeshAgent->Warp(position);
    // Without this the jump itself would count as walking in the next OnUpdate.
    m_lastPosition = position;
}

Vec3 WanderAI::GetNextRandomLocation(Vec3 origin, float distance)
{
    const Vec3 wish = origin + Random().InUnitSphere() * distance;
    return NavMesh::NearestPoint(wish, distance).value_or(origin);
}

Routine WanderAI::WanderCR(Vec3 destination)
{
    co_await NextFrame();
    m_navMeshAgent->SetDestination(destination);
    // Arrival is not checked. With the defaults, the shortest wait of 5 seconds at 1.3 units a
    // second covers 6.5 units, so a longer way round is cut short by the next goal.
    co_await Seconds(Random().Range(m_rangeWaitTime.x, m_rangeWaitTime.y));
    if (canWander)
        currentWanderCR = StartRoutine(WanderCR(GetNextRandomLocation(GetTransform().Position(), wanderDistance)));
}

void WanderAI::OnUpdate()
{
    const float seconds = Time::Delta();
    // A frame without elapsed time would divide by zero below.
    if (!canWander || seconds <= 0)
        return;
    const Vec3 position = GetTransform().Position();
    m_currentSpeed = Distance(position, m_lastPosition) / seconds;
    m_lastPosition = position;
    if (m_animator) {
        // "Speed" is a share of his normal pace: 0.026 units in 0.02 seconds is 1.3 units a
        // second, which gives 1 at the default m_speed.
        m_animator->SetFloat("Speed", m_speed > 0 ? m_currentSpeed / m_speed : 0);
        m_animator->SetFloat("MovementSpeed", m_currentSpeed);
    }
}

}  // namespace Quillo
