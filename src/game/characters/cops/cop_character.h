#pragma once

#include "engine/scene/routine.h"
#include "game/characters/character.h"

#include <array>
#include <vector>

namespace Quillo {

class BadQuestBehavior;
class Mesh;
class MeshRenderer;
class TaskBehaviour;
class Tile;

namespace BehaviorTree {
class Tree;
}

/// A policeman of a tile. He watches a cone before him, drawn on the ground, and chases whoever he sees robbing a
/// station or doing bad; his tree decides the rest. He wakes when his tile has appeared.
class CopCharacter : public Character {
public:
    Handle<BehaviorTree::Tree> m_behaviorTree;
    float m_visionRadius = 6;           ///< Units.
    float m_displayedVisionRadius = 6;  ///< Units.
    float m_visionAngle = 70;           ///< Degrees, the whole opening.
    /// Its forward direction is the cone's axis. Each renderer tints its own material.
    Handle<MeshRenderer> m_visionMeshRenderer;
    float m_visionMeshYOffset = 0.05f;  ///< Units above his feet.
    int m_visionMeshResolution = 16;    ///< Steps across the cone; below 1 draws none.
    Handle<Tile> linkedTile;            ///< Found above him when none is set.

    CopCharacter() { openDoorInBuildings = true; }

    float visionRadius() const { return m_visionRadius; }
    float visionAngle() const { return m_visionAngle; }
    MeshRenderer* visionMeshRenderer() const { return m_visionMeshRenderer; }
    Character* catchingTarget() const { return m_catchingTarget; }
    /// Stations seen at the last look, being robbed by the player.
    const std::vector<Handle<TaskBehaviour>>& visibleActiveTasks() const { return m_visibleTasks; }
    /// Bad deeds seen at the last look.
    const std::vector<Handle<BadQuestBehavior>>& badQuestBehaviors() const { return m_badQuestBehaviors; }

    /// Holds that character, or with null lets go.
    void SetCatchingMode(Character* target);
    virtual void FindActiveTasks();
    virtual void FindBadQuestBehavior();

    void GenerateVisionMesh();
    /// On the ground, `angle` degrees from his heading, or from +z when global.
    Vec3 DirFromAngle(float angle, bool angleIsGlobal) const;
    /// Whether a point lies within his cone, however far.
    bool IsInVision(Vec3 point) const;

protected:
    void OnStart() override;
    virtual Routine SetupTreeCR();

private:
    /// The queries of every cop share it: a look allocates nothing, and sees four colliders at most.
    static inline std::array<Collider*, 4> m_searchColliders{};

    void SetupTree();
    std::span<Collider*> LookAround(LayerMask layers) const;

    std::vector<Handle<TaskBehaviour>> m_visibleTasks;
    std::vector<Handle<BadQuestBehavior>> m_badQuestBehaviors;
    std::shared_ptr<Mesh> m_visionMesh;
    Handle<Character> m_catchingTarget;
};

}  // namespace Quillo
