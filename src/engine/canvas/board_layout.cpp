#include "engine/canvas/board_layout.h"

#include "engine/base/class_wide.h"
#include "engine/canvas/board.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <array>

namespace Quillo {
namespace {

constexpr int kRounds = 3;       ///< Of moving aside from what the last move ran into.
constexpr int kSearchWidth = 4;  ///< How many places each round moves aside from.
/// Every how many frames a board looks again for the meshes of what it belongs to. They move little in between, and
/// the boards take turns.
constexpr uint64_t kFigureFrames = 4;
/// What a pixel of moving costs each way: a board over a head would rather rise than drop or slide.
constexpr float kRiseCost = 1;
constexpr float kDropCost = 1.6f;
constexpr float kSlideCost = 1.3f;
/// What a square pixel of covering costs, against a pixel of moving.
constexpr float kOverlapCost = 10;

ClassWide<Handle<Transform>> sharedFigure;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

float Overlap(const Rect& a, const Rect& b)
{
    const Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
    return size.x * size.y;
}

bool Meets(const Rect& a, const Rect& b) { return Overlap(a, b) > 0; }

/// What the camera shows of a figure. Its box in its own space, `known`, is looked for again on the figure's turn: the
/// `index`-th of a list takes its turn every few frames.
std::optional<Rect> CoverOf(const Camera& camera, const Transform& figure, Bounds& known, size_t index)
{
    if ((Time::Frame() + index) % kFigureFrames == 0 || known.IsEmpty())
        known = ModelledBounds(figure);
    return camera.CoverOf(known.Transformed(figure.LocalToWorld()));
}

/// The least shift that brings the rectangle inside the screen; a rectangle larger than it keeps its bottom left in.
Vec2 IntoScreen(const Rect& rect, const Rect& screen)
{
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.max[axis] > screen.max[axis])
            shift[axis] = screen.max[axis] - rect.max[axis];
        if (rect.min[axis] + shift[axis] < screen.min[axis])
            shift[axis] = screen.min[axis] - rect.min[axis];
    }
    return shift;
}

float MoveCost(Vec2 shift)
{
    return std::abs(shift.x) * kSlideCost + (shift.y > 0 ? shift.y * kRiseCost : -shift.y * kDropCost);
}

}  // namespace

void BoardLayout::SetSharedFigure(Transform* figure) { *sharedFigure = figure; }

void BoardLayout::Arrange(std::span<Spot> spots, std::span<const Rect> keepOut, Rect screen)
{
    // Higher priorities first; of equals, the older. An insertion sort keeps equals in order and allocates nothing.
    m_order.clear();
    for (size_t i = 0; i < spots.size(); ++i) {
        auto at = m_order.end();
        while (at != m_order.begin() && spots[*(at - 1)].priority < spots[i].priority)
            --at;
        m_order.insert(at, i);
    }
    m_placed.clear();
    const Rect readable{screen.min + Vec2(kEdge, kBottomBand), screen.max - Vec2(kEdge, kTopBand)};
    for (const size_t i : m_order) {
        Spot& spot = spots[i];
        if (!Meets(spot.rect, screen)) {
            spot.goal = Vec2(0);
            continue;
        }
        Place(spot, keepOut, readable);
        m_placed.push_back(Moved(spot.rect, spot.goal));
    }
}

void BoardLayout::Place(Spot& spot, std::span<const Rect> keepOut, Rect screen)
{
    m_obstacles.assign(keepOut.begin(), keepOut.end());
    if (spot.figure)
        m_obstacles.push_back(*spot.figure);
    m_obstacles.insert(m_obstacles.end(), m_placed.begin(), m_placed.end());

    struct Trial {
        Vec2 shift{0};
        float covered = 0;
        float cost = kInfinity;
    };
    const auto tryShift = [&](Vec2 shift, float bonus) {
        shift += IntoScreen(Moved(spot.rect, shift), screen);
        const Rect rect = Grown(Moved(spot.rect, shift), kGap);
        float covered = 0;
        for (const Rect& obstacle : m_obstacles)
            covered += Overlap(rect, obstacle);
        return Trial{shift, covered, covered * kOverlapCost + MoveCost(shift) - bonus};
    };

    // The cheapest few places that still cover something are where the next round moves aside from.
    std::array<Trial, kSearchWidth> open{};
    std::array<Trial, kSearchWidth> next{};
    Trial best = tryShift(Vec2(0), 0);
    const auto keep = [&](const Trial& trial) {
        if (trial.cost < best.cost)
            best = trial;
        if (trial.covered <= 0 || trial.cost >= next.back().cost)
            return;
        auto at = std::ranges::upper_bound(next, trial.cost, {}, &Trial::cost);
        std::move_backward(at, next.end() - 1, next.end());
        *at = trial;
    };
    next.fill({});
    keep(best);
    keep(tryShift(spot.lastGoal, kStickiness));
    for (int round = 0; round < kRounds && best.covered > 0; ++round) {
        open = next;
        next.fill({});
        for (const Trial& from : open) {
            if (from.cost == kInfinity)
                break;
            const Rect rect = Grown(Moved(spot.rect, from.shift), kGap);
            for (size_t i = 0, count = m_obstacles.size(); i < count; ++i) {
                const Rect obstacle = m_obstacles[i];
                if (!Meets(rect, obstacle))
                    continue;
                keep(tryShift(from.shift + Vec2(0, obstacle.max.y - rect.min.y), 0));
                keep(tryShift(from.shift + Vec2(0, obstacle.min.y - rect.max.y), 0));
                keep(tryShift(from.shift + Vec2(obstacle.max.x - rect.min.x, 0), 0));
                keep(tryShift(from.shift + Vec2(obstacle.min.x - rect.max.x, 0), 0));
            }
        }
    }
    spot.goal = best.shift;
}

void BoardLayout::Run(float seconds)
{
    const Camera* camera = Camera::Main();
    GatherBoards();
    if (!camera || m_boards.empty())
        return;

    m_keepOut.clear();
    std::optional<Rect> shared;
    if (*sharedFigure) {
        shared = CoverOf(*camera, **sharedFigure, m_sharedFigure, 0);
        if (shared)
            m_keepOut.push_back(*shared);
    }
    const std::span<StandingBoard* const> signs = StandingBoard::AllLive();
    for (size_t i = 0; i < signs.size(); ++i) {
        StandingBoard& sign = *signs[i];
        if (const std::optional<Rect> cover = CoverOf(*camera, sign.GetTransform(), sign.m_bounds, i))
            m_keepOut.push_back(*cover);
    }
    for (const Board* board : Board::AllLive()) {
        if (board->m_layer == Board::Layer::Screen && board->IsShown())
            m_keepOut.push_back(board->GetRect().ScreenRect());
    }

    const Rect screen{Vec2(0), Screen::Size()};
    m_spots.clear();
    for (size_t i = 0; i < m_boards.size(); ++i) {
        Board& board = *m_boards[i];
        Spot& spot = m_spots.emplace_back(Spot{
            .rect = Moved(board.FullRect(), -board.m_shift), .priority = board.m_priority, .lastGoal = board.m_goal});
        // A board off the screen stays there, and its figure is not worth finding.
        if (!board.m_follows || !Meets(spot.rect, screen))
            continue;
        spot.figure = CoverOf(*camera, *board.m_follows, board.m_figure, i);
    }
    Arrange(m_spots, m_keepOut, screen);

    // A board that is given another place eases there. While its place only drifts, as its owner or the camera
    // moves, it keeps to it, and only what is left of an earlier move eases away.
    const float ease = 1 - std::exp(-kEaseRate * seconds);
    for (size_t i = 0; i < m_boards.size(); ++i) {
        Board& board = *m_boards[i];
        const Vec2 goal = m_spots[i].goal;
        const bool drifts = glm::length(goal - board.m_goal) < kStickiness;
        const Vec2 behind = board.m_shift - (drifts ? board.m_goal : goal);
        board.m_goal = goal;
        Vec2 shift = board.m_hasBeenPlaced ? goal + behind * (1 - ease) : goal;
        // Easing never trails a board over the shared figure, which may walk into it faster than it eases away.
        if (shared && Meets(Moved(m_spots[i].rect, shift), *shared) && !Meets(Moved(m_spots[i].rect, goal), *shared))
            shift = goal;
        board.GetTransform().SetPosition(board.GetTransform().Position() + Vec3(shift - board.m_shift, 0));
        board.m_shift = shift;
        board.m_hasBeenPlaced = true;
    }
}

void BoardLayout::GatherBoards()
{
    m_boards.clear();
    for (Board* board : Board::AllLive()) {
        if (board->m_layer == Board::Layer::World && board->IsShown())
            m_boards.push_back(board);
    }
}

}  // namespace Quillo
