#pragma once

#include "game/ui/displays/world_display.h"

#include <string>

namespace Quillo {

/// What a character says. An empty text reads "...".
class SpeechBubble final : public BubbleDisplay<SpeechBubble> {
public:
    Handle<Label> m_text;

    /// Leaves it shown or hidden as it is.
    void Init(Transform* mouth) { m_uiFollower->Follow(mouth); }

    /// Shows `baseText` at once, and after `delay` seconds types both texts over it in `time` seconds.
    void SetText(std::string_view baseText, std::string_view textToTween, float time, float delay);
    /// Typing that is under way goes on.
    void SetText(std::string_view text);
    const std::string& GetText() const;

private:
    Tween m_textTween;
};

class SpeechBubblePool final : public DisplayPool<SpeechBubble, SpeechBubblePool> {};

}  // namespace Quillo
