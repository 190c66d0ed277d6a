/*
 * Places a bobbing arrow over the spot that a tutorial chapter or an objective refers to. Both
 * setup calls turn their goal into a world position, falling back to the tile's centre when
 * nothing suitable stands there, and pass it to PlaceAt. That restarts the endless bobbing and
 * shows the arrow, with an animation for chapters and at once for objectives. ResetArrowIndicator
 * stops the bobbing and hides it.
 */
#include "game/activities/guidance/tile_arrow_indicator.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/activities/objectives/objective_info.h"
#include "game/activities/tutorial/tutorial_chapter.h"
#include "game/core/app/game_manager.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

constexpr float kLowHeight = 4.3f;
constexpr float kHighHeight = 4.7f;
constexpr float kBounceTime = 0.5f;  ///< Seconds each way.

/// Where the component of that kind stands on the tile, if the tile is there and carries one.
template <class T>
std::optional<Vec3> SpotOf(Int2 tilePosition)
{
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    const Tile* tile = tilemap ? tilemap->FindTile(tilePosition) : nullptr;
    // Inactive components count too, so the arrow can point at something that is not switched on
    // yet. The position is that of the component's own object, which may lie away from the tile's
    // centre.
    const T* found = tile ? tile->GetObject().template FindInChildren<T>(Search::IncludeInactive) : nullptr;
    if (!found)
        return std::nullopt;
    return found->GetObject().Position();
}

/// Whatever works on the tile: a station, then a trader, a warehouse, a bench and a zone.
std::optional<Vec3> ActivitySpot(Int2 tile)
{
    // All five lookups are done before the loop starts, and their order sets the priority. A tile
    // with both a trader and an interaction zone yields the trader.
    for (const auto& spot :
         {SpotOf<TaskBehaviour>(tile), SpotOf<TradeBehaviour>(tile), SpotOf<WarehouseBehaviour>(tile),
          SpotOf<ToolUpgradeBehaviour>(tile), SpotOf<AInteractBehaviour>(tile)}) {
        if (spot)
            return spot;
    }
    return std::nullopt;
}

std::optional<Vec3> ObjectiveSpot(const ObjectiveInfo& objective)
{
    using Type = ObjectiveInfo::Type;
    const Int2 tile = objective.tilePosition;
    switch (objective.objectiveType) {
    case Type::CollectCurrency: return ActivitySpot(tile);
    case Type::UpgradeTrade:
    case Type::Sell: return SpotOf<TradeBehaviour>(tile);
    case Type::UpgradeTool: return SpotOf<ToolUpgradeBehaviour>(tile);
    case Type::Interact:
    case Type::ClaimCity: return SpotOf<AInteractBehaviour>(tile);
    case Type::Task: return SpotOf<TaskBehaviour>(tile);
    case Type::UpgradeWarehouse:
    case Type::CollectWarehouse: return SpotOf<WarehouseBehaviour>(tile);
    // These goals have no component to point at, so the empty result makes the caller use the
    // tile's centre.
    case Type::UnlockTile:
    case Type::HitPeople: break;
    }
    return std::nullopt;
}

}  // namespace

// The second argument skips the animation, so the arrow is hidden from the outset without a
// visible shrink.
void TileArrowIndicator::OnCreate() { m_transformTweenAnim->Show(false, true); }

void TileArrowIndicator::SetupArrowIndicatorCoords(const TutorialChapter& chapter)
{
    const Vec3 centre = TilemapUtilities::TilePosToWorldPos(chapter.tileCoords);
    // An unlock chapter is about the tile itself, so the arrow takes the centre even if something
    // already stands there.
    const bool onTile = chapter.type == TutorialChapter::Type::UnlockTile;
    PlaceAt(onTile ? centre : ActivitySpot(chapter.tileCoords).value_or(centre), true);
}

void TileArrowIndicator::SetupArrowIndicatorCoords(const ObjectiveInfo& objective)
{
    const Vec3 centre = TilemapUtilities::TilePosToWorldPos(objective.tilePosition);
    PlaceAt(ObjectiveSpot(objective).value_or(centre), false);
}

void TileArrowIndicator::PlaceAt(Vec3 spot, bool animated)
{
    // The old loop has no end of its own. Left alive, it would go on driving the model's height
    // against the new tween.
    m_arrowUpTween.Kill();
    m_transformTweenAnim->Show(false, true);
    // On the ground under the goal; the model bobs at its height above it, whatever the hidden scale.
    spot.y = 0;
    GetObject().SetPosition(spot);
    Transform& model = *m_modelGO;
    // The bobbing starts from wherever the model is, so it is first put back to the low height. It
    // then swings between 4.3 and 4.7, one full up and down taking a second.
    model.SetLocalPosition({0, kLowHeight, 0});
    m_arrowUpTween =
        Tweens::LocalMove(&model, Axis::Y, kHighHeight, kBounceTime).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
    m_transformTweenAnim->Show(true, !animated);
}

void TileArrowIndicator::ResetArrowIndicator()
{
    // The model stops at its present height and the hiding animation plays from there. PlaceAt
    // resets the height before the next showing.
    m_arrowUpTween.Kill();
    m_transformTweenAnim->Show(false, false);
}

}  // namespace Quillo
