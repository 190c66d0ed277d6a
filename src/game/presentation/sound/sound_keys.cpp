/*
 * Ties the sound names used in code to the entries of a library. Each key adds itself to one
 * shared list as it is constructed during static initialization. FindAllKeys() later walks that
 * list and points each key at its sound, so a key reads as null until then. Names() reads the same
 * list.
 */
#include "game/presentation/sound/sound_keys.h"

#include "game/presentation/sound/sound_librairy_info.h"

namespace Quillo::SoundKeys {
namespace {

// Defined above the keys, because objects of one source file are initialized in order and each
// key's constructor appends here. Nothing takes a key out again, so a key has to live as long as
// the program.
std::vector<Key*> s_allKeys;

}  // namespace

Key::Key(std::string_view name) : m_name(name) { s_allKeys.push_back(this); }

void FindAllKeys(const SoundLibrairyInfo* library)
{
    // Without a library the keys keep whatever they pointed to before.
    if (!library)
        return;
    for (Key* key : s_allKeys)
        key->m_sound = library->FindKey(key->m_name);
}

std::vector<std::string_view> Names()
{
    std::vector<std::string_view> names;
    for (const Key* key : s_allKeys)
        names.push_back(key->Name());
    return names;
}

// The string is what gets looked up, not the identifier, so it must equal the library's name
// exactly, case included. A new key needs its definition here and its extern declaration in the
// header.
Key Music::WorldTheme0_0{"WorldTheme0_0"};
Key Music::SpeakerBass{"SpeakerBass"};
Key Music::LowriderSong{"LowriderSong"};
Key Music::WorldTheme1_0{"WorldTheme1_0"};
Key Music::SingConcert{"SingConcert"};
Key Music::WorldTheme0_1{"WorldTheme0_1"};
Key Music::WorldTheme1_1{"WorldTheme1_1"};
Key Music::NewCityJingle{"NewCityJingle"};

Key Sfx::Punch{"Punch"};
Key Sfx::Pistol{"Pistol"};
Key Sfx::Crowbar{"Crowbar"};
Key Sfx::Wheeltool{"Wheeltool"};
Key Sfx::Footstep{"Footstep"};
Key Sfx::Helicopter{"Helicopter"};
Key Sfx::Shake{"Shake"};
Key Sfx::Bop{"Bop"};
Key Sfx::BallKick{"BallKick"};
Key Sfx::OpenDoor{"OpenDoor"};
Key Sfx::CloseDoor{"CloseDoor"};
Key Sfx::WaterSplash{"WaterSplash"};
Key Sfx::CopWhistle{"CopWhistle"};
Key Sfx::BasketBallCatch{"BasketBallCatch"};
Key Sfx::BasketBallHitHoop{"BasketBallHitHoop"};
Key Sfx::BasketBallSwoosh{"BasketBallSwoosh"};
Key Sfx::BasketBallBounceGround{"BasketBallBounceGround"};
Key Sfx::BasketBallThrow{"BasketBallThrow"};
Key Sfx::LowriderBadTiming{"LowriderBadTiming"};
Key Sfx::LowriderGoodTiming{"LowriderGoodTiming"};
Key Sfx::Strungle{"Strungle"};
Key Sfx::Steal{"Steal"};
Key Sfx::CloseBuilding{"CloseBuilding"};
Key Sfx::OpenBuilding{"OpenBuilding"};
Key Sfx::Code{"Code"};
Key Sfx::Alarm{"Alarm"};

Key UI::ClaimBtn{"ClaimBtn"};
Key UI::ChestOpen{"ChestOpen"};
Key UI::CashIn{"CashIn"};
Key UI::Collect{"Collect"};
Key UI::FireWork{"FireWork"};
Key UI::GrowingCurrency{"GrowingCurrency"};
Key UI::FinishTask{"FinishTask"};
Key UI::TileUnlock{"TileUnlock"};
Key UI::UpgradeBtn{"UpgradeBtn"};
Key UI::ClickBtn{"ClickBtn"};
Key UI::CurrencyGain{"CurrencyGain"};
Key UI::Stack3{"Stack3"};
Key UI::Stack4{"Stack4"};
Key UI::CollectBetter{"CollectBetter"};
Key UI::SwooshOpen{"SwooshOpen"};
Key UI::SwooshClose{"SwooshClose"};
Key UI::BasketBallBuzzer{"BasketBallBuzzer"};
Key UI::BasketBallClockTick{"BasketBallClockTick"};
Key UI::Busted{"Busted"};
Key UI::LowriderBoo{"LowriderBoo"};

}  // namespace Quillo::SoundKeys
