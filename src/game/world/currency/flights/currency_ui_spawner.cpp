/*
 * Moves currency icons over the screen between a point of the world and a counter in the top bar.
 * Both ends are looked up again each frame, so an icon keeps up with a moving camera, object or
 * counter. Spending only swaps the ends and picks another ease. Without a counter, Spawn skips the
 * icon and calls the callback at once.
 */
#include "game/world/currency/flights/currency_ui_spawner.h"

#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/platform/screen.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/ui/displays/ui_follower.h"
#include "game/ui/top_bar/money_top_canvas.h"

namespace Quillo {
namespace {

constexpr float kWidestBow = 1.0f / 20;  ///< Of the screen's height.

/// 0 at both ends of the way and 1 in its middle.
float Bow(float progress)
{
    // Both halves give 1 at 0.5, so they join without a jump. The bow opens early and closes late:
    // 0.25 gives about 0.71, 0.75 gives about 0.94.
    return progress <= 0.5f ? Eased(Ease::OutSine, 2 * progress) : 1 - Eased(Ease::InQuart, 2 * progress - 1);
}

CurrencyCounter* CounterOf(Currency::Type type)
{
    const Handle<MoneyTopCanvas> bar = MoneyTopCanvas::Instance();
    return bar ? bar->CounterOf(type) : nullptr;
}

}  // namespace

std::optional<Vec2> CurrencyUISpawner::GetCurrencyUIPosition(Currency::Type currencyType)
{
    const CurrencyCounter* counter = CounterOf(currencyType);
    if (!counter)
        return std::nullopt;
    return counter->CurrencyIcon().GetRect().ScreenRect().Center();
}

void CurrencyUISpawner::Init(Currency currency, const FollowingUtility& worldTarget, bool isSpending,
                             ScreenLanding onSpawnDone)
{
    m_currency = currency;
    m_targetPosition = worldTarget;
    m_isSpending = isSpending;
    m_transition = 0;
    m_onSpawnDone = std::move(onSpawnDone);
    m_image->m_sprite = ApplicationManager::Assets().currencyAssetDictionary.At(currency.type).sprite;
    m_worldOnScreen = IndicatorsUtilities::WorldToUI(worldTarget.GetPosition()).value_or(Vec2{});
    // This has to be set before the first Place, which falls back on it when the counter is
    // missing.
    m_position = isSpending ? GetCurrencyUIPosition(currency.type).value_or(m_worldOnScreen) : m_worldOnScreen;

    const float widest = Screen::Size().y * kWidestBow;
    // The bow is only up or down. On a screen 1080 high it reaches at most 54 either way.
    m_randomOffset = {0, Random().Range(-widest, widest)};
    StartRoutine(FlyCR());
}

Routine CurrencyUISpawner::FlyCR()
{
    co_await FlightCR(&m_transition, m_animationTime, [this] { Place(); });
    Land();
}

void CurrencyUISpawner::Place()
{
    // Incoming currency asks for its counter to be visible on every frame of the flight; spending
    // leaves the counter as it is.
    if (!m_isSpending) {
        if (CurrencyCounter* counter = CounterOf(m_currency.type))
            counter->SetVisible(true, true);
    }
    // If the counter goes away during the flight, the icon's last straight-line place stands in
    // for it.
    const Vec2 counter = GetCurrencyUIPosition(m_currency.type).value_or(m_position);
    // A point that the camera cannot show keeps the last place where it could.
    const Vec2 world = IndicatorsUtilities::WorldToUI(m_targetPosition.GetPosition()).value_or(m_worldOnScreen);
    m_worldOnScreen = world;
    const float progress = Eased(m_isSpending ? m_animationEaseFromUI : m_animationEaseToUI,
                                 FlightProgress(m_transition, m_animationTime));
    m_position = m_isSpending ? Lerp(counter, world, progress) : Lerp(world, counter, progress);
    // The bow goes into the drawn position only. Kept in `m_position`, it would add up from frame
    // to frame whenever that serves as the fallback above.
    GetTransform().SetPosition(Vec3(m_position + m_randomOffset * Bow(progress), 0));
}

// The callback is moved out here because this class, unlike WorldPiece, does not clear it on
// return to the pool.
void CurrencyUISpawner::Land() { CurrencyUISpawnerPool::Arrive(*this, std::exchange(m_onSpawnDone, {}), m_currency); }

void CurrencyUISpawnerPool::Spawn(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                                  bool isSpending, ScreenLanding onSpawnDone)
{
    if (CurrencyUISpawner* icon = CurrencyUISpawner::GetCurrencyUIPosition(type) ? TakePiece() : nullptr)
        icon->Init({type, amount}, position, isSpending, std::move(onSpawnDone));
    else
        onSpawnDone({type, amount});
}

RoutineHandle CurrencyUISpawnerPool::SpawnCurrency(Currency::Type type, uint64_t amount,
                                                   const FollowingUtility& position, bool isSpending,
                                                   ScreenLanding onSpawnDone, PieceDeparture onUniqueSpawn)
{
    return StartSplit(amount, std::move(onUniqueSpawn),
                      [=](uint64_t piece) { Spawn(type, piece, position, isSpending, onSpawnDone); });
}

}  // namespace Quillo
