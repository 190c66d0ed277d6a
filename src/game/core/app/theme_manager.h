#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Quillo {

struct ThemeProfile;

/// Applies the theme's sky and fog after each world's load.
class ThemeManager final : public Component {
public:
    static inline StaticEvent<const ThemeProfile&> onSetupTheme;

private:
    void OnCreate() override;
    void SetupTheme();
};

}  // namespace Quillo
