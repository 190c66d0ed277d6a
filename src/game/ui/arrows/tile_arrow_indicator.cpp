/*
 * Moves a bouncing arrow to the spot of a tutorial chapter or an objective and has
 * IndicatorArrowManager make a second arrow that aims at this object. Each setup removes the
 * previous second arrow, works out the spot and hands it to PointAt, which restarts the bounce and
 * the show tween. The second arrow is not stored here: this object's own transform, as its target,
 * is the key for finding and destroying it. ResetArrowIndicator takes both away.
 */
#include "game/ui/arrows/tile_arrow_indicator.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/objectives/objective_info.h"
#include "game/activities/tutorial/tutorial_chapter.h"
#include "game/core/app/game_manager.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {
namespace {

using ArrowType = IndicatorArrowManager::ArrowType;

/// The guidance point of an objective's tile, by its kind.
Transform* ObjectiveTransform(const Tilemap& tilemap, const ObjectiveInfo& objective)
{
    using enum ObjectiveInfo::Type;
    const Int2 tile = objective.tilePosition;
    // Unlocking a tile and hitting people have no guidance point. Their null makes SpotOf fall
    // back to the position of the tile itself.
    switch (objective.objectiveType) {
    case CollectCurrency: return tilemap.GetActivityTransform(tile);
    case UpgradeTrade:
    case Sell: return tilemap.GetTradeTransform(tile);
    case UpgradeTool: return tilemap.GetToolUpgradeTransform(tile);
    case Interact:
    case ClaimCity: return tilemap.GetInteractTransform(tile);
    case Task: return tilemap.GetTaskTransform(tile);
    case UpgradeWarehouse:
    case CollectWarehouse: return tilemap.GetWarehouseTransform(tile);
    case UnlockTile:
    case HitPeople: return nullptr;
    }
    return nullptr;
}

Vec3 SpotOf(const Transform* found, Int2 tile)
{
    return found ? found->Position() : TilemapUtilities::TilePosToWorldPos(tile);
}

}  // namespace

void TileArrowIndicator::OnCreate()
{
    if (m_transformTweenAnim)
        m_transformTweenAnim->Show(false, true);
}

void TileArrowIndicator::SetupArrowIndicatorCoords(const TutorialChapter& chapter)
{
    DestroyAroundArrow();
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    // A chapter about unlocking a tile points at the tile itself, even when a tilemap is there to
    // ask.
    const bool onActivity = chapter.type != TutorialChapter::Type::UnlockTile && tilemap;
    PointAt(SpotOf(onActivity ? tilemap->GetActivityTransform(chapter.tileCoords) : nullptr, chapter.tileCoords),
            false);
}

void TileArrowIndicator::SetupArrowIndicatorCoords(const ObjectiveInfo& objective)
{
    DestroyAroundArrow();
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    PointAt(SpotOf(tilemap ? ObjectiveTransform(*tilemap, objective) : nullptr, objective.tilePosition), true);
}

void TileArrowIndicator::ResetArrowIndicator()
{
    DestroyAroundArrow();
    m_arrowUpTween.Kill();
    if (m_transformTweenAnim)
        m_transformTweenAnim->Show(false, false);
}

void TileArrowIndicator::PointAt(Vec3 spot, bool instantShow)
{
    // The old bounce must end first, or two endless tweens would move the same model. Hiding at
    // once comes before the move, so the arrow is not seen jumping to the new spot.
    m_arrowUpTween.Kill();
    if (m_transformTweenAnim)
        m_transformTweenAnim->Show(false, true);
    GetTransform().SetPosition(spot);
    if (m_modelGO) {
        // Read after the move above, so that a model below this transform keeps its new x and z.
        // Only the height is reset, since a killed tween can leave it anywhere between 4.3 and
        // 4.7. One full bounce, up and back, takes a second.
        Vec3 model = m_modelGO->Position();
        model.y = kLowHeight;
        m_modelGO->SetPosition(model);
        m_arrowUpTween =
            Tweens::Move(m_modelGO.Get(), Axis::Y, kHighHeight, kBounceTime).SetLoops(kForever, Loop::Yoyo);
    }
    if (m_transformTweenAnim)
        m_transformTweenAnim->Show(true, instantShow);
    // No carrier is passed, so the player carries the arrow. This object is the target, so
    // DestroyAroundArrow can find it later.
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get())
        arrows->CreateArrow(ArrowType::AROUND_PLAYER, &GetTransform(), false);
}

void TileArrowIndicator::DestroyAroundArrow()
{
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get())
        arrows->DestroyArrowWithTransform(ArrowType::AROUND_PLAYER, &GetTransform());
}

}  // namespace Quillo
