#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class Animator;

/// A spectator at a minigame, who cheers or sulks at the result: its animator's triggers "Win" and "Lose".
class MinigameSupporter final : public Component {
public:
    bool m_isWithPlayer = true;  ///< On the player's side: he cheers when the player wins.
    Handle<Animator> m_animator;

    void OnPlayerWin();
    void OnPlayerLose();

private:
    /// Back to the default state each time he comes.
    void OnEnable() override;
};

}  // namespace Quillo
