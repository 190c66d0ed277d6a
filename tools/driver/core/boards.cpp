#include "driver/core/boards.h"

#include "engine/canvas/canvases.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/world/currency/stack_manager.h"

namespace Quillo::Drive {
namespace {

using Canvases::VisibleBoard;

/// Rectangles that share less than this, in canvas pixels across or high, only touch.
constexpr float kTouching = 2;
/// How far the letters' measured extent may pass their board's edge, for the rounding of the field's margin.
constexpr float kInkSlack = 2;
constexpr float kMostOfPlayerCovered = 0.1f;

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// A share as it reads: 0.27, not 0.27000001.
double Hundredths(float share) { return std::round(double(share) * 100) / 100; }

float AreaOf(const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); }

bool Overlap(const Rect& a, const Rect& b)
{
    const Vec2 shared = Intersection(a, b).Size();
    return shared.x >= kTouching && shared.y >= kTouching;
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::lessThanEqual(outer.min - kInkSlack, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + kInkSlack));
}

/// What his drawn meshes cover on the screen, through the main camera.
std::optional<Rect> PlayerRect()
{
    const PlayerCharacter* player = GameManager::Player();
    const Camera* camera = Camera::Main();
    if (!player || !camera || !player->GetObject().IsActive())
        return std::nullopt;
    Bounds figure;
    // As modelled: a skinned mesh's bounds for culling reach far beyond any pose. The loot that he carries on his
    // back is not his figure.
    const StackManager* stack = player->GetObject().FindInChildren<StackManager>();
    for (const MeshRenderer* renderer : player->GetObject().FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsLive() && renderer->m_mesh && !(stack && renderer->GetObject().IsWithin(stack->GetObject()))) {
            const Bounds drawn = renderer->m_mesh->GetBounds().Transformed(renderer->GetObject().LocalToWorld());
            figure.Grow(drawn.min);
            figure.Grow(drawn.max);
        }
    }
    if (figure.IsEmpty() || !camera->Sees(figure))
        return std::nullopt;
    const std::optional<Rect> cover = camera->CoverOf(figure);
    if (!cover)
        return std::nullopt;
    const Rect rect = Intersection(*cover, {{}, Screen::Size()});
    return AreaOf(rect) > 0 ? std::optional(rect) : std::nullopt;
}

/// Pooled boards share a name, so one is told by what it belongs to.
std::string Called(const VisibleBoard& board)
{
    return board.follows.empty() ? board.name : board.name + " of " + board.follows;
}

bool EitherHolds(const VisibleBoard& a, const VisibleBoard& b)
{
    return a.board->GetObject().IsWithin(b.board->GetObject()) || b.board->GetObject().IsWithin(a.board->GetObject());
}

bool IsWithinAnother(const VisibleBoard& board, const std::vector<VisibleBoard>& boards)
{
    return std::ranges::any_of(boards, [&](const VisibleBoard& other) {
        return &other != &board && board.board->GetObject().IsWithin(other.board->GetObject());
    });
}

/// A popup dims whatever was drawn before it.
bool IsPopup(const VisibleBoard& board) { return board.layer == Board::Layer::Popup; }

bool CountsAgainstPlayer(const VisibleBoard& board) { return !IsPopup(board) || !board.follows.empty(); }

Json DescribeBoard(const VisibleBoard& board)
{
    Json texts = Json::array();
    for (const Canvases::VisibleText& text : board.texts)
        texts.push_back({{"text", text.text}, {"rect", ToJson(text.rect)}});
    return {{"name", board.name},
            {"rect", ToJson(board.rect)},
            {"follows", board.follows.empty() ? Json() : Json(board.follows)},
            {"texts", std::move(texts)}};
}

/// Where two boards meet under a popup drawn after them both, the popup hides the place where they meet.
bool HiddenByPopup(const std::vector<VisibleBoard>& boards, size_t later, const Rect& shared)
{
    return std::any_of(boards.begin() + std::ptrdiff_t(later) + 1, boards.end(),
                       [&](const VisibleBoard& popup) { return IsPopup(popup) && Holds(popup.rect, shared); });
}

void AddOverlaps(const std::vector<VisibleBoard>& boards, Json& clashes)
{
    for (size_t later = 0; later < boards.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const VisibleBoard& a = boards[earlier];
            const VisibleBoard& b = boards[later];
            if (Overlap(a.rect, b.rect) && !EitherHolds(a, b) && !IsPopup(b) &&
                !HiddenByPopup(boards, later, Intersection(a.rect, b.rect)))
                clashes.push_back({{"overlap", {Called(a), Called(b)}}, {"rects", {ToJson(a.rect), ToJson(b.rect)}}});
        }
    }
}

void AddSpills(const std::vector<VisibleBoard>& boards, Json& clashes)
{
    for (const VisibleBoard& board : boards) {
        for (const Canvases::VisibleText& text : board.texts) {
            if (!Holds(board.rect, text.rect))
                clashes.push_back({{"spill", Called(board)},
                                   {"text", text.text},
                                   {"rects", {ToJson(text.rect), ToJson(board.rect)}}});
        }
    }
}

/// Answers the largest share covered. A board within another covers him as a part of it.
float AddCovers(const std::vector<VisibleBoard>& boards, const Rect& player, Json& clashes)
{
    float most = 0;
    for (const VisibleBoard& board : boards) {
        if (!CountsAgainstPlayer(board) || IsWithinAnother(board, boards))
            continue;
        const float share = AreaOf(Intersection(board.rect, player)) / AreaOf(player);
        most = std::max(most, share);
        if (share > kMostOfPlayerCovered)
            clashes.push_back({{"cover", Called(board)},
                               {"share", Hundredths(share)},
                               {"rects", {ToJson(board.rect), ToJson(player)}}});
    }
    return most;
}

}  // namespace

Json ToJson(const Rect& rect)
{
    const Int2 corner(glm::round(rect.min));
    const Int2 size(glm::round(rect.Size()));
    return {corner.x, corner.y, size.x, size.y};
}

Json DescribeBoards()
{
    const std::vector<VisibleBoard> boards = Canvases::VisibleBoards();
    const std::optional<Rect> player = PlayerRect();
    Json answer = {{"player", player ? ToJson(*player) : Json()}, {"boards", Json::array()}};
    for (const VisibleBoard& board : boards)
        answer["boards"].push_back(DescribeBoard(board));

    Json clashes = Json::array();
    AddOverlaps(boards, clashes);
    AddSpills(boards, clashes);
    answer["playerCover"] = player ? Hundredths(AddCovers(boards, *player, clashes)) : 0;
    answer["clashes"] = std::move(clashes);
    return answer;
}

}  // namespace Quillo::Drive
