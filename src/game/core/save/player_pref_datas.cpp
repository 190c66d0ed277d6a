/*
 * Copies a few settings between the platform's settings store and a plain struct. Loading and
 * saving walk the same list in VisitSettings, so both use the same key for a field, and the type
 * of the field picks the Read or Write overload.
 */
#include "game/core/save/player_pref_datas.h"

#include "engine/platform/platform.h"
#include "engine/platform/storage/settings_store.h"

namespace Quillo {
namespace {

// The mirror may be const, as it is when saving. A new setting needs its line here to be loaded
// and saved.
void VisitSettings(auto& mirror, auto visit)
{
    visit(PlayerPrefKey::SoundActive, mirror.soundActive);
    visit(PlayerPrefKey::VibrationActive, mirror.vibrationActive);
    visit(PlayerPrefKey::JoystickVisible, mirror.joystickVisible);
    visit(PlayerPrefKey::MusicVolume, mirror.musicVolume);
    visit(PlayerPrefKey::SfxVolume, mirror.sfxVolume);
    visit(PlayerPrefKey::EnableNotifications, mirror.enableNotifications);
    visit(PlayerPrefKey::FirstTimeOEPopup, mirror.firstTimeOEPopup);
}

// The field's present value is passed as the fallback, so a missing key keeps the struct's
// default.
void Read(const SettingsStore& store, std::string_view key, bool& value) { value = store.GetInt(key, value) != 0; }
void Read(const SettingsStore& store, std::string_view key, float& value) { value = store.GetFloat(key, value); }
void Write(SettingsStore& store, std::string_view key, bool value) { store.SetInt(key, value ? 1 : 0); }
void Write(SettingsStore& store, std::string_view key, float value) { store.SetFloat(key, value); }

}  // namespace

PlayerPrefDatas PlayerPrefDatas::LoadDatas()
{
    PlayerPrefDatas mirror;
    VisitSettings(mirror, [](std::string_view key, auto& value) { Read(Platform::Current().settings, key, value); });
    return mirror;
}

void PlayerPrefDatas::SaveDatas() const
{
    VisitSettings(*this, [](std::string_view key, auto value) { Write(Platform::Current().settings, key, value); });
}

}  // namespace Quillo
