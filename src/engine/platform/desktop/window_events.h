#pragma once

#include "engine/platform/desktop/wheel_pinch.h"

union SDL_Event;

namespace Quillo {

class Window;

/// Turns what happens to a window into what happens to a phone: the mouse is a finger, the wheel a pinch, Escape
/// the back key, and a window that is minimised or has lost the focus is in the background.
class WindowEvents {
public:
    WindowEvents(Window& window, GameHost& host) : m_window(window), m_host(host), m_pinch(host) {}

    /// Handles what has happened since the last frame.
    void Pump();

    /// Sleeps until something happens, or briefly if nothing does. True when the window must be drawn again.
    bool Wait();

    bool IsInBackground() const { return m_isMinimised || m_hasLostFocus; }
    bool IsClosed() const { return m_isClosed; }

private:
    void Dispatch(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleMouse(TouchPhase phase, Int2 point);
    void HandleFinger(TouchPhase phase, const SDL_Event& event);
    void HandleKey(int symbol);

    Window& m_window;
    GameHost& m_host;
    WheelPinch m_pinch;
    bool m_isMinimised = false;
    bool m_hasLostFocus = false;
    bool m_isClosed = false;
    bool m_isExposed = false;
};

}  // namespace Quillo
