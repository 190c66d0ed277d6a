/*
 * Builds arrows from the template under the manager and keeps handles to them in creation order,
 * which is why a search by target finds the oldest. An arrow may be destroyed elsewhere, so
 * searches skip empty handles and DropDestroyed clears them out. The arrow type is accepted but
 * not consulted.
 */
#include "game/ui/arrows/indicator_arrow_manager.h"

#include "engine/base/log.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/ui/arrows/indicator_arrow_3d.h"

namespace Quillo {

IndicatorArrow3D* IndicatorArrowManager::CreateArrow(ArrowType, Transform* target, bool showOnlyTarget,
                                                     Transform* carrier, bool)
{
    if (!m_arrowTemplate) {
        Log::Error("The guidance arrows have no template");
        return nullptr;
    }
    Object& made = m_arrowTemplate.Instantiate(&GetTransform());
    auto* arrow = made.FindInChildren<IndicatorArrow3D>(Search::IncludeInactive);
    if (!arrow) {
        Log::Error("The guidance arrow's template holds no arrow");
        // Without this, each failed call would leave a useless object under the manager.
        made.Destroy();
        return nullptr;
    }
    if (!carrier) {
        const Handle<PlayerCharacter> player = GameManager::Player();
        // With no player either, the arrow is still made, but has nothing to ride with.
        carrier = player ? &player->GetTransform() : nullptr;
    }
    arrow->Init(carrier, target);
    arrow->showOnlyOnTarget = showOnlyTarget;
    DropDestroyed();
    current3DIndicatorArrows.emplace_back(*arrow);
    return arrow;
}

IndicatorArrow3D* IndicatorArrowManager::GetArrow(ArrowType, const Transform* target) const
{
    for (const Handle<IndicatorArrow3D>& arrow : current3DIndicatorArrows) {
        if (arrow && arrow->Target() == target)
            return arrow.Get();
    }
    return nullptr;
}

void IndicatorArrowManager::DestroyArrowWithTransform(ArrowType type, const Transform* target)
{
    if (IndicatorArrow3D* arrow = GetArrow(type, target))
        DestroyArrow(*arrow);
}

void IndicatorArrowManager::DestroyArrow(IndicatorArrow3D& arrow)
{
    // The handle leaves the list before the object goes, which also lets the loop in
    // DestroyAllArrows come to an end.
    std::erase(current3DIndicatorArrows, Handle<IndicatorArrow3D>(arrow));
    // The arrow may sit on a child of what the template made.
    Object* made = &arrow.GetObject();
    // Climbs to the direct child of the manager. For manager, made object, arrow, it starts at the
    // arrow and stops at the made object; destroying the arrow alone would leave the rest behind.
    while (made->Parent() && made->Parent() != &GetObject())
        made = made->Parent();
    made->Destroy();
}

void IndicatorArrowManager::DestroyAllArrows()
{
    while (!current3DIndicatorArrows.empty()) {
        // The front handle is dereferenced below, so it must be a live one. Clearing may empty the
        // list, hence the second check.
        DropDestroyed();
        if (current3DIndicatorArrows.empty())
            break;
        DestroyArrow(*current3DIndicatorArrows.front());
    }
}

void IndicatorArrowManager::DropDestroyed()
{
    std::erase_if(current3DIndicatorArrows, [](const Handle<IndicatorArrow3D>& arrow) { return !arrow; });
}

}  // namespace Quillo
