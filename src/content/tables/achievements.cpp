/*
 * Turns the achievements data file into one AchievementSetInfo. The general entries become plain
 * achievements, while the other three sections go through ReadSection, which pairs each
 * achievement with its "counts" value. ReadAchievement does the shared part and so allows "counts"
 * without reading it.
 */
#include "content/tables/achievements.h"

#include "engine/base/data.h"

namespace Quillo::Content {
namespace {

Achievements ReadAchievement(const Data& data)
{
    data.AllowOnly({"counts", "name", "icon", "world", "tiers"});
    Achievements achievement{.name = data["name"].As<std::string>(), .icon = data["icon"].As<Icon>()};
    data.Read("world", achievement.worldIndex);

    uint64_t lastThreshold = 0;
    for (const Data& tier : data["tiers"].Items()) {
        const auto numbers = tier.As<std::vector<uint64_t>>();
        // The size test comes first, so numbers[0] is not read from an empty list. std::exchange
        // stores this threshold and hands back the previous one: 10 then 50 passes, 10 then 10 is
        // rejected, and so is a first threshold of 0.
        if (numbers.size() != 2 || numbers[0] <= std::exchange(lastThreshold, numbers[0]))
            tier.Reject("[threshold, cash], with a threshold above the last");
        achievement.achievementsTier.push_back({.threshold = numbers[0], .rewardAmount = float(numbers[1])});
    }
    return achievement;
}

template <class Type, class Entry>
void ReadSection(const Data& section, std::vector<Entry>& entries)
{
    for (const Data& item : section.Items())
        entries.push_back({item["counts"].As<Type>(), ReadAchievement(item)});
}

}  // namespace

AchievementSetInfo LoadAchievements()
{
    const Data data = Data::Load("data/achievements.json");
    AchievementSetInfo set;
    for (const Data& item : data["general"].Items())
        set.achievements.push_back(ReadAchievement(item));
    ReadSection<Currency::Type>(data["gained"], set.currencyGainedAchievements);
    ReadSection<Currency::Type>(data["spent"], set.currencySpentAchievements);
    ReadSection<CollectibleType>(data["collectibles"], set.collectibleAchievements);
    return set;
}

}  // namespace Quillo::Content
