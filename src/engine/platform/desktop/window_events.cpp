/*
 * Empties SDL's event queue and turns what matters into flags of the window or calls on the host.
 * Pump serves the running game and Wait the background; both hand their events to Dispatch, which
 * sorts them by type. Mouse and direct touch positions become shares of the window and then,
 * through ToCanvas, canvas pixels. Presses, moves and wheel turns are dropped while the window is
 * in the background.
 */
#include "engine/platform/desktop/window_events.h"

#include "engine/platform/game_host.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

#include <SDL.h>

namespace Quillo {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kFingerIds = 512;
constexpr int kLongestWait = 500;  ///< Milliseconds: how late a signal to end may be noticed in the background.

/// `share` is in 0..1 of the window, from its top left.
Vec2 ToCanvas(Vec2 share)
{
    // SDL counts from the top and the viewport from the bottom, so y is flipped. In a window of
    // 540 x 1170 the share (0.5, 0.25) is pixel (270, 877.5) and canvas point (540, 1755).
    const Vec2 pixel = Vec2(share.x, 1 - share.y) * Vec2(Screen::WindowSize());
    const Rect viewport = Screen::Viewport();
    // Not clamped: a point on the bars gives a position outside the canvas.
    return (pixel - viewport.min) / (viewport.max - viewport.min) * Screen::Size();
}

}  // namespace

void WindowEvents::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Dispatch(event);
    m_pinch.Update();
}

bool WindowEvents::Wait()
{
    // Cleared first, so that the result speaks only of the one event handled below; further events
    // stay queued for the next call.
    m_isExposed = false;
    if (SDL_Event event; SDL_WaitEventTimeout(&event, kLongestWait))
        Dispatch(event);
    return m_isExposed && !m_isMinimised;
}

void WindowEvents::Dispatch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: m_isClosed = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            HandleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                        {event.button.x, event.button.y});
        break;
    case SDL_MOUSEMOTION: HandleMouse(TouchPhase::Moved, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEWHEEL:
        if (!IsInBackground())
            m_pinch.Turn(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN: HandleFinger(TouchPhase::Began, event); break;
    case SDL_FINGERMOTION: HandleFinger(TouchPhase::Moved, event); break;
    case SDL_FINGERUP: HandleFinger(TouchPhase::Ended, event); break;
    case SDL_KEYDOWN:
        // SDL repeats the key-down event while a key is held; only the first one counts as a
        // press.
        if (!event.key.repeat)
            HandleKey(event.key.keysym.sym);
        break;
    default: break;
    }
}

void WindowEvents::HandleWindow(int change)
{
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: m_isMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: m_isMinimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_hasLostFocus = true; break;
    // Focus clears both flags, so the window leaves the background even if no event of its
    // restoring came.
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_hasLostFocus = m_isMinimised = false; break;
    // Falls through because a new size also calls for a new picture.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::FitWindow(m_window.PixelSize()); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: m_isExposed = true; break;
    default: break;
    }
}

void WindowEvents::HandleMouse(TouchPhase phase, Int2 point)
{
    // The half aims at the middle of the pixel: in a window 540 wide, column 0 gives 0.5 / 540 and
    // column 539 gives 539.5 / 540, never quite an edge.
    if (!IsInBackground())
        m_host.FeedTouch(kMouseFinger, phase, ToCanvas((Vec2(point) + 0.5f) / Vec2(m_window.Size())));
}

void WindowEvents::HandleFinger(TouchPhase phase, const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports fingers too, but they are on the pad and not on the picture.
    if (IsInBackground() || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Folds SDL's 64-bit id into 1 to 512, clear of the mouse's 0: finger 1000 becomes 1 + 488 =
    // 489.
    const int id = kMouseFinger + 1 + int(uint64_t(finger.fingerId) % kFingerIds);
    m_host.FeedTouch(id, phase, ToCanvas({finger.x, finger.y}));
}

void WindowEvents::HandleKey(int symbol)
{
    if (symbol == SDLK_ESCAPE || symbol == SDLK_AC_BACK)
        m_host.FeedKey(Key::Back);
    else if (symbol == SDLK_SPACE)
        m_host.FeedKey(Key::Space);
    else if (symbol >= SDLK_a && symbol <= SDLK_z)
        m_host.FeedKey(Key('A' + symbol - SDLK_a));
}

}  // namespace Quillo
