#include "game/presentation/effects/fx_manager.h"

#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/ui/fades/fade_manager.h"

namespace Quillo {

void FXManager::ShowBlackScreen() { FadeManager::ShowBlackScreen(); }
void FXManager::FadeIn(float delay) { StartRoutine(FadeInCR(delay)); }

Routine FXManager::FadeInCR(float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    FadeManager::FadeOut(ApplicationManager::Config().ui.fadeTransitionDuration,
                         {this, [] { onFadeInFinishedAction.RaiseOnce(); }});
}

}  // namespace Quillo
