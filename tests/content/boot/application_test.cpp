/*
 * Runs the whole game to check what the application keeps across launches and services: rewarded
 * videos, loading, currencies, cosmetics, guidance, days and time away, sound settings, claimed
 * cities, reminders and fades. Each case starts the game, often from a save or with options given
 * as text, then drives it with Do commands and by raising the events of the Twins by hand. It then
 * reads the saved data through Datas or the state of the managers. Where a relaunch sits between a
 * change and its check, the value must have survived saving.
 */
#include "engine/canvas/icons.h"
#include "engine/scene/scenes.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/main_scene_manager.h"
#include "game/core/notifications/local_notification_manager.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/fades/fade_manager.h"
#include "game/world/currency/currency_model.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using ApplicationTest = GameTest;
using Type = Currency::Type;

// Whether the player is paid depends on whether the video was displayed before it was hidden or
// failed. Displayed, failed, displayed still gives one Rewarded, while hidden before displayed
// gives one Failed.
TEST_F(ApplicationTest, AVideoGivesExactlyOneResultForEachOrderOfReports)
{
    Start();
    auto& scene = *FindInScene<Scene::MainScene::MainSceneManager>();
    TwinVideo& video = Twins().video;
    // The reports raised by hand below must be the only ones, or their order would not be the one
    // under test.
    video.m_silent = true;

    using enum RewardedVideoEvent;
    const std::pair<std::vector<Event<>*>, RewardedVideoEvent> cases[] = {
        {{&video.onDisplayed, &video.onHidden}, Rewarded},
        {{&video.onDisplayed, &video.onDisplayFailed, &video.onDisplayed}, Rewarded},
        {{&video.onDisplayFailed, &video.onHidden}, Failed},
        {{&video.onHidden, &video.onDisplayed}, Failed},
    };
    for (const auto& [reports, expected] : cases) {
        Frames(2);
        std::vector<RewardedVideoEvent> results;
        const Callback<RewardedVideoEvent> record{this, [&](RewardedVideoEvent result) { results.push_back(result); }};
        ASSERT_TRUE(scene.ShowRewardedVideo(record, "Test"));
        Frames(2);
        // The same recorder is passed again, so a second request that was wrongly accepted could
        // also show up as an extra result.
        EXPECT_FALSE(scene.ShowRewardedVideo(record, "Second"));
        EXPECT_EQ(Time::Scale(), 0);
        Do(R"(expect screen /texts contains "Loading ad")");
        // No frame runs between these reports and the checks, so the result and the restored time
        // scale must come from within Raise itself.
        for (const Event<>* report : reports)
            report->Raise();
        EXPECT_EQ(results, std::vector{expected});
        EXPECT_EQ(Time::Scale(), 1);
    }

    Do("network off");
    EXPECT_FALSE(scene.ShowRewardedVideo({}, "Test"));
}

// The service stays silent for a second and the game is still in InitScene. The start command then
// gets it going without the service, and the report that comes afterwards must not set off another
// load.
TEST_F(ApplicationTest, TheGameLoadsOnceEvenIfTheAdvertisingServiceIsLate)
{
    Do("options --strict");
    Twins().video.m_silent = true;
    Do("tap DeclineBtn");
    EXPECT_EQ(Twins().video.m_consent, false);
    RunFor(1);
    EXPECT_EQ(Scenes::Current(), "InitScene");
    Do("start");
    Twins().video.onInitialized.Raise();
    Frames(2);
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(ApplicationTest, AmountsNeitherWrapNorGoBelowZero)
{
    Start();
    // With this buff 50 Soft come in as 100, while the 50 Wallet stay 50.
    Datas().currentBuffs.Add({60, 60, BuffType::Money});
    ApplicationManager::AddCurrency(Type::Soft, 50, FeedbackFlags::None);
    ApplicationManager::AddCurrency(Type::Wallet, 50, FeedbackFlags::None);
    EXPECT_EQ(ApplicationManager::GetCurrency(Type::Soft), 100);

    // Taking 80 from 50 leaves 0, and the statistics count the 50 really taken, not the 80 asked
    // for.
    ApplicationManager::RemoveCurrency(Type::Wallet, 80, FeedbackFlags::None);
    EXPECT_EQ(ApplicationManager::GetCurrency(Type::Wallet), 0);
    EXPECT_EQ(Datas().achievementStats().currencySpent.At(Type::Wallet), 50);

    // This is 2^63, which the buff doubles to 2^64, one more than the type holds. Wrapped, it
    // would add nothing to the 100; saturated, it gives UINT64_MAX, which the save must also carry
    // through the relaunch in full.
    ApplicationManager::AddCurrency(Type::Soft, UINT64_MAX / 2 + 1, FeedbackFlags::None);
    ApplicationManager::RemoveAllLootCurrencys();
    Do("relaunch");
    EXPECT_EQ(ApplicationManager::GetCurrency(Type::Soft), UINT64_MAX);
}

TEST_F(ApplicationTest, LootIsCarriedOnTheBackAndCashIsNot)
{
    Start(R"(--save {"currencyDictionary":{"keys":[0,4],"values":[50,3]}})");
    const Object& player = FindInScene<PlayerCharacter>()->GetObject();
    const Object* wallets = player.FindDescendant("Wallet stack");
    ASSERT_TRUE(wallets);
    // One model is stacked for each unit: the save's value of 3 gives three.
    EXPECT_EQ(wallets->FindAllInChildren<CurrencyModel>().size(), 3);
    EXPECT_FALSE(player.FindDescendant("Soft stack"));
}

TEST_F(ApplicationTest, EachCosmeticTypeHasItsTableAndItsSavedEntry)
{
    Start();
    const std::vector<UnlockableContentInfo>& tables = ApplicationManager::Assets().unlockableContentInfoArray;
    // Asserted before the loop, because the tables are indexed by the type's number without a
    // further check. A table in the wrong place would show in its own unlockableContentType.
    ASSERT_EQ(tables.size(), 4);
    for (const UnlockableContentType type : ValuesOf<UnlockableContentType>()) {
        const UnlockableContentInfo& table = tables[size_t(type)];
        EXPECT_EQ(table.unlockableContentType, type);
        EXPECT_TRUE(table.tabIcon);
        for (const UnlockableContent& item : table.unlockableContentArray) {
            EXPECT_EQ(item.unlockableContentType, type);
            EXPECT_TRUE(item.icon && item.contentToLoad) << item.displayName;
        }
    }
    EXPECT_EQ(Datas().unlockableContentDataArray.Count(), 4);
}

TEST_F(ApplicationTest, TheGuidanceLeadsToTilesOfItsWorld)
{
    Start();
    const GameAssets& assets = ApplicationManager::Assets();
    const std::span worlds = assets.Levels();
    // Looks in the plan, so no world has to be created. The index is checked first, since an
    // objective could name a world that there is not.
    const auto isTile = [&](int world, Int2 tile) {
        return HasIndex(worlds, world) && worlds[size_t(world)].plan.tiles.Find(tile);
    };
    for (const ObjectiveInfo& objective : assets.objectiveScriptable.objectiveList) {
        if (objective.objectiveType == ObjectiveInfo::Type::UnlockTile)
            EXPECT_TRUE(isTile(objective.worldIndex, objective.tilePosition)) << objective.tilePosition.x;
    }
    for (const TutorialChapter& chapter : assets.tutorialChapterList) {
        // A chapter names no world, so its tile is looked for in the first one.
        if (chapter.type == TutorialChapter::Type::UnlockTile)
            EXPECT_TRUE(isTile(0, chapter.tileCoords)) << chapter.tileCoords.x;
    }
}

TEST_F(ApplicationTest, TimeAwayIsCountedAndNeverNegative)
{
    Start();
    EXPECT_EQ(*ApplicationManager::timeSinceLastAppQuit, 0);
    // Time away in the middle of a run is counted too, but it opens no new session: after this and
    // one relaunch the count is 2.
    Do("away 600");
    EXPECT_NEAR(*ApplicationManager::timeSinceLastAppQuit, 600, 2);
    Do("relaunch 3600");
    Do("start");
    EXPECT_NEAR(*ApplicationManager::timeSinceLastAppQuit, 3600, 2);
    EXPECT_FALSE(*ApplicationManager::newDay);
    EXPECT_EQ(Datas().sessionCount(), 2);

    // The clock now stands before the saved quit. The time away is held at 0, yet the day differs
    // from the last one and so counts as new.
    Do("options --utc 1000000000");
    Do("relaunch");
    Do("start");
    EXPECT_EQ(*ApplicationManager::timeSinceLastAppQuit, 0);
    EXPECT_TRUE(*ApplicationManager::newDay);
}

// Each launch starts from a streak of 3. Yesterday makes it 4, three days ago restarts it at 1,
// and the same morning leaves it. The same date two years before passes for today, since the year
// isn't looked at. From December 31 to January 1 the day is new, but the streak stays at 3.
TEST_F(ApplicationTest, ALaunchCountsItsDayByTheDayOfTheYearAlone)
{
    constexpr uint32_t kMarch5 = 1741176000;  // 2025-03-05 12:00
    constexpr uint32_t kMarch4 = 1741089600;
    constexpr uint32_t kMarch2 = 1740916800;
    constexpr uint32_t kMarch5Morning = 1741161600;
    constexpr uint32_t kMarch5TwoYearsBefore = 1678017600;
    constexpr uint32_t kNewYear = 1767268800;  // 2026-01-01 12:00
    constexpr uint32_t kNewYearsEve = 1767182400;
    struct Case {
        uint32_t now, lastLaunch, lastQuit;
        uint32_t consecutiveDays;
        bool newDay;
    };
    const Case cases[] = {
        {kMarch5, kMarch4, kMarch4, 4, true},
        {kMarch5, kMarch2, kMarch2, 1, true},
        {kMarch5, kMarch5Morning, kMarch5Morning, 3, false},
        {kMarch5, kMarch5TwoYearsBefore, kMarch5TwoYearsBefore, 3, false},
        {kNewYear, kNewYearsEve, kNewYearsEve, 3, true},
    };
    for (const Case& launch : cases) {
        Restart(fmt::format(R"(--utc {} --save {{"sessionCount":5,"appVersion":"2.0.0","lastApplicationLaunchTime":{},)"
                            R"("lastApplicationQuitTime":{},"consecutiveDaysLaunches":3}})",
                            launch.now, launch.lastLaunch, launch.lastQuit));
        EXPECT_EQ(Datas().consecutiveDaysLaunches(), launch.consecutiveDays) << launch.lastLaunch;
        EXPECT_EQ(*ApplicationManager::newDay, launch.newDay) << launch.lastQuit;
        EXPECT_EQ(Datas().achievementStats().achievementStat.at(AchievementStats::kDaysPlayed), launch.newDay ? 1 : 0);
        // The time away does heed the year: for the launch two years back it is 731 days, or
        // 63158400 seconds.
        EXPECT_EQ(*ApplicationManager::timeSinceLastAppQuit, launch.now - launch.lastQuit);
    }
}

TEST_F(ApplicationTest, OnlyTheFirstLaunchSetsTheTracksByTheConfiguration)
{
    const auto tracks = [] { return SoundManager::Instance()->settingsInfo->Settings; };
    Start("--set application.enableBaseMusic=false");
    EXPECT_FALSE(tracks().MusicOn);
    EXPECT_TRUE(tracks().SfxOn);
    EXPECT_NEAR(Do("status")["volumes"]["Music"].get<float>(), 0, 1e-3);

    // Both options are now the opposite of what the first launch saw, and neither track may follow
    // them: the saved settings win.
    Restart("--set application.enableBaseMusic=true --set application.enableBaseSound=false");
    EXPECT_FALSE(tracks().MusicOn);
    EXPECT_TRUE(tracks().SfxOn);
}

TEST_F(ApplicationTest, EveryCityHasItsGangUntilItIsClaimed)
{
    // The save lists its worlds out of order, one of them empty, and world 0 has an entry for its
    // first city only. A city beyond that list counts as unclaimed.
    Start(R"(--save {"currentGangInCitiesDictionnary":{"keys":[7,0],"values":[{},{"gangIndexes":[0]}]}})");
    EXPECT_TRUE(Datas().IsCityClaimed(0, 0));
    EXPECT_FALSE(Datas().IsCityClaimed(0, 1));
    Datas().ChangeCityGangIndex(0, 1, 0);
    // A negative city is ignored on writing and reads as unclaimed.
    Datas().ChangeCityGangIndex(0, -1, 0);
    EXPECT_TRUE(Datas().IsCityClaimed(0, 1));
    EXPECT_FALSE(Datas().IsCityClaimed(0, -1));
}

TEST_F(ApplicationTest, RemindersWaitWhileOffAndReplaceThoseOfTheLastLaunch)
{
    Start(R"(--save {"enableNotifications":false})");
    EXPECT_TRUE(Twins().notifications.Pending().empty());
    Datas().enableNotifications.Set(true);
    // Switching the setting on schedules at once what was held back at the start.
    ASSERT_EQ(Twins().notifications.m_scheduled.size(), 3);
    EXPECT_GT(Twins().notifications.m_scheduled[0].fireTime, Twins().notifications.m_scheduled[2].fireTime);

    Do("relaunch 60");
    Do("start");
    // Prepared twice, the warehouse reminder is pending once: with the three of the launch that
    // makes 4. Reminders left over from the launch before would raise the number.
    LocalNotificationManager::PrepareWarehouseNotif();
    LocalNotificationManager::PrepareWarehouseNotif();
    EXPECT_EQ(Twins().notifications.Pending().size(), 4);
    for (const auto& [id, reminder] : Twins().notifications.Pending())
        EXPECT_TRUE(Icons::Exists(reminder.smallIcon) && Icons::Exists(reminder.largeIcon)) << reminder.title;
    // Switching off drops what is pending, and switching on again in the same launch doesn't bring
    // it back.
    Datas().enableNotifications.Set(false);
    Datas().enableNotifications.Set(true);
    EXPECT_TRUE(Twins().notifications.Pending().empty());
}

TEST_F(ApplicationTest, AFadeBegunByAnothersCallbackRunsAndAnInterruptedOneIsSilent)
{
    Start();
    const BaseFadeEffect& layer = *FadeManager::Instance()->m_fadeEffect;
    std::string calls;
    FadeManager::FadeIn(1, {this, [&] { calls += "interrupted "; }});
    // Replaces the fade of one second before a frame has run, so that fade's callback must never
    // be called. This one's own callback begins another fade while it is being finished, which
    // must not be lost.
    FadeManager::FadeOut(0.1f, {this, [&] { FadeManager::FadeIn(0.1f, {this, [&] { calls += "covered"; }}); }});
    // Longer than the interrupted fade would have taken, so a late call from it would still be
    // caught.
    RunFor(2);
    EXPECT_EQ(calls, "covered");
    EXPECT_TRUE(layer.IsLive());
}

}  // namespace
}  // namespace Quillo
