/*
 * Turns a loaded configuration into its settled state, once per object. Both entry points end in
 * SettleOnce(), which fixes the derived switches, sets `isInitialized` and raises `onInitialized`;
 * a later call finds the flag set and leaves them alone. Initialize() has to come first if waiting
 * callbacks use the dictionaries, since it is what fills them.
 */
#include "game/core/config/game_config.h"

#include "engine/base/log.h"
#include "game/core/analytics_manager.h"
#include "game/core/config/index_by_type.h"
#include "game/core/helpers/parse_number.h"
#include "game/core/helpers/version_handler.h"
#include "game/presentation/haptic_player.h"

namespace Quillo {

void GameConfig::Initialize(std::string_view storedVersion)
{
    // Done before SettleOnce(), whose callbacks may look entries up. The dictionaries hold copies,
    // so a later edit of the lists shows only after another Initialize().
    IndexByType(idleArcade.currencyConfigList, idleArcade.currencyConfigDictionary);
    IndexByType(idleArcade.toolConfigList, idleArcade.toolConfigDictionary);
    SettleOnce(storedVersion);
}

void GameConfig::OnRemoteConfigLoadingSucceeded(const Dictionary<std::string, std::string>& /*values*/,
                                                std::string_view storedVersion)
{
    SettleOnce(storedVersion);
}

void GameConfig::WhenInitialized(Callback<> callback)
{
    if (isInitialized)
        callback();
    else
        onInitialized.Add(std::move(callback));
}

template <class Number>
bool GameConfig::TryParseDefaultValue(std::string_view text, Number& value, Number fallback)
{
    const std::optional<Number> parsed = ParseNumber<Number>(text);
    value = parsed.value_or(fallback);
    return parsed.has_value();
}

// The body lives in this source file, so other files can link only the types instantiated here.
template bool GameConfig::TryParseDefaultValue(std::string_view, int&, int);
template bool GameConfig::TryParseDefaultValue(std::string_view, float&, float);
template bool GameConfig::TryParseDefaultValue(std::string_view, uint64_t&, uint64_t);

void GameConfig::SettleOnce(std::string_view storedVersion)
{
    if (isInitialized)
        return;
    HapticPlayer::SetGlobalMinInterval(game.hapticMinInterval);
    // Set before the event is raised, so a callback that calls WhenInitialized() runs its own at
    // once instead of adding to the event being raised.
    isInitialized = true;
    application.levelArrayUse = application.cohortGameplayVersion == 1 ? 1 : 0;

    const VersionHandler version(storedVersion);
    if (version.PredatesObjectives()) {
        idleArcade.useObjectiveSystem = game.useTutorial = false;
    } else {
        if (version < "0")
            AnalyticsManager::SendEvent("objective_AB", {{"objective_system_value",
                                                          AnalyticsManager::TextOf(idleArcade.useObjectiveSystemAB)}});
        idleArcade.useObjectiveSystem = idleArcade.useObjectiveSystemAB;
    }

    Log::Info("GameConfig - OnRemoteSettingsUpdate()");
    onInitialized.RaiseOnce();
}

}  // namespace Quillo
