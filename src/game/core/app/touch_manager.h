#pragma once

#include "engine/base/math.h"
#include "game/core/containers/singleton.h"

namespace Quillo {

/// A probe that follows the first finger.
class TouchManager final : public Singleton<TouchManager> {
public:
    LayerMask BackgroundMask() const { return m_backgroundMask; }
    /// Where that finger was last seen, in canvas pixels.
    Vec2 TouchPosition() const { return m_touchPosition; }

private:
    void OnStart() override;
    void OnUpdate() override;

    LayerMask m_backgroundMask;
    Vec2 m_touchPosition;
};

}  // namespace Quillo
