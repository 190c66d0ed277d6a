// The file of the player's volumes, as the sound manager loads it.

#include "engine/base/log.h"
#include "engine/platform/twins/twin_platform.h"
#include "fuzz_target.h"
#include "game/presentation/sound/save_load_audio_settings.h"

namespace Quillo::Fuzz {
namespace {

namespace Audio = SaveLoadManagement::SaveLoadAudioSettings;

constexpr std::string_view kFile = "sound.settings";

struct Phone {
    // Files and clock must stay above the platform, which is constructed from them.
    MemoryFiles files;
    TwinClock clock;
    TwinPlatform platform{files, clock};
};

std::string& Stored(Phone& phone) { return phone.files.m_contents[Audio::DetermineSavePath().append(kFile)]; }

}  // namespace

void Read(std::string_view bytes)
{
    const Log::ScopedSink silence([](const Log::Entry&) {});
    // One phone serves every input of the process, so the stored file is overwritten before each
    // load.
    static Phone phone;
    Stored(phone) = bytes;
    const std::optional<SoundManagerSettings> settings = Audio::Load(kFile);
    if (!settings)
        return;

    Audio::Save(*settings, kFile);
    // A copy is needed here: Stored returns a reference to the very text that the second Save
    // replaces. Comparing the two saves leaves out differences in layout between the input and the
    // writer.
    const std::string written = Stored(phone);
    const std::optional<SoundManagerSettings> again = Audio::Load(kFile);
    Require(again.has_value(), "settings that were read are written so that they read again");
    Audio::Save(*again, kFile);
    Require(Stored(phone) == written, "settings read back as they were written");
}

}  // namespace Quillo::Fuzz
