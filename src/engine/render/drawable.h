#pragma once

#include "engine/scene/component.h"

#include <span>

namespace Quillo {

class DrawList;

/// Where something is drawn.
enum class DrawSpace {
    World,
    Interface,  ///< In canvas pixels, over the overlay.
};

/// A component that shows in the picture while it is live. It costs nothing in a frame that is not drawn.
class Drawable : public Component {
public:
    /// In no particular order.
    static std::span<Drawable* const> AllLive();

    virtual DrawSpace Space() const { return DrawSpace::World; }
    /// Adds what it shows. It must change nothing that the game can see.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t m_slot = 0;
};

}  // namespace Quillo
