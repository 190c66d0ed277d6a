#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {

class Tile;

/// An arrow that bobs over a door once its tile has appeared.
class HighlightDoor final : public Component {
public:
    Handle<Transform> m_highlightArrow;
    Handle<Tile> m_associatedTile;  ///< Optional; the arrow also starts when the tilemap has loaded.

    void StartAnimation();

private:
    void OnCreate() override;
    void OnDestroy() override { s.Kill(); }

    Tween s;
};

}  // namespace Quillo
