#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

class Animator;
class NavAgent;

/// A stroller: he heads for a random reachable point near him, lingers, and goes on whether or not he got there.
class WanderAI : public Component {
public:
    Handle<NavAgent> m_navMeshAgent;
    float m_speed = 1.3f;         ///< Units a second.
    Vec2 m_rangeWaitTime{5, 13};  ///< The least and the most seconds between two goals.
    float wanderDistance = 6;     ///< Units.
    Handle<Animator> m_animator;
    bool m_instantStartMoving = false;  ///< Else he waits for the next rebuild of the navigation mesh.

    bool CanWander() const { return canWander; }
    float CurrentSpeed() const { return m_currentSpeed; }

    void StartWander();
    /// Also forgets the rebuild that would have started him.
    void StopWander();
    /// Puts him there at once.
    void SetStartPos(Vec3 position);
    /// A point of the mesh near a random one within `distance`, or `origin` when the mesh has none there.
    static Vec3 GetNextRandomLocation(Vec3 origin, float distance);

protected:
    void OnCreate() override;

private:
    void OnDestroy() override { StopWander(); }
    void OnUpdate() override;

    void Init();
    Routine InstantStartCR();
    /// Starts a chain of goals from where he stands, beside any that runs already.
    void Wander();
    Routine WanderCR(Vec3 destination);

    Vec3 m_lastPosition;
    float m_currentSpeed = 0;
    bool canWander = false;
    RoutineHandle currentWanderCR;
    bool isInit = false;
};

}  // namespace Quillo
