/*
 * Plays every sound of the library through the real manager, then checks the rhythm game's chart
 * against its beat and the length of its song.
 */
#include "content/presentation/sound_manager_object.h"
#include "engine/base/data.h"
#include "game/presentation/sound_fixture.h"

namespace Quillo {
namespace {

using SoundLibraryTest = SoundFixture;

TEST_F(SoundLibraryTest, EveryKeyPlaysAndTheRightMusicLoops)
{
    SoundManager& manager = Content::AddSoundManager(Object::Create("Scene"));
    ASSERT_EQ(manager.soundLibrary->allSounds.size(), 54u);
    for (const SoundInfo& sound : manager.soundLibrary->allSounds) {
        const AudioSource* source = manager.PlaySound(&sound);
        ASSERT_TRUE(source && source->IsPlaying()) << sound.name;

        const bool isTheme = sound.name.starts_with("WorldTheme");
        const bool isStage = sound.name == "SpeakerBass" || sound.name == "SingConcert";
        EXPECT_EQ(source->m_loop, isTheme || isStage) << sound.name;
        // Binds themes only: for any other sound the first half is already true.
        EXPECT_TRUE(!isTheme || source->m_clip->Length() >= 40) << sound.name;
    }
    // An empty list shows that nothing above logged a warning, which a sound could do and still
    // play.
    EXPECT_EQ(TakeLog(Log::Level::Warning), std::vector<std::string>{});
    EXPECT_TRUE(manager.settingsInfo->Settings.AutoSave);
}

TEST_F(SoundLibraryTest, TheLowridersChartFallsOnTheBeatsOfItsSong)
{
    const Data chart = Data::Load("sounds/lowrider_song.json");
    const auto beat = chart["beatDuration"].As<float>();
    float last = 0;
    for (const Data& note : chart["notes"].Items()) {
        const auto timing = note["timing"].As<float>();
        EXPECT_GT(timing, last);
        // The remainder is the signed distance to the nearest beat, early or late. With a beat of
        // 0.5, a note at 1.4995 gives -0.0005, where fmod would give 0.4995.
        EXPECT_NEAR(std::remainder(timing, beat), 0, 1e-3f);
        last = timing;
    }
    EXPECT_GT(last, 20);
    // The rhythm game needs its lead-in and its end delay to spare.
    EXPECT_GT(AudioClip::Named("lowrider_song").Length(), last + 2.6f);
}

}  // namespace
}  // namespace Quillo
