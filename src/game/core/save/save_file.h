#pragma once

#include "engine/base/callback.h"
#include "game/core/save/saved_datas.h"

#include <optional>

/// The saved record on the device: one JSON text in a binary remoting stream, and a backup as of the last launch.
namespace Quillo::SaveFile {

inline constexpr std::string_view FILENAME = "product.sav";
inline constexpr std::string_view BACKUPFILENAME = "product.bak";
/// Where a save goes that the device would not read: it may well be good.
inline constexpr std::string_view kSetAsideName = "product.sav.unreadable";

/// The record of the save file; of the backup if that fails; or a new one. It is migrated and written back.
/// Without a save file the backup is ignored, so removing that one file starts a new game.
SavedDatas LoadDatas(const GameAssets& assets);

/// A failure is logged, and leaves the file as it was.
bool SaveData(SavedDatas& record);
bool SaveBackupData(SavedDatas& record);

/// The seam for a remote copy. There is none, so the load gets no record and the save goes nowhere.
inline void LoadCloudDatas(const Callback<std::optional<SavedDatas>>& onLoaded) { onLoaded(std::nullopt); }
inline void SaveCloudDatas(const SavedDatas& /*record*/) {}

/// The bytes of a file that holds this text.
std::string Wrap(std::string_view json);
/// Throws a DamagedFile.
std::string_view Unwrap(std::string_view bytes);

}  // namespace Quillo::SaveFile
