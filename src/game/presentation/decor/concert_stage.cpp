/*
 * Swaps the game's theme for a stage's own music while the player is inside a trigger. Entering
 * fades the theme out and starts or raises the stage's source; leaving fades that source and
 * brings the theme back. The derived stages only choose which sound is played.
 */
#include "game/presentation/decor/concert_stage.h"

#include "engine/audio/audio_source.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/game_manager.h"
#include "game/presentation/sound/sound_info.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {
namespace {

constexpr float kFadeTime = 1;  ///< Seconds.

}  // namespace

void ConcertStage::OnCreate()
{
    if (!m_playerTrigger)
        return;
    m_playerTrigger->onTriggerEnter.Add(this, &ConcertStage::PlaySpeakersTheme);
    m_playerTrigger->onTriggerExit.Add(this, &ConcertStage::StopSpeakersTheme);
}

void ConcertStage::PlaySpeakersTheme()
{
    if (GameManager* game = GameManager::Instance())
        game->FadeOutGameTheme({});
    SoundManager* sound = SoundManager::Instance();
    const SoundInfo* music = Music();
    if (!sound || !music)
        return;
    // A source that still plays is only raised to the sound's volume, so on a return the music
    // carries on instead of starting over.
    if (!m_speakersAudioSource || !m_speakersAudioSource->IsPlaying())
        m_speakersAudioSource = sound->PlaySound(music, PlaySoundOptions::FadeIn());
    else
        sound->FadeAudioSource(m_speakersAudioSource.Get(), kFadeTime, 0, music->volume.y, Ease::InOutSine);
}

void ConcertStage::StopSpeakersTheme()
{
    SoundManager* sound = SoundManager::Instance();
    if (sound && m_speakersAudioSource)
        sound->FadeOutAudioSource(m_speakersAudioSource.Get(), kFadeTime, SoundManager::SoundControlMode::None,
                                  Ease::InOutSine);
    // Not tied to the source, since entering fades the theme out even when no music starts.
    if (GameManager* game = GameManager::Instance())
        game->PlayGameTheme();
}

const SoundInfo* MusicConcert::Music() const { return SoundKeys::Music::SpeakerBass; }
const SoundInfo* SongConcert::Music() const { return SoundKeys::Music::SingConcert; }

}  // namespace Quillo
