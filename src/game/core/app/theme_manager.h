#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Quillo {

struct ThemeProfile;

/// Applies the theme's sky and fog after each world's load.
class ThemeManager final : public Component {
public:
    static inline StaticEvent<const ThemeProfile&> onSetupTheme;

    /// The theme of the player's progress; null when there is none.
    static const ThemeProfile* Current();

private:
    void OnCreate() override;
    void SetupTheme();
};

}  // namespace Quillo
