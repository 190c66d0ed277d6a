/*
 * Wakes a cop and gives him his sight. Once his tile has appeared, a routine builds the mesh of
 * his cone, lets a frame pass, enables the nav agent and starts the behaviour tree. Each look then
 * empties its list and refills it: LookAround gathers the colliders of one layer within a sphere,
 * and IsInVision narrows them to the cone. The lists stay as they are until the next look.
 */
#include "game/characters/cops/cop_character.h"

#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/ai_character_movement.h"
#include "game/characters/behavior_tree/tree.h"
#include "game/characters/character_animation.h"
#include "game/characters/cops/bad_quest_behavior.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"

namespace Quillo {

void CopCharacter::OnStart()
{
    if (!linkedTile)
        linkedTile = GetObject().FindInParents<Tile>();
    if (!linkedTile) {
        Log::Error("Cop {} stands on no tile, and stays idle", GetObject().Name());
        return;
    }
    if (linkedTile->Appeared())
        SetupTree();
    else
        linkedTile->onAppeared.Add(this, &CopCharacter::SetupTree);
}

void CopCharacter::SetupTree()
{
    // Unsubscribes first, so that a second raise of the event can't start the tree again. When
    // OnStart calls this directly, nothing was subscribed.
    linkedTile->onAppeared.Remove(this, &CopCharacter::SetupTree);
    StartRoutine(SetupTreeCR());
}

Routine CopCharacter::SetupTreeCR()
{
    GenerateVisionMesh();
    co_await NextFrame();
    // The agent is enabled before the tree starts, since the tree's branches steer through it. A
    // cop with another kind of movement skips this step.
    if (auto* movement = dynamic_cast<AICharacterMovement*>(m_characterMovement.Get()))
        movement->m_navMeshAgent->SetEnabled(true);
    m_behaviorTree->StartTree();
}

void CopCharacter::SetCatchingMode(Character* target)
{
    // Compares with the previous captive, so m_catchingTarget must be written last. Null while he
    // holds nobody plays no release.
    if (target)
        m_characterAnimation->CaughtSomeone();
    else if (m_catchingTarget)
        m_characterAnimation->ReleaseCaughtMode();
    m_catchingTarget = target;
}

std::span<Collider*> CopCharacter::LookAround(LayerMask layers) const
{
    // The result lives in the buffer shared by the cops: go through it at once, as the next look
    // overwrites it.
    return Physics::OverlapSphere(GetTransform().Position(), m_visionRadius, m_searchColliders,
                                  {.layers = layers, .triggers = Triggers::Include});
}

bool CopCharacter::IsInVision(Vec3 point) const
{
    const Vec3 toPoint = Normalized(point - GetTransform().Position());
    // Half the opening lies on each side of the axis: with 70 degrees, a point 34 degrees off is
    // seen and one at exactly 35 is not. Height counts too, as the direction isn't flattened.
    return Angle(toPoint, m_visionMeshRenderer->GetTransform().Forward()) < m_visionAngle / 2;
}

void CopCharacter::FindActiveTasks()
{
    m_visibleTasks.clear();
    for (Collider* collider : LookAround(ApplicationManager::Config().game.taskLayer)) {
        auto* task = collider->GetObject().Find<TaskBehaviour>();
        const Character* robber = task ? task->activeCharacter() : nullptr;
        // The sphere has found the station, but the cone is tested against the robber, who may
        // stand a little beyond the radius.
        if (robber && robber != this && dynamic_cast<const PlayerCharacter*>(robber) &&
            task->TaskStatus() == TaskBehaviour::TaskState::Doing && IsInVision(robber->GetTransform().Position()))
            m_visibleTasks.emplace_back(*task);
    }
}

void CopCharacter::FindBadQuestBehavior()
{
    m_badQuestBehaviors.clear();
    for (Collider* collider : LookAround(ApplicationManager::Config().game.charactersLayer)) {
        auto* deed = collider->GetObject().Find<BadQuestBehavior>();
        const Character* culprit = deed ? deed->character.Get() : nullptr;
        if (deed && deed->IsDoingBad() && dynamic_cast<const PlayerCharacter*>(culprit) &&
            IsInVision(culprit->GetTransform().Position()))
            m_badQuestBehaviors.emplace_back(*deed);
    }
}

Vec3 CopCharacter::DirFromAngle(float angle, bool angleIsGlobal) const
{
    if (!angleIsGlobal)
        angle += GetTransform().Euler().y;
    // Sine goes to x and cosine to z, so 0 degrees is +z and 90 is +x.
    return Normalized(Vec3{std::sin(Radians(angle)), 0, std::cos(Radians(angle))});
}

void CopCharacter::GenerateVisionMesh()
{
    if (!ApplicationManager::Config().idleArcade.useDiegeticSign || m_visionMeshResolution < 1 || !m_visionMeshRenderer)
        return;
    const Transform& self = GetTransform();
    const Vec3 raise = kUp * m_visionMeshYOffset;
    const Vec3 centre = self.PointToLocal(self.Position() + raise);
    MeshData data;
    for (int step = 0; step <= m_visionMeshResolution; ++step) {
        // With 70 degrees and 16 steps, the angle runs from -35 to 35 by 4.375.
        const float angle = m_visionAngle / float(m_visionMeshResolution) * float(step) - m_visionAngle / 2;
        // Whole steps: only the last one reaches 1.
        const float u = step == m_visionMeshResolution ? 1.0f : 0.0f;
        if (step > 0)
            data.vertices.push_back({.position = centre, .uv = {u, 0}});
        const Vec3 rim = self.Position() + DirFromAngle(angle, false) * m_displayedVisionRadius + raise;
        data.vertices.push_back({.position = self.PointToLocal(rim), .uv = {u, 1}});
        if (step > 0) {
            const auto count = uint32_t(data.vertices.size());
            // The triangle is centre, previous rim, this rim. Step 0 adds a rim alone, later steps
            // a centre and a rim: after step 1 the count is 3 and the indices are 1, 0, 2; after
            // step 2 it is 5 and they are 3, 2, 4. Changing the order of the pushes breaks these
            // offsets.
            data.indices.insert(data.indices.end(), {count - 2, count - 3, count - 1});
        }
    }
    m_visionMesh = std::make_shared<Mesh>(std::move(data));
    m_visionMeshRenderer->m_mesh = m_visionMesh;
}

}  // namespace Quillo
