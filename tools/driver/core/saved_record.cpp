/*
 * Writes a save record to storage, and edits one as parsed data before turning it back into JSON.
 */
#include "driver/core/saved_record.h"

#include "content/worlds/world_map.h"
#include "driver/core/arguments.h"
#include "engine/platform/storage/files.h"
#include "game/core/save/save_file.h"
#include "game/core/save/saved_datas.h"
#include "game/core/save/saved_json.h"

namespace Quillo::Drive {

void WriteSavedRecord(Files& files, std::string_view json)
{
    if (const FileResult result = files.Write(SaveFile::FILENAME, SaveFile::Wrap(json)); !result)
        throw CommandError("{}", result.error);
}

std::string WithWorldUnlocked(std::string_view json, int world)
{
    using Content::MapCondition;
    const Content::WorldMap* map = TryAt(Content::WorldMaps(), world);
    if (!map)
        throw CommandError("there is no world {}", world);
    SavedDatas record = SavedDatasFromJson(json);
    // A record with fewer entries than there are worlds gains empty ones, so that the index
    // `world` exists below.
    record.tileSaves.resize(Content::WorldMaps().size());
    for (const Content::MapTile& tile : map->tiles) {
        // One ComingSoon condition among several is enough to leave a tile out; a tile with no
        // conditions counts zero and is unlocked.
        if (std::ranges::count(tile.unlock, MapCondition::Kind::ComingSoon, &MapCondition::kind) == 0)
            At(record.tileSaves, world).Add(tile.position, {.saveVersion = tile.version, .unlocked = true});
    }
    return ToJson(record);
}

}  // namespace Quillo::Drive
