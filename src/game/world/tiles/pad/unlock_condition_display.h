#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace Quillo {

class SpriteRenderer;
class WorldText;
struct Sprite;

/// The sign of a payment pad.
class UnlockConditionDisplay final : public Component {
public:
    Handle<WorldText> m_unlockConditionText;      ///< Beside the icon.
    Handle<WorldText> m_unlockConditionTextFull;  ///< Over the whole sign.
    Handle<SpriteRenderer> m_unlockConditionIcon;

    /// Without an icon the text takes the whole sign.
    void SetDisplay(const Sprite* icon, std::string_view text) const;
};

}  // namespace Quillo
