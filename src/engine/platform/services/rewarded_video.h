#pragma once

#include "engine/base/event.h"

#include <string_view>

namespace Quillo {

/// The advertising service. It reports between two frames, never from inside the call that asked.
class RewardedVideo {
public:
    Event<> onInitialized;
    Event<> onDisplayed;
    Event<> onDisplayFailed;
    Event<> onHidden;

    virtual ~RewardedVideo() = default;

    virtual void Initialize(std::string_view key, bool userConsents) = 0;

    virtual bool IsReady(std::string_view adUnit) const = 0;

    /// May be asked every frame.
    virtual void Load(std::string_view adUnit) = 0;

    /// Uses the loaded video up. Reports `onDisplayed` and then `onHidden`, or else `onDisplayFailed`.
    virtual void Show(std::string_view adUnit, std::string_view placement) = 0;

    /// For the frame loop: lets real time pass, and makes the reports that are due.
    virtual void Advance(float seconds) = 0;

    /// Real seconds for which the video will go on covering the game. The game's frames are held until it is 0.
    virtual float SecondsLeft() const = 0;

    /// Raised with `SecondsLeft` whenever that changes, for whoever draws the video's place.
    Event<float> onProgress;
};

}  // namespace Quillo
