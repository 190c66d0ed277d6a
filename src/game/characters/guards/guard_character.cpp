/*
 * Ties a cop's skin and vision mesh to the look point held by his guard tree. The skin receives
 * the point once, as it is loaded, while the mesh is turned towards it in each late update. Both
 * steps are skipped when there is no guard tree or no look point.
 */
#include "game/characters/guards/guard_character.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/guards/guard_tree.h"
#include "game/characters/skins/character_skin.h"

namespace Quillo {

GuardTree* GuardCharacter::guardTree() const { return dynamic_cast<GuardTree*>(m_behaviorTree.Get()); }

void GuardCharacter::LoadSkin(const Template<CharacterSkin>& skin)
{
    CopCharacter::LoadSkin(skin);
    const GuardTree* tree = guardTree();
    if (!tree || !tree->lookAtTransform)
        return;
    characterSkin->hasIK = true;
    characterSkin->headLookTarget = tree->lookAtTransform;
}

Routine GuardCharacter::SetupTreeCR()
{
    co_await NextFrame();
    co_await CopCharacter::SetupTreeCR();
}

void GuardCharacter::OnLateUpdate()
{
    const GuardTree* tree = guardTree();
    if (!tree || !tree->lookAtTransform || !m_visionMeshRenderer)
        return;
    // Flattened before it is normalised, so a look point higher or lower than he is does not tilt
    // the cone.
    const Vec3 toLook = Normalized(Flat(tree->lookAtTransform->Position() - GetTransform().Position()));
    m_visionMeshRenderer->GetTransform().SetForward(toLook);
}

}  // namespace Quillo
