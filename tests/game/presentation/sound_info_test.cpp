/*
 * Checks how a SoundInfo picks volume, pitch and clip, and how the manager resolves a key in the
 * library. The picking tests work on a bare SoundInfo without a manager. The key test edits the
 * loaded library inside the Launch callback, before it plays anything, and reads the outcome from
 * the returned source and the log.
 */
#include "game/presentation/sound_fixture.h"

namespace Quillo {
namespace {

using SoundInfoTest = SoundFixture;

TEST_F(SoundInfoTest, RangesCountOnlyWithTheirFlags)
{
    SoundInfo sound;
    sound.SetVolume({0.2f, 0.6f});
    sound.SetPitch({1.5f, 2});
    // Without the flags the range is not drawn from: volume takes its upper end, 0.6, and pitch
    // stays at 1 although 1.5 to 2 is set.
    EXPECT_EQ(sound.PickVolume(), 0.6f);
    EXPECT_EQ(sound.PickPitch(), 1);

    sound.SetType(SoundInfo::RandomVolume | SoundInfo::RandomPitch);
    // The accepted span ends just inside 0.2 and 0.6, so the fixed 0.6 of the case above would
    // fail here.
    EXPECT_NEAR(sound.PickVolume(), 0.4f, 0.1999f);
    EXPECT_NEAR(sound.PickPitch(), 1.75f, 0.25f);
}

TEST_F(SoundInfoTest, ClipsArePickedByWeightAndAMissingWeightIsOne)
{
    const AudioClip *bop = &AudioClip::Named("bop"), *code = &AudioClip::Named("code"),
                    *steal = &AudioClip::Named("steal");
    SoundInfo sound;
    sound.SetType(SoundInfo::RandomClip);
    sound.SetClip(code);
    // The flag asks for a random clip, but with an empty list the single clip set above is the
    // answer.
    EXPECT_EQ(sound.PickClip(), code);

    sound.randomClips = {bop, code, steal};
    // Two weights for three clips: the third counts as 1, for a total of 3 + 0 + 1 = 4. So bop is
    // expected in 3/4 of 2000 picks, which is 1500, and code in none.
    sound.weights = {3, 0};
    std::map<const AudioClip*, int> picks;
    for (int i = 0; i < 2000; ++i)
        ++picks[sound.PickClip()];
    EXPECT_NEAR(picks[bop], 1500, 80);
    EXPECT_EQ(picks[code], 0);

    // Indices -1 and 3 lie outside the three clips and change nothing. AddClip then appends an
    // empty clip and brings the weights to 3, 0, 1, 1, so removing index 1 takes code and its 0
    // out of both lists together.
    sound.RemoveClip(-1);
    sound.RemoveClip(3);
    sound.AddClip();
    sound.RemoveClip(1);
    EXPECT_EQ(sound.randomClips, (std::vector<const AudioClip*>{bop, steal, nullptr}));
    EXPECT_EQ(sound.weights, (std::vector<float>{3, 1, 1}));
}

TEST_F(SoundInfoTest, AKeyTakesTheFirstExactNameAndWarnsWithoutOne)
{
    SoundManager& manager = Launch([](SoundManager& authored) {
        SoundLibrairyInfo& library = *authored.soundLibrary;
        // The library now has "punch" but no "Punch", so a lookup that ignored case would wrongly
        // succeed. "Bop" exists on two tracks, and the key has to keep the Sfx one.
        library.RemoveSound(*library.FindKey("Punch"));
        library.AddNewSound(SoundManagerTracks::Sfx).SetName("punch");
        library.AddNewSound(SoundManagerTracks::Master).SetName("Bop");
        authored.m_logWarnings = true;
    });
    EXPECT_EQ(SoundKeys::Sfx::Bop->track, SoundManagerTracks::Sfx);
    EXPECT_EQ(manager.PlaySound(SoundKeys::Sfx::Punch), nullptr);
    EXPECT_EQ(manager.PlaySound(manager.soundLibrary->GetAllTrackSound(SoundManagerTracks::Master).at(0)), nullptr);
    EXPECT_EQ(TakeLog(Log::Level::Warning),
              (std::vector<std::string>{"Key Punch has not been found in selected sound library",
                                        "Bop sound has no audio clip. Consider adding one."}));
}

}  // namespace
}  // namespace Quillo
