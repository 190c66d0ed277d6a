/*
 * Moves an arrow down and up in an endless loop, started by the tile's appearance or by the
 * loading of the tilemap.
 */
#include "game/ui/displays/highlight_door.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

constexpr float kRestingHeight = -0.9f;  ///< Units, along the arrow's parent's up.
constexpr float kLowestHeight = -1.2f;
constexpr float kDropTime = 1.2f;
constexpr float kRiseTime = 0.8f;

}  // namespace

void HighlightDoor::OnCreate()
{
    if (m_associatedTile)
        m_associatedTile->onAppeared.Add(this, &HighlightDoor::StartAnimation);
    Tilemap::onTilemapLoaded.Add(this, &HighlightDoor::StartAnimation);
}

void HighlightDoor::StartAnimation()
{
    // Both events may fire, so a running loop is ended first; otherwise two sequences would move
    // the same arrow.
    s.Kill();
    Transform* arrow = m_highlightArrow;
    arrow->SetLocalPosition({0, kRestingHeight, 0});
    // A round takes 1.2 + 0.8 = 2 seconds and ends at the resting height, where the next one
    // starts, so the restart shows no jump.
    s = Tweens::Sequence(this)
            .Append(Tweens::LocalMove(arrow, Axis::Y, kLowestHeight, kDropTime).SetEase(Ease::OutElastic))
            .Append(Tweens::LocalMove(arrow, Axis::Y, kRestingHeight, kRiseTime).SetEase(Ease::OutSine))
            .SetLoops(kForever, Loop::Restart);
}

}  // namespace Quillo
