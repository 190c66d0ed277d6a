#include "engine/platform/desktop/window_loop.h"

#include "engine/platform/game_host.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/clock.h"
#include "engine/platform/services/life_cycle.h"
#include "engine/platform/window.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace Quillo {
namespace {

std::atomic<bool> g_signalled = false;

double Now() { return Platform::Current().clock.SteadySeconds(); }

}  // namespace

WindowLoop::WindowLoop(Window& window, GameHost& host) : m_window(window), m_host(host), m_events(window, host)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { g_signalled = true; });
}

void WindowLoop::Run()
{
    m_lapStart = Now();
    while (!IsOver()) {
        WaitForNextFrame();
        m_events.Pump();
        if (m_events.IsInBackground())
            StayInBackground();
        else
            RunFrame();
    }
    m_host.GetRuntime().Quit();
}

bool WindowLoop::IsOver() const
{
    return g_signalled || m_events.IsClosed() || Platform::Current().lifeCycle.IsQuitAsked();
}

void WindowLoop::RunFrame()
{
    m_window.SetVerticalSync(Screen::VerticalSync());
    m_host.Step(Lap(), [this] { Show(); });
}

// A game that is closed in the background is not woken first, so the time away still counts at its next launch.
void WindowLoop::StayInBackground()
{
    m_host.EnterBackground();
    while (m_events.IsInBackground() && !IsOver()) {
        if (m_events.Wait())
            Show();
    }
    if (!IsOver())
        m_host.LeaveBackground(Lap());
}

// Frames are due at fixed times, so that oversleeping one does not slow the next; a late frame is not caught up.
void WindowLoop::WaitForNextFrame()
{
    const int rate = Screen::TargetFrameRate();
    const double now = Now();
    m_nextFrameTime = std::max(m_nextFrameTime + (rate > 0 ? 1.0 / rate : 0), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrameTime - now));
}

void WindowLoop::Show()
{
    m_host.Draw();
    m_window.Present();
}

double WindowLoop::Lap()
{
    const double now = Now();
    return now - std::exchange(m_lapStart, now);
}

}  // namespace Quillo
