/*
 * Fits a tile's authored unlock conditions to its saved entries, slot by slot. RebuildChain first
 * brings the chain to the number of entries. LoadSlot then parses each entry and loads it into the
 * condition already there or, when the class differs, has Replace put a new one in. A single false
 * from any slot makes the whole result false.
 */
#include "game/world/tiles/conditions/saved_chain.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/world/tiles/conditions/price_condition.h"
#include "game/world/tiles/conditions/progress_conditions.h"
#include "game/world/tiles/conditions/tile_conditions.h"
#include "game/world/tiles/tile.h"

namespace Quillo {
namespace {

UnlockCondition& AddCondition(Object& object, ConditionClass condition)
{
    switch (condition) {
    case ConditionClass::ClaimedPreviousCity: return object.Add<ClaimedPreviousCityCondition>();
    case ConditionClass::ComingSoon: return object.Add<ComingSoonCondition>();
    case ConditionClass::ObjectiveChapter: return object.Add<ObjectiveChapterCondition>();
    case ConditionClass::Price: return object.Add<PriceCondition>();
    case ConditionClass::TutorialChapter: return object.Add<TutorialChapterCondition>();
    case ConditionClass::UnlockedTileAmount: return object.Add<UnlockedTileAmountCondition>();
    case ConditionClass::UnlockedTile: return object.Add<UnlockedTileCondition>();
    }
    Fail("unknown class of condition");
}

void Replace(Tile& tile, Handle<UnlockCondition>& slot, const UnlockConditionSave& record)
{
    if (slot)
        slot->Remove();
    slot = AddCondition(tile.GetObject(), record.savedType);
    // The new condition starts without a tile, and CheckTile goes through this link.
    slot->linkedTile = tile;
    slot->LoadFromSaveData(record, nullptr);
}

/// Tells whether the slot's condition is of the class that was saved.
bool LoadSlot(Tile& tile, Handle<UnlockCondition>& slot, const std::string& entry, const std::string* formerEntry)
{
    const std::unique_ptr<UnlockConditionSave> record = ConditionSaveFromJson(entry);
    if (!record) {
        Log::Error("A saved unlock condition of {} cannot be read: {}", tile.GetObject().Path(), entry);
        return false;
    }
    // A slot that the resize has just added is empty and is filled here too.
    if (!slot || slot->Class() != record->savedType) {
        Replace(tile, slot, *record);
        return false;
    }
    if (!formerEntry || *formerEntry == entry) {
        slot->LoadFromSaveData(*record, nullptr);
        return true;
    }
    const std::unique_ptr<UnlockConditionSave> former = ConditionSaveFromJson(*formerEntry);
    const bool isSameClass = former && former->savedType == record->savedType;
    // Conditions cast the former record to their own type, so one of another class is withheld,
    // and what the current entry says was paid is used instead.
    slot->LoadFromSaveData(*record, isSameClass ? former.get() : nullptr);
    return isSameClass;
}

}  // namespace

bool RebuildChain(Tile& tile, std::span<const std::string> entries, std::span<const std::string> formerEntries)
{
    std::vector<Handle<UnlockCondition>>& chain = tile.unlockConditions;
    // An empty chain would give the tile away.
    if (entries.empty())
        return chain.empty();

    const size_t authoredCount = chain.size();
    for (size_t i = entries.size(); i < authoredCount; ++i) {
        if (chain[i])
            chain[i]->Remove();
    }
    chain.resize(entries.size());

    // A chain of another length does not match, even if its entries all load.
    bool matches = authoredCount == entries.size();
    // Runs back to front, so that an erase shifts only slots already handled. With 2 authored
    // conditions and 4 entries of which entry 2 is damaged, slot 3 is filled, slot 2 is erased,
    // and slots 1 and 0 still line up with their entries.
    for (size_t i = entries.size(); i-- > 0;) {
        matches &= LoadSlot(tile, chain[i], entries[i], TryAt(formerEntries, i));
        if (!chain[i] && i >= authoredCount)
            chain.erase(chain.begin() + ptrdiff_t(i));
    }
    return matches;
}

}  // namespace Quillo
