/*
 * Starts a SoundManager on the game's own sound data, with files held in memory and a twin clock,
 * so that tests of playback and of saved settings share one way in.
 */
#pragma once

#include "engine/audio/audio_system.h"
#include "engine/base/data.h"
#include "engine/platform/twins/twin_platform.h"
#include "game/presentation/sound/sound_manager.h"
#include "support/runtime_test.h"

namespace Quillo {

/// A sound manager with the game's library, on a phone made of twins.
class SoundFixture : public RuntimeTest {
protected:
    SoundManager& Launch(const std::function<void(SoundManager&)>& adjust = {})
    {
        // A second Launch ends the runtime before it and builds another, while m_files lives on;
        // that makes it a restart with the saved settings still in place.
        m_runtime.emplace();
        return Spawn<SoundManager>([&](SoundManager& manager) {
            manager.soundLibrary = Data::Load("data/sounds.json").As<SoundLibrairyInfo>();
            // Tests that change a track and then restart make no save call themselves, so they
            // depend on AutoSave.
            manager.settingsInfo = SoundManagerSettingsInfo{.Settings = {.AutoSave = true}};
            if (adjust)
                adjust(manager);
        });
    }

    MemoryFiles m_files;
    TwinClock m_clock;
    TwinPlatform m_twins{m_files, m_clock};
};

}  // namespace Quillo
