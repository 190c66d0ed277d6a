#include "engine/canvas/board.h"

#include "engine/base/class_wide.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <vector>

namespace Quillo {
namespace {

ClassWide<std::vector<Board*>> liveBoards;
ClassWide<std::vector<StandingBoard*>> liveStandingBoards;

bool HasSize(const Object& object)
{
    const RectTransform* rect = object.Find<RectTransform>();
    const Vec2 size = rect ? rect->ScreenRect().Size() : Vec2(0);
    return object.IsActive() && size.x > 0 && size.y > 0;
}

}  // namespace

std::span<Board* const> Board::AllLive() { return *liveBoards; }

void Board::OnEnable() { liveBoards->push_back(this); }

void Board::OnDisable()
{
    std::erase(*liveBoards, this);
    m_hasBeenPlaced = false;
}

bool Board::IsShown() const
{
    const Object& object = GetTransform().GetObject();
    if (!HasSize(object))
        return false;
    // What shows may be a part that shrinks away inside a board that stays.
    const std::vector<Object*>& parts = object.Children();
    if (!parts.empty() && std::ranges::none_of(parts, [](const Object* part) { return HasSize(*part); }))
        return false;
    for (const Object* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->Find<CanvasGroup>();
        if (group && group->IsLive() && group->m_alpha <= 0)
            return false;
    }
    return true;
}

Rect Board::FullRect() const
{
    const Rect local = GetRect().LocalRect();
    const Vec2 at = GetTransform().Position();
    return {at + local.min, at + local.max};
}

std::span<StandingBoard* const> StandingBoard::AllLive() { return *liveStandingBoards; }

void StandingBoard::OnEnable() { liveStandingBoards->push_back(this); }

void StandingBoard::OnDisable() { std::erase(*liveStandingBoards, this); }

}  // namespace Quillo
