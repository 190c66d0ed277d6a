#pragma once

#include "engine/base/math.h"

#include <optional>
#include <span>
#include <vector>

namespace Quillo {

class Board;
class Transform;

/// Keeps the world's boards readable: each clear of the figure it belongs to, of the one figure that every board
/// keeps clear of (the player's), of the screen's boards, of the boards that rank above it, and of the screen's
/// edges, moved as little as it can. A board keeps its place until another is clearly better, and eases to a new one,
/// so that crowded boards do not jitter.
class BoardLayout {
public:
    /// One world board as the layout weighs it, in canvas pixels.
    struct Spot {
        Rect rect;                   ///< Where its owner puts it.
        std::optional<Rect> figure;  ///< Of what it belongs to.
        int priority = 0;
        Vec2 lastGoal{0};  ///< The shift that it was given last.
        Vec2 goal{0};      ///< Out: the shift that it is given now.
    };

    static constexpr float kGap = 10;   ///< Canvas pixels between a board and what it keeps clear of.
    static constexpr float kEdge = 12;  ///< Canvas pixels between a board and the screen's side.
    /// Canvas pixels at the screen's top and bottom that hold nothing to read: the phone draws its own there.
    static constexpr float kTopBand = 110;
    static constexpr float kBottomBand = 60;
    static constexpr float kStickiness = 60;  ///< How many pixels of moving a new place must save to be taken.
    static constexpr float kEaseRate = 12;    ///< Per second: the share of its way that a board makes up.

    /// The figure that every world board keeps clear of; none to have none.
    static void SetSharedFigure(Transform* figure);

    /// Gives each spot its goal, within the screen's sides and clear of its top and bottom bands. A spot that lies
    /// wholly off the screen stays where it is.
    void Arrange(std::span<Spot> spots, std::span<const Rect> keepOut, Rect screen);

    /// Arranges the live world boards as the main camera shows their figures, then eases each towards its goal.
    /// Allocates nothing once it has seen its most crowded frame.
    void Run(float seconds);

private:
    void Place(Spot& spot, std::span<const Rect> keepOut, Rect screen);
    void GatherBoards();

    Bounds m_sharedFigure;  ///< In its own space, as last found.
    std::vector<Board*> m_boards;
    std::vector<Spot> m_spots;
    std::vector<Rect> m_keepOut;
    std::vector<size_t> m_order;
    std::vector<Rect> m_placed;
    std::vector<Rect> m_obstacles;
};

}  // namespace Quillo
