/*
 * Fills the gaps in a loaded record so that it fits the present assets, and decides when an item
 * counts as owned. UpdateSaveDatas changes the record directly, without raising events, and its
 * steps build on each other: the item lists are sized before starter items are claimed in them.
 */
#include "game/core/save/saved_datas.h"

#include "game/core/config/game_assets.h"

namespace Quillo {
namespace {

/// Enough for the first item of each type to count as owned.
constexpr int kFirstItemClaims = 5;
// Positions in the skin tables; ClaimStarters skips those that a table lacks.
constexpr std::array kStarterSkins{2, 23, 26, 31, 32, 33};
constexpr std::array kStarterVehicles{2, 4, 5, 6};

void AddMissingCities(SavedDatas& record, std::span<const LevelAsset> worlds)
{
    for (int world = 0; world < std::ssize(worlds); ++world) {
        std::vector<int>& held = record.currentGangInCitiesDictionnary[world].gangIndexes;
        const std::span cities = worlds[world].plan.Zones(kCityLayer);
        // Appends by position and leaves saved gangs alone: with 3 cities held and 5 in the plan,
        // zones 3 and 4 are added.
        while (held.size() < cities.size())
            held.push_back(cities[held.size()].zoneIntValue);
    }
}

void ClaimStarters(SavedDatas& record, const GameAssets& assets, UnlockableContentType type,
                   std::span<const int> indexes)
{
    const UnlockableContentInfo* table = TryAt(assets.unlockableContentInfoArray, int(type));
    for (const int index : indexes) {
        const UnlockableContent* item = table ? TryAt(table->unlockableContentArray, index) : nullptr;
        // The test keeps repeated loads from piling claims onto an owned item.
        if (item && !record.IsContentUnlocked(type, index, item->itemRVCountPrice, item->claimType))
            ++record.unlockableContentDataList[size_t(type)].unlockedContentDictionary[index];
    }
}

}  // namespace

void SavedDatas::UpdateSaveDatas(const GameAssets& assets)
{
    if (playerName.empty())
        playerName = kDefaultPlayerName;
    AddMissingCities(*this, assets.Levels());
    currencyDictionary.Add(Currency::Type::Tile, 0);

    // Taking the larger size means the list never shrinks: 6 saved types stay 6 when the assets
    // have 4.
    unlockableContentDataList.resize(
        std::max(unlockableContentDataList.size(), assets.unlockableContentInfoArray.size()));
    for (UnlockableContentData& owned : unlockableContentDataList) {
        // Must run before the starters are claimed: their entries would make the dictionary
        // non-empty, and item 0 would be passed over.
        if (owned.unlockedContentDictionary.empty())
            owned.unlockedContentDictionary.Add(0, kFirstItemClaims);
    }
    ClaimStarters(*this, assets, UnlockableContentType::CHARACTER_SKIN, kStarterSkins);
    ClaimStarters(*this, assets, UnlockableContentType::VEHICLE_SKIN, kStarterVehicles);

    if (currentWorldIndex > 0)
        shopBtnVisible = allowRandomPopupSpawn = true;
}

bool SavedDatas::IsContentUnlocked(UnlockableContentType type, int index, int rVCountPrice, ClaimType claimType) const
{
    const UnlockableContentData* owned = TryAt(unlockableContentDataList, int(type));
    const int* claims = owned ? owned->unlockedContentDictionary.Find(index) : nullptr;
    // An entry is needed even for free, granted or starter items; its count matters only for the
    // others. At a price of 3, 2 claims are not enough.
    return claims && (rVCountPrice <= 0 || claimType == ClaimType::Granted || claimType == ClaimType::Starter ||
                      *claims >= rVCountPrice);
}

}  // namespace Quillo
