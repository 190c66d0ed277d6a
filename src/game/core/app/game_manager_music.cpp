/*
 * Keeps one audio source playing the music of the city where the player stands. PlayGameTheme
 * picks the sound from the world index and the zone of the player's tile. SwitchTheme fades the
 * running source out and then gives that same source the next city's sound, while FadeOutGameTheme
 * only silences it. They share m_gameThemeAudioSource, which PlayGameTheme fills and ForgetTheme
 * empties.
 */
#include "engine/motion/tweens.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr float kThemeFadeTime = 1;
constexpr float kNextCityFadeInTime = 0.5f;
/// Of the screen's fade, so that the music is gone before the picture is.
constexpr float kFadeOutShare = 0.8f;

const SoundInfo* FindTheme(int worldIndex, int cityIndex)
{
    return SoundManager::Instance()->FindKey(fmt::format("WorldTheme{}_{}", worldIndex, cityIndex));
}

const Tile* PlayersTile(const Tilemap& tilemap)
{
    // The saved position may match no tile of this tilemap; the spawn point's tile then stands in,
    // and the result is null if that is missing too.
    const Tile* saved = tilemap.FindTile(ApplicationManager::Datas().playerTilePosition());
    return saved ? saved : tilemap.FindTile(tilemap.spawnPoint);
}

}  // namespace

bool GameManager::IsThemePlaying() const { return m_gameThemeAudioSource && m_gameThemeAudioSource->IsPlaying(); }

// Empties the handle and kills the tweens of the source it held, so that no fade goes on for a
// source this object has let go.
void GameManager::ForgetTheme() { Tweens::Kill(std::exchange(m_gameThemeAudioSource, {})); }

void GameManager::PlayGameTheme()
{
    const Tilemap* tilemap = CurrentTilemap();
    const Tile* tile = tilemap ? PlayersTile(*tilemap) : nullptr;
    // World 1 and city zone 2 ask for the key "WorldTheme1_2".
    const SoundInfo* theme = tile ? FindTheme(m_currentLevelIndex, tile->ZoneIn(kCityLayer)) : nullptr;
    if (!theme)
        return;
    // A fade-out still under way would otherwise pull the volume down against the fade-in below.
    Tweens::Kill(m_gameThemeAudioSource);
    SoundManager& sounds = *SoundManager::Instance();
    if (IsThemePlaying())
        sounds.FadeAudioSource(m_gameThemeAudioSource, kThemeFadeTime, 0, theme->volume.y);
    else
        m_gameThemeAudioSource = sounds.PlaySound(theme, PlaySoundOptions::FadeIn());
}

void GameManager::SwitchTheme(int cityIndex)
{
    if (!IsThemePlaying())
        return;
    // Runs when the fade-out has ended, and reads the world index and the source only then; the
    // city index is fixed at the call.
    const auto playNext = [this, cityIndex] {
        SoundManager::Instance()->PlaySound(
            FindTheme(m_currentLevelIndex, cityIndex),
            {.Fade = true, .FadeDuration = kNextCityFadeInTime, .RecycleAudioSource = m_gameThemeAudioSource});
    };
    SoundManager& sounds = *SoundManager::Instance();
    sounds.PlaySound(SoundKeys::Music::NewCityJingle);
    sounds.FadeAudioSource(m_gameThemeAudioSource, kThemeFadeTime, m_gameThemeAudioSource->Volume(), 0, Ease::InOutSine,
                           {this, playNext});
}

void GameManager::FadeOutGameTheme(Callback<> callback)
{
    const float duration = ApplicationManager::Config().ui.fadeTransitionDuration * kFadeOutShare;
    // Without a source the fade starts from 0, and the callback is still handed on.
    const float volume = m_gameThemeAudioSource ? m_gameThemeAudioSource->Volume() : 0;
    SoundManager::Instance()->FadeAudioSource(m_gameThemeAudioSource, duration, volume, 0, Ease::InOutSine,
                                              std::move(callback));
}

}  // namespace Quillo
