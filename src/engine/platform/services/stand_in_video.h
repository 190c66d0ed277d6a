#pragma once

#include "engine/platform/services/rewarded_video.h"

namespace Quillo {

/// An advertising service with no network: its "video" is a wait of three seconds.
class StandInVideo : public RewardedVideo {
public:
    static constexpr float kLength = 3;  ///< Real seconds.

    enum class Supply {
        Ready,  ///< A video loads whenever it is asked for.
        None,   ///< None ever loads.
        Fail,   ///< Videos load, and fail to display.
    };

    Supply m_supply = Supply::Ready;

    void Initialize(std::string_view key, bool userConsents) override;
    bool IsReady(std::string_view adUnit) const override;
    void Load(std::string_view adUnit) override;
    void Show(std::string_view adUnit, std::string_view placement) override;
    void Advance(float seconds) override;
    float SecondsLeft() const override { return m_secondsLeft; }

private:
    enum class State { Off, Starting, Empty, Loaded, Showing };

    void Play(float seconds);

    State m_state = State::Off;
    float m_secondsLeft = 0;
    bool m_failureDue = false;
};

}  // namespace Quillo
