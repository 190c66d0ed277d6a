/*
 * Looks up cosmetic items in the catalogue and records which of them the player has claimed and
 * equipped. The catalogue is read-only in the assets, while the record keeps a chosen index and
 * claim counts for each type. Overloads that take an item turn it into its index with
 * GetContentIndex and pass it to the index versions, which do the checking. The random functions
 * share one list, built by UnownedShopItems.
 */
#include "engine/base/random.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"

namespace Quillo {

std::span<const UnlockableContent> GameDatas::GetUnlockableContentArray(UnlockableContentType type) const
{
    // The empty span for an unknown type makes the index checks of the callers fail, so they need
    // no test of the type.
    const UnlockableContentInfo* table = TryAt(m_assets.unlockableContentInfoArray, int(type));
    return table ? table->unlockableContentArray : std::span<const UnlockableContent>();
}

const UnlockableContent& GameDatas::GetUnlockableContent(UnlockableContentType type, int index) const
{
    const std::span items = GetUnlockableContentArray(type);
    // A reference cannot stand for a missing item, so the index must be one that the catalogue
    // holds.
    return At(items, index);
}

int GameDatas::GetContentIndex(const UnlockableContent& content) const
{
    const std::span items = GetUnlockableContentArray(content.unlockableContentType);
    // Items are matched by address, not by content: a copy of a catalogue item gives -1. Pass
    // references to the catalogue's own items.
    const auto found = std::ranges::find_if(items, [&](const UnlockableContent& item) { return &item == &content; });
    return found == items.end() ? -1 : int(found - items.begin());
}

int GameDatas::GetCurrentUnlockableContentID(UnlockableContentType type) const
{
    // The list is indexed directly, which relies on UpdateSaveDatas having made it at least as
    // long as the catalogue. A saved index of 7 among 5 items reads as 0, and the record keeps its
    // 7.
    const int index = unlockableContentDataArray[int(type)].currentUnlockableContentID;
    return HasIndex(GetUnlockableContentArray(type), index) ? index : 0;
}

const UnlockableContent& GameDatas::GetCurrentUnlockableContent(UnlockableContentType type) const
{
    return GetUnlockableContent(type, GetCurrentUnlockableContentID(type));
}

void GameDatas::SetCurrentUnlockableContent(UnlockableContentType type, int index)
{
    // Also stops the -1 that GetContentIndex returns for an item outside the catalogue.
    if (!HasIndex(GetUnlockableContentArray(type), index))
        return;
    unlockableContentDataArray[int(type)].currentUnlockableContentID = index;
    onEquipUnlockableContent.Raise(GetUnlockableContent(type, index));
}

void GameDatas::SetCurrentUnlockableContent(const UnlockableContent& content)
{
    SetCurrentUnlockableContent(content.unlockableContentType, GetContentIndex(content));
}

bool GameDatas::IsContentUnlocked(UnlockableContentType type, int index, int rVCountPrice, ClaimType claimType) const
{
    return m_savedDatas.IsContentUnlocked(type, index, rVCountPrice, claimType);
}

bool GameDatas::IsContentUnlocked(UnlockableContentType type, int index) const
{
    const std::span items = GetUnlockableContentArray(type);
    const UnlockableContent* item = TryAt(items, index);
    // Price and claim type come from the catalogue, so an index it lacks is not unlocked, even if
    // the record holds claims for it.
    return item && IsContentUnlocked(type, index, item->itemRVCountPrice, item->claimType);
}

bool GameDatas::IsContentUnlocked(const UnlockableContent& content) const
{
    return IsContentUnlocked(content.unlockableContentType, GetContentIndex(content));
}

bool GameDatas::UnlockContent(UnlockableContentType type, int index, int rVCountPrice)
{
    // An owned item takes no more claims and also returns false, so false does not by itself mean
    // that claims are still short.
    if (!HasIndex(GetUnlockableContentArray(type), index) || IsContentUnlocked(type, index))
        return false;

    // With a price of 3, a claim on top of 2 returns true and one on top of 1 returns false. The
    // result uses the price passed in, whereas the ownership test above uses the catalogue's.
    const int claims = ++unlockableContentDataArray[int(type)].unlockedContentDictionary[index];
    // Set by the first claim on this item, whether or not the price is reached.
    if (int(type) == m_config.ui.firstChestItemTypeIndex && index == m_config.ui.firstChestItemIndex)
        haveGotFirstChestSkin.Set(true);
    return claims >= rVCountPrice;
}

bool GameDatas::UnlockContent(const UnlockableContent& content)
{
    return UnlockContent(content.unlockableContentType, GetContentIndex(content), content.itemRVCountPrice);
}

const UnlockableContent* GameDatas::SelectRandomUnlockableContent(UnlockableContentType type) const
{
    const std::vector<const UnlockableContent*> items = UnownedShopItems(type);
    // The empty list is handled first, so Pick has something to choose from.
    return items.empty() ? nullptr : Random().Pick(items);
}

const UnlockableContent* GameDatas::UnlockRandomUnlockableContent(UnlockableContentType type)
{
    const UnlockableContent* item = SelectRandomUnlockableContent(type);
    // Gives a single claim; the item counts as owned once its claims reach its price.
    if (item)
        UnlockContent(*item);
    return item;
}

bool GameDatas::HasRandomUnlockableContentRemaining(UnlockableContentType type) const
{
    return RandomUnlockableContentRemainingCount(type) > 0;
}

int GameDatas::RandomUnlockableContentRemainingCount(UnlockableContentType type) const
{
    return int(UnownedShopItems(type).size());
}

std::vector<const UnlockableContent*> GameDatas::UnownedShopItems(UnlockableContentType type) const
{
    // Holds pointers into the catalogue, not copies, because GetContentIndex must find the same
    // addresses again. They last as long as the assets do.
    std::vector<const UnlockableContent*> items;
    for (const UnlockableContent& item : GetUnlockableContentArray(type)) {
        if (item.claimType == ClaimType::Shop && !IsContentUnlocked(item))
            items.push_back(&item);
    }
    return items;
}

}  // namespace Quillo
