#pragma once

namespace Quillo {

/// What the game asks of the loop that runs it. The loop answers through the components' pause and quit hooks.
class LifeCycle {
public:
    /// The game ends after this frame, as if its window had been closed.
    void Quit() { m_quitAsked = true; }
    bool IsQuitAsked() const { return m_quitAsked; }

private:
    bool m_quitAsked = false;
};

}  // namespace Quillo
