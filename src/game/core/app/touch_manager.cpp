/*
 * Copies the first touch's position on each update and skips updates without touches, so the last
 * position outlives the finger.
 */
#include "game/core/app/touch_manager.h"

#include "engine/platform/input.h"
#include "game/core/layers.h"

namespace Quillo {

void TouchManager::OnStart() { m_backgroundMask = LayerMask::Of({Layers::kBackground}); }

void TouchManager::OnUpdate()
{
    if (const std::span touches = Input::Touches(); !touches.empty())
        m_touchPosition = touches.front().position;
}

}  // namespace Quillo
