#pragma once

#include "engine/canvas/rect_transform.h"

#include <array>
#include <cstdint>
#include <span>

namespace Quillo {

class CanvasGroup;

/// A piece of the interface that the player must be able to read whole: a widget over the city, a counter, a card,
/// a popup. Its rectangle is its object's. The board layout keeps the world's boards clear of the figure that they
/// belong to, of each other and of the screen's own boards, and the driver lists every one that shows.
class Board final : public Element {
public:
    enum class Layer : std::uint8_t {
        World,   ///< Hangs over an object of the city, and may be moved aside when it meets another board.
        Screen,  ///< Stands in the interface: a counter, a card, a bar. World boards keep clear of it.
        Popup,   ///< A modal card. What it dims behind it is not weighed against it.
    };

    Layer m_layer = Layer::World;
    /// What it belongs to in the city, whose figure it keeps clear of. None for the screen's own boards.
    Handle<Transform> m_follows;
    /// Of two world boards that meet, the one with the lower priority gives way.
    int m_priority = 0;

    /// The enabled boards on active objects, oldest first.
    static std::span<Board* const> AllLive();

    /// The band across the screen from `bottom` up to the lowest shown board of the Screen layer that stands wholly
    /// above it, or up to the top: the room that the interface leaves over a card, in canvas pixels.
    static Rect RoomAbove(float bottom);

    /// Drawn at all: it has a size at its scale, and no group above it fades it out.
    bool IsShown() const;
    /// Its rectangle at full scale, in canvas pixels.
    Rect FullRect() const;
    /// How far the layout has moved it from where its owner put it, in canvas pixels. Whoever places a world board
    /// adds it; the layout moves the board by the change of it.
    Vec2 Shift() const { return m_shift; }

private:
    friend class BoardLayout;

    void OnEnable() override;
    void OnDisable() override;

    std::array<Handle<CanvasGroup>, 3> m_groups;
    Bounds m_figure;  ///< Around what it belongs to, in its space, as last found.
    Vec2 m_shift{0};
    Vec2 m_goal{0};                ///< The shift that it eases towards.
    bool m_hasBeenPlaced = false;  ///< Since it was last enabled: its first placement is instant.
};

/// A board that the city itself draws, such as the price on a pad: the layout cannot move it, but the boards over the
/// world keep clear of what the main camera shows of its meshes.
class StandingBoard final : public Component {
public:
    /// The enabled ones on active objects, oldest first.
    static std::span<StandingBoard* const> AllLive();

private:
    friend class BoardLayout;

    void OnEnable() override;
    void OnDisable() override;

    Bounds m_bounds;  ///< Of its meshes in its own space, as last found.
};

}  // namespace Quillo
