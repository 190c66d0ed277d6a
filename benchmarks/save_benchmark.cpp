/*
 * Times turning a record of 500 tiles into the text of a save file, and reading such a text back.
 * Both benchmarks start from the same made-up record and keep the file's text in memory.
 */
#include "game/core/save/save_file.h"
#include "game/core/save/saved_json.h"

#include <benchmark/benchmark.h>

namespace Quillo {
namespace {

SavedDatas RecordOf500Tiles()
{
    const TileSave tile{
        .unlocked = true,
        .unlockConditions = {R"({"$type":"Quillo.PriceConditionSave, Quillo","paid":123456,"unlockType":1,)"
                             R"("price":123456,"savedType":"Quillo.PriceCondition, Quillo","nextCondition":0})"}};
    SavedDatas record;
    TilesSaves& world = record.tileSaves.emplace_back();
    // Tiles fill 20 rows of 25, so no position occurs twice: tile 60 goes to (10, 2).
    for (int i = 0; i < 500; ++i)
        world.Add({i % 25, i / 25}, tile);
    return record;
}

void Save500Tiles(benchmark::State& state)
{
    SavedDatas record = RecordOf500Tiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFile::Wrap(ToJson(record)));
}

/// A load also writes the record twice: to the backup, and back to the save file.
void Load500Tiles(benchmark::State& state)
{
    SavedDatas record = RecordOf500Tiles();
    const std::string file = SaveFile::Wrap(ToJson(record));
    for (auto _ : state) {
        // The loaded record replaces the old one, so the two writes below serialise what was just
        // read.
        record = SavedDatasFromJson(SaveFile::Unwrap(file));
        for (int copy = 0; copy < 2; ++copy)
            benchmark::DoNotOptimize(SaveFile::Wrap(ToJson(record)));
    }
}

BENCHMARK(Save500Tiles)->Unit(benchmark::kMillisecond);
BENCHMARK(Load500Tiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
