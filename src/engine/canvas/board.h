#pragma once

#include "engine/canvas/rect_transform.h"

#include <cstdint>

namespace Quillo {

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
};

}  // namespace Quillo
