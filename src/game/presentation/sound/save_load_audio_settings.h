#pragma once

#include "game/presentation/sound/sound_manager_settings.h"

#include <optional>
#include <string_view>

/// Files of one SoundManagerSettings record each, as an [MS-NRBF] object stream. Failures are logged as errors.
namespace Quillo::SaveLoadManagement::SaveLoadAudioSettings {

/// The folder of the files, below the persistent-data folder.
std::string DetermineSavePath();

void Save(const SoundManagerSettings& settings, std::string_view fileName);
/// Nothing when the file is absent, or holds anything but this very record.
std::optional<SoundManagerSettings> Load(std::string_view fileName);

void DeleteSave(std::string_view fileName);
void DeleteSaveFolder();

}  // namespace Quillo::SaveLoadManagement::SaveLoadAudioSettings
