/*
 * Copies a theme's sky and fog to the current environment; without fog, the previous colour and
 * distances stay there, disabled.
 */
#include "game/core/config/theme_profile.h"

#include "engine/render/environment.h"

namespace Quillo {

void ThemeProfile::Apply() const
{
    Environment& environment = Environment::Current();
    environment.sky = skybox;
    environment.fog.isEnabled = enableFog;
    if (enableFog)
        environment.fog = {true, fogColor, fogStartDistance, fogEndDistance};
}

}  // namespace Quillo
