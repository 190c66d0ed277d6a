#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Quillo {

class PlayerTrigger;
class SpeechBubble;

/// Someone who says a line in a bubble while the player is near.
class TalkingBystander : public Component {
public:
    Handle<PlayerTrigger> m_playerTrigger;
    Handle<SpeechBubble> m_speechBubble;

    bool IsPlayerNear() const { return m_isPlayerNear; }

protected:
    virtual std::string Line() const = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnPlayerNear();
    void OnPlayerFar();
    void RefreshSpeechBubble();

    bool m_isPlayerNear = false;
};

/// Sits by the wreck of what he had.
class CryingGuy final : public TalkingBystander {
private:
    std::string Line() const override;
};

/// Guards the way to the next city, and lets the player through once he has claimed the first.
class GrayHat final : public TalkingBystander {
private:
    std::string Line() const override;
};

}  // namespace Quillo
