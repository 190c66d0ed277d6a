#pragma once

#include "engine/base/handle.h"

#include <string_view>
#include <vector>

namespace Quillo {

struct SoundInfo;
struct SoundLibrairyInfo;

/// The sounds that code asks for: `SoundManager::Instance()->PlaySound(SoundKeys::UI::Collect)`. The groups only sort
/// the keys; a sound's track comes from the library.
namespace SoundKeys {

/// Reads as a pointer to the library's sound of the same name: null before FindAllKeys(), or when there is none.
class Key {
public:
    explicit Key(std::string_view name);
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    operator const SoundInfo*() const { return m_sound; }
    const SoundInfo* operator->() const { return m_sound.operator->(); }
    std::string_view Name() const { return m_name; }

private:
    friend void FindAllKeys(const SoundLibrairyInfo* library);

    /// Of every key that code asks for.
    std::vector<std::string_view> Names();

    std::string_view m_name;
    Handle<const SoundInfo> m_sound;
};

/// Warns of each key that the library lacks. Does nothing without a library.
void FindAllKeys(const SoundLibrairyInfo* library);

/// Of every key that code asks for.
std::vector<std::string_view> Names();

namespace Music {
extern Key WorldTheme0_0, SpeakerBass, LowriderSong, WorldTheme1_0, SingConcert, WorldTheme0_1, WorldTheme1_1,
    NewCityJingle;
}

namespace Sfx {
extern Key Punch, Pistol, Crowbar, Wheeltool, Footstep, Helicopter, Shake, Bop, BallKick, OpenDoor, CloseDoor,
    WaterSplash, CopWhistle, BasketBallCatch, BasketBallHitHoop, BasketBallSwoosh, BasketBallBounceGround,
    BasketBallThrow, LowriderBadTiming, LowriderGoodTiming, Strungle, Steal, CloseBuilding, OpenBuilding, Code, Alarm;
}

namespace UI {
extern Key ClaimBtn, ChestOpen, CashIn, Collect, FireWork, GrowingCurrency, FinishTask, TileUnlock, UpgradeBtn,
    ClickBtn, CurrencyGain, Stack3, Stack4, CollectBetter, SwooshOpen, SwooshClose, BasketBallBuzzer,
    BasketBallClockTick, Busted, LowriderBoo;
}

}  // namespace SoundKeys
}  // namespace Quillo
