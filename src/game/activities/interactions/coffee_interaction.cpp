/*
 * Sells the Money buff by the cup: the event works out the next size from the buff that runs and
 * raises it for the buff manager, while the stand moves the camera in and out around the latched
 * enter and exit.
 */
#include "game/activities/interactions/coffee_interaction.h"

#include "engine/base/log.h"
#include "game/activities/interactions/interact_ui.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/camera/camera_manager.h"

namespace Quillo {

CoffeeInteractEvent::CoffeeInteractEvent(Sprite sprite, Sprite outlineSprite, Template<InteractUI> coffeeUI)
    : ARewardedInteractEvent(std::move(sprite), std::move(outlineSprite)), m_coffeeUI(std::move(coffeeUI))
{
}

namespace {

const std::vector<int>& CupSizes() { return ApplicationManager::Config().idleArcade.coffeeDuration; }

}  // namespace

std::optional<float> CoffeeInteractEvent::NextCupDuration()
{
    const std::vector<int>& sizes = CupSizes();
    if (sizes.size() < kCupSizes) {
        Log::Error("The coffee has {} cup sizes, and needs {}", sizes.size(), kCupSizes);
        return std::nullopt;
    }
    // A cup picks its size by the length of the buff as it was granted, not by the time that is left of it.
    const Buff* running = BuffManager::GetBuffOfType(BuffType::Money);
    if (!running)
        return float(sizes[0]);
    // With sizes 60, 120 and 180, no buff gives 60, a buff granted for 60 gives 120, and one
    // granted for 120 or 180 gives 180, so the largest cup repeats.
    return float(running->duration >= float(sizes[1]) ? sizes[2] : sizes[1]);
}

float CoffeeInteractEvent::BuffTotalDuration() { return CupSizes().empty() ? 0 : float(CupSizes().back()); }

void CoffeeInteractEvent::InteractBehaviour()
{
    if (const std::optional<float> duration = NextCupDuration())
        onCoffeeDrink.Raise(BuffType::Money, *duration, BuffTotalDuration(), BuffManager::BuffMode::Set);
}

void CoffeeInteractBehaviour::Init() { MakeInteractEvent<CoffeeInteractEvent>(sprite, outline(), m_interactUI); }

void CoffeeInteractBehaviour::OnInteractTriggered()
{
    // Asked before the base call, which sets the latch and would make this false; a second enter
    // during the same stay must not move the camera again.
    if (!CanOpen())
        return;
    if (const Handle<PlayerCharacter> player = GameManager::Player())
        CameraManager::ShowCoffeeCamera(&player->GetTransform());
    ALatchedInteractBehaviour::OnInteractTriggered();
}

void CoffeeInteractBehaviour::OnInteractExitTrigger()
{
    // Read before the base call clears the latch, so the camera returns only after an enter that
    // opened the stand.
    if (m_triggered)
        CameraManager::ReturnToGameCamera();
    ALatchedInteractBehaviour::OnInteractExitTrigger();
}

}  // namespace Quillo
