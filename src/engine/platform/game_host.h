#pragma once

#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

#include <map>

namespace Quillo {

/// One launch of the game on the current platform, as a phone would run it. The window and the driver both play
/// through this, so they cannot differ.
class GameHost {
public:
    GameHost(uint64_t seed, Int2 windowPixels);

    /// Runs a frame, `seconds` of real time after the last. While a video covers the game, only the time passes.
    void Step(double seconds, const std::function<void()>& draw = {});

    /// Draws the frame as it stands. The first call needs an open Window, which must outlive this.
    DrawStats Draw();

    /// In canvas pixels. No press reaches a game that a video covers.
    void FeedTouch(int id, TouchPhase phase, Vec2 position);
    void FeedKey(Key key);

    /// Takes the fingers off the screen, and calls the pause hooks.
    void EnterBackground();
    /// After `seconds` of real time without a frame.
    void LeaveBackground(double seconds);

    Runtime& GetRuntime() { return m_runtime; }
    /// Made at the first call.
    Renderer& GetRenderer();

private:
    void CancelTouches();

    Runtime m_runtime;
    std::unique_ptr<Renderer> m_renderer;
    OverlayList m_overlay;
    std::map<int, Vec2> m_fingers;  ///< Where each finger that is down was last.
};

}  // namespace Quillo
