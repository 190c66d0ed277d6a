/*
 * Commands that deal with the game itself and therefore refuse to work in a development scene.
 * Start taps away the GDPR popup if there is one and waits for the world to show; Saved answers
 * with the saved record and the amount of each currency.
 */
#include "driver/core/command.h"
#include "driver/core/driver.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/scene_loading.h"
#include "game/core/save/game_datas.h"
#include "game/core/save/saved_json.h"
#include "game/ui/fades/fade_manager.h"
#include "game/ui/gdpr_popup.h"

namespace Quillo::Drive {
namespace {

constexpr double kLongestStart = 30;

void ExpectGame(Phone& phone)
{
    phone.Host();
    if (!ApplicationManager::IsInitialized())
        throw CommandError("a development scene is running, not the game");
}

Json Start(Driver& driver, Arguments&)
{
    Phone& phone = driver.GetPhone();
    ExpectGame(phone);
    if (FindInScene<UI::GDPRPopup>())
        driver.Do("tap AcceptBtn");

    const Handle<SceneLoading> loadingScreen = FindInScene<SceneLoading>();
    // The fade is looked at only once the loading screen is gone; both must be over.
    const auto isRevealed = [&] { return !loadingScreen && !FadeManager::Instance()->m_fadeEffect->IsLive(); };
    if (!phone.WaitUntil(kLongestStart, isRevealed))
        throw CommandError("the world was not revealed within {} seconds", kLongestStart);
    return {};
}

Json Saved(Driver& driver, Arguments&)
{
    ExpectGame(driver.GetPhone());
    Json held;
    for (const Currency::Type type : ValuesOf<Currency::Type>())
        held[NameOf(type)] = ApplicationManager::GetCurrency(type);
    // The record is serialised to text and parsed again, so that it nests as JSON that pointers
    // can reach into.
    return {{"record", Json::parse(ToJson(ApplicationManager::Datas().GetSavedDatas()))}, {"held", held}};
}

const Command kStart("start", Start);
const Command kSaved("saved", Saved);

}  // namespace
}  // namespace Quillo::Drive
