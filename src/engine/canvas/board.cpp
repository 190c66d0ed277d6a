/*
 * Keeps the lists of enabled boards and answers whether and where a board shows. Enabling a board
 * lists it and caches the canvas groups above it, which IsShown() later asks for their fade.
 * Disabling takes it off the list and forgets its placement. RoomAbove() walks the same list to
 * find the space over a card.
 */
#include "engine/canvas/board.h"

#include "engine/base/class_wide.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <vector>

namespace Quillo {
namespace {

ClassWide<std::vector<Board*>> liveBoards;
ClassWide<std::vector<StandingBoard*>> liveStandingBoards;

// Depth is left out: a flat interface piece vanishes only when its width or height does.
bool IsFlat(Vec3 scale) { return scale.x == 0 || scale.y == 0; }

}  // namespace

std::span<Board* const> Board::AllLive() { return *liveBoards; }

void Board::OnEnable()
{
    // Appending here and erasing in OnDisable() keeps the list oldest first, the order by which
    // the layout settles equal priorities.
    liveBoards->push_back(this);
    // The groups that may fade it, up to its canvas, as they stand when it is enabled.
    m_groups = {};
    // Only the nearest groups are kept, as many as the array holds. One on the canvas's own object
    // still counts, since the walk stops after looking there.
    size_t found = 0;
    for (const Object* at = &GetTransform().GetObject(); at && found < m_groups.size(); at = at->Parent()) {
        if (CanvasGroup* group = at->Find<CanvasGroup>())
            m_groups[found++] = group;
        if (at->Find<Canvas>())
            break;
    }
}

void Board::OnDisable()
{
    std::erase(*liveBoards, this);
    // The next placement is then instant, and the emptied figure makes the layout look for meshes
    // at once instead of waiting for its turn.
    m_hasBeenPlaced = false;
    m_figure = {};
}

Rect Board::RoomAbove(float bottom)
{
    // Starts at the screen's top and comes down: with a bottom of 200 and boards starting at 150
    // and 900, the band is 200..900.
    float top = Screen::Size().y;
    for (const Board* board : AllLive()) {
        const Rect rect = board->GetRect().ScreenRect();
        if (board->m_layer == Layer::Screen && board->IsShown() && rect.min.y > bottom)
            top = std::min(top, rect.min.y);
    }
    return {{0, bottom}, {Screen::Size().x, top}};
}

bool Board::IsShown() const
{
    const Vec2 size = GetRect().LocalRect().Size();
    if (size.x <= 0 || size.y <= 0 || IsFlat(GetTransform().WorldScale()))
        return false;
    // What shows may be a part that shrinks away inside a board that stays.
    const std::vector<Object*>& parts = GetTransform().Children();
    // A board without children is judged by its own size; otherwise one active child that is not
    // flat is enough.
    if (!parts.empty() &&
        std::ranges::none_of(parts, [](const Object* part) { return part->IsActive() && !IsFlat(part->LocalScale()); }))
        return false;
    // An empty handle or a group that is not live hides nothing, and an alpha above 0 still counts
    // as shown.
    return std::ranges::none_of(
        m_groups, [](const Handle<CanvasGroup>& group) { return group && group->IsLive() && group->m_alpha <= 0; });
}

Rect Board::FullRect() const
{
    // Scale is left out, so a board that is still growing in already claims its full room.
    const Rect local = GetRect().LocalRect();
    const Vec2 at = GetTransform().Position();
    return {at + local.min, at + local.max};
}

std::span<StandingBoard* const> StandingBoard::AllLive() { return *liveStandingBoards; }

void StandingBoard::OnEnable() { liveStandingBoards->push_back(this); }

void StandingBoard::OnDisable() { std::erase(*liveStandingBoards, this); }

}  // namespace Quillo
