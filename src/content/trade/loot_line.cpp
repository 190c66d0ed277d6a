/*
 * Reads the kinds of loot off a map line, handing a bad count or a currency that is not loot to
 * Reject, and looks up a currency's asset record.
 */
#include "content/trade/loot_line.h"

#include "game/core/app/application_manager.h"

namespace Quillo::Content {

std::vector<Currency::Type> LootNamedBy(const MapLine& line)
{
    constexpr size_t kMostKinds = 3;
    std::vector<Currency::Type> loot = line.Enums<Currency::Type>();
    // Callers take front() of the result without testing for an empty list.
    if (loot.empty() || loot.size() > kMostKinds)
        line.Reject("one to three kinds of loot");
    for (const Currency::Type type : loot)
        if (!IsLoot(type))
            line.Reject("loot, not " + std::string(NameOf(type)));
    return loot;
}

const GameAssets::CurrencyAsset& AssetOf(Currency::Type type)
{
    return ApplicationManager::Assets().currencyAssetDictionary.At(type);
}

}  // namespace Quillo::Content
