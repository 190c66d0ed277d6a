/*
 * Pins the bytes of the settings file and checks how stored volumes and mutes reach the mixer. A
 * test typically writes a record with File::Save or through the manager, starts a manager again on
 * the same in-memory files, and reads the mixer level in decibels. Volumes are linear factors,
 * whereas the muted levels kept beside them are decibels. Damaged files and a full disk are
 * covered too: they are logged, and the game goes on with usable settings.
 */
#include "game/presentation/sound/save_load_audio_settings.h"
#include "game/presentation/sound_fixture.h"

namespace Quillo {
namespace {

using namespace std::string_literals;
namespace File = SaveLoadManagement::SaveLoadAudioSettings;

constexpr auto kMusic = SoundManagerTracks::Music;
constexpr char kPath[] = "SavedData/SoundManager/sound.settings";

class SoundSettingsTest : public SoundFixture {
protected:
    // Another call replaces the runtime, so a manager returned by an earlier one must not be used
    // after it.
    SoundManager& Start()
    {
        SoundManager& manager = Launch();
        Frames(1);
        return manager;
    }

    static float MusicLevel() { return *Audio().Mixer().Level("MusicVolume"); }
};

TEST_F(SoundSettingsTest, TheFileIsOneObjectStream)
{
    // One byte holds the length, which is enough here because the names passed in are shorter than
    // 128 bytes.
    const auto text = [](const std::string& value) { return char(value.size()) + value; };
    // The s suffix keeps the zero bytes; as plain C strings these literals would end at the first
    // one.
    const std::string one = "\0\0\x80\x3F"s, zero = "\0\0\0\0"s;

    std::string expected = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;
    expected += "\x0C\2\0\0\0"s + text("Quillo");
    expected += "\5\1\0\0\0"s + text("Quillo.SoundManagerSettings") + "\x13\0\0\0"s;
    // Their order is that of the values further down, and the 0x13 written just before is their
    // number, 19. A new field in the settings changes the count, the names and the values
    // together.
    for (const char* name : {"OverrideMixerSettings", "MasterVolumeParameter", "MusicVolumeParameter",
                             "SfxVolumeParameter", "UIVolumeParameter", "MasterVolume", "MasterOn", "MutedMasterVolume",
                             "MusicVolume", "MusicOn", "MutedMusicVolume", "SfxVolume", "SfxOn", "MutedSfxVolume",
                             "UIVolume", "UIOn", "MutedUIVolume", "AutoLoad", "AutoSave"})
        expected += text(name);
    expected += "\0\1\1\1\1"s + std::string(14, '\0');
    expected += "\1\x0B\1\x0B\x0B\1\x0B\x0B\1\x0B\x0B\1\x0B\1\1\2\0\0\0"s;
    // The lengths 127, 128 and 16384 are where the prefix grows. It carries seven bits a byte,
    // lowest first: 127 still fits in one, 128 becomes 80 01, and 16384, which is 2 to the power
    // of 14, needs three.
    expected += "\1\6\3\0\0\0"s + std::string("\x7F") + std::string(127, 'a');
    expected += "\6\4\0\0\0\x80\1"s + std::string(128, 'b');
    expected += "\6\5\0\0\0\x80\x80\1"s + std::string(16384, 'c');
    // The prefix counts bytes, not characters: the é takes two in UTF-8, so four letters have
    // length 5.
    expected += "\6\6\0\0\0\5Caf\xC3\xA9"s;
    expected += one + '\1' + zero + "\0\0\0\x3F\0\0\0\xC0\xC0"s + one + '\1' + zero + one + '\1' + zero;
    expected += "\1\0\x0B"s;

    const SoundManagerSettings settings{.MasterVolumeParameter = std::string(127, 'a'),
                                        .MusicVolumeParameter = std::string(128, 'b'),
                                        .SfxVolumeParameter = std::string(16384, 'c'),
                                        .UIVolumeParameter = "Café",
                                        .MusicVolume = 0.5f,
                                        .MusicOn = false,
                                        .MutedMusicVolume = -6};
    File::Save(settings, "sound.settings");
    EXPECT_TRUE(m_files.m_contents[kPath] == expected);
    EXPECT_EQ(File::Load("sound.settings"), settings);
}

TEST_F(SoundSettingsTest, AMuteAndItsLevelOutlastTheRun)
{
    // A factor of 0.5 is 20 * log10(0.5) = -6.02 decibels.
    Start().SetVolumeTrack(kMusic, 0.5f);
    EXPECT_NEAR(MusicLevel(), -6.02f, 0.01f);
    Start().MuteTrack(kMusic);
    SoundManager& manager = Start();
    EXPECT_EQ(MusicLevel(), -80);
    EXPECT_EQ(Audio().Mixer().Level("SfxVolume"), 0);
    // The mute was made in one run and is undone in another. The level from before it therefore
    // has to come from the file, and -6.02 decibels turn back into 0.5.
    manager.UnmuteTrack(kMusic);
    EXPECT_NEAR(Start().settingsInfo->GetTrackVolume(kMusic), 0.5f, 1e-4f);
}

TEST_F(SoundSettingsTest, OnlyAnAudibleVolumeSwitchesAMutedTrackOn)
{
    SoundManager& manager = Start();
    manager.MuteTrack(kMusic);
    // 0.0001 is -80 decibels, the level of a muted track, so the track stays off. 0.1 is -20
    // decibels and switches it on, which the restart then confirms from the file.
    manager.SetVolumeTrack(kMusic, 0.0001f);
    EXPECT_FALSE(manager.settingsInfo->Settings.MusicOn);
    manager.SetVolumeTrack(kMusic, 0.1f);
    Start();
    EXPECT_NEAR(MusicLevel(), -20, 0.01f);
}

TEST_F(SoundSettingsTest, AbsurdVolumesAreTamed)
{
    // Levels end up between -80 and 20 decibels, and NaN becomes 0. Multiplying by 1000 takes the
    // muted level out of range as well: -1 gives -1000, which is raised to -80, while NaN and
    // infinity stay what they are.
    for (const auto& [stored, level] : {std::pair{-1.0f, -80.0f}, {NAN, 0.0f}, {INFINITY, 20.0f}}) {
        File::Save({.MusicVolume = stored, .MutedMusicVolume = stored * 1000}, "sound.settings");
        const SoundManager& manager = Start();
        EXPECT_NEAR(MusicLevel(), level, 1e-3f);
        EXPECT_EQ(manager.settingsInfo->Settings.MutedMusicVolume, level);
    }
}

TEST_F(SoundSettingsTest, ARecordThatDoesNotOverrideIsKeptButNotApplied)
{
    File::Save({.OverrideMixerSettings = false, .MusicOn = false}, "sound.settings");
    EXPECT_FALSE(Start().settingsInfo->Settings.MusicOn);
    EXPECT_EQ(MusicLevel(), 0);
}

TEST_F(SoundSettingsTest, AnAbsentNameKeepsItsDefault)
{
    File::Save({.UIVolumeParameter = "x", .UIOn = false}, "sound.settings");
    std::string& bytes = m_files.m_contents[kPath];
    const std::string name = "\6\6\0\0\0\1x"s;
    // The string goes with its id and length, and one byte marks it as absent. UIOn is stored
    // after it, so reading it back as false shows that the reader has not lost its place.
    bytes.replace(bytes.find(name), name.size(), "\x0A");
    EXPECT_EQ(File::Load("sound.settings"), SoundManagerSettings{.UIOn = false});
}

TEST_F(SoundSettingsTest, DamageAndAFullDiskAreLoggedAndChangeNothing)
{
    File::Save({.MusicOn = false}, "sound.settings");
    const std::string good = m_files.m_contents[kPath];
    // Tries each cut from an empty file to one byte short. A cut file must yield no settings at
    // all, not half of them, and logs one error, so the errors add up to the size of the whole
    // file.
    for (size_t length = 0; length < good.size(); ++length) {
        m_files.m_contents[kPath] = good.substr(0, length);
        ASSERT_EQ(File::Load("sound.settings"), std::nullopt) << length;
    }
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), good.size());

    // Swapping one letter keeps lengths and positions right, so the unknown name is the sole
    // damage. The stored mute is not applied and the level stays at 0.
    m_files.m_contents[kPath] = std::string(good).replace(good.find("MusicOn"), 1, "T");
    SoundManager& manager = Start();
    EXPECT_EQ(MusicLevel(), 0);
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);

    // The new volume is heard even though it cannot be written; the failed write shows up in the
    // log alone.
    m_files.m_full = true;
    manager.SetVolumeTrack(kMusic, 0.1f);
    EXPECT_NEAR(MusicLevel(), -20, 0.01f);
    EXPECT_FALSE(TakeLog(Log::Level::Error).empty());

    manager.settingsInfo->ResetSoundSettings();
    EXPECT_FALSE(m_files.Exists(kPath));
}

}  // namespace
}  // namespace Quillo
