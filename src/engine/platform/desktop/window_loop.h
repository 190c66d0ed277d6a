#pragma once

#include "engine/platform/desktop/window_events.h"

namespace Quillo {

/// Runs a game in a window, in real time.
class WindowLoop {
public:
    /// From here on SIGTERM, SIGINT and SIGHUP close the window in place of killing the process.
    WindowLoop(Window& window, GameHost& host);

    /// Returns when the window is closed or the game asks to end, after the quit hooks.
    void Run();

private:
    bool IsOver() const;
    void RunFrame();
    void StayInBackground();
    void WaitForNextFrame();
    void Show();
    /// Real seconds since the last call.
    double Lap();

    Window& m_window;
    GameHost& m_host;
    WindowEvents m_events;
    double m_lapStart = 0;
    double m_nextFrameTime = 0;
};

}  // namespace Quillo
