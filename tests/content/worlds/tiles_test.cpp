/*
 * Builds small worlds from text scripts and checks when their tiles unlock, appear, charge, save
 * and reload. A test first calls StartIn, then acts through Pay, scripted Do commands or direct
 * edits of the game's data, and reads the result from tiles, pads and saves. Some effects are
 * there as soon as a call returns, while others need RunFor or Frames to pass first, so the place
 * of those calls is part of what is tested. Reload and ReloadAs start the world again on top of
 * the existing save, the latter with a changed script. Listeners are attached after StartIn and
 * therefore miss whatever the first start raised.
 */
#include "content/city/tile_look.h"
#include "content/worlds/tile_arrival.h"
#include "content/worlds/world_test.h"
#include "engine/canvas/world_text.h"
#include "engine/navigation/nav_mesh.h"
#include "game/characters/player/player_character.h"
#include "game/presentation/haptic_player.h"
#include "game/world/level.h"
#include "game/world/tiles/pad/unlock_condition_display.h"
#include "game/world/tiles/tile_callbacks_methods.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

class Tiles : public WorldTest {
protected:
    // Joins both texts of the sign, so a match also proves that the text not in use is empty. The
    // tile must have a pad, because its unlocker is dereferenced unchecked.
    static std::string SignAt(int x, int y)
    {
        const UnlockConditionDisplay& sign = *TileAt(x, y).GetCurrencyTileUnlocker()->m_unlockDisplay;
        return sign.m_unlockConditionText->Text() + sign.m_unlockConditionTextFull->Text();
    }

    // Returns a reference into the save itself, so a test can damage the stored conditions and
    // then reload to see how they are read back.
    static std::vector<std::string>& SavedChain(int x, int y)
    {
        return Datas().tileSaves[0].At({x, y}).unlockConditions;
    }

    int UnlocksReported()
    {
        const Drive::Json sent = Do("events")["analytics"];
        return int(std::count_if(sent.begin(), sent.end(), [](auto& each) { return each["name"] == "tile_unlocked"; }));
    }
};

TEST_F(Tiles, ANewWorldOpensItsSpawnTileAndPricesItsNeighbours)
{
    StartIn("tile 1 0 \n unlock price 25 \n tile 0 1 \n unlock zone \n tile -1 0 \n unlock soon");
    EXPECT_TRUE(TileAt(0, 0).Appeared());
    // Tile 1 1 touches the spawn tile only at a corner, and no open tile lies beside it yet.
    EXPECT_FALSE(TileAt(1, 1).IsLoaded());
    EXPECT_EQ(Datas().UnlockedTiles(), 1u);
    EXPECT_EQ(SignAt(1, 0), "25");
    EXPECT_EQ(PadAt(0, 1)->CurrentAmount(), 1000u);
    EXPECT_EQ(SignAt(-1, 0), "COMING SOON!");
    EXPECT_EQ(Datas().lowestTilePriceAvailable(), 25u);
    // Tile 0 -1 is not in the script, yet it borders the spawn tile and gets a priced pad too.
    EXPECT_EQ(Datas().highestTilePriceEncountered(), PadAt(0, -1)->CurrentAmount());
}

TEST_F(Tiles, APaidTileGrowsThenBecomesWalkableAndIsRestoredSilently)
{
    StartIn("tile 1 0 \n unlock price 25");
    Pay(1, 0, 25);
    // Paying unlocks the tile at once and opens the way to its neighbours, but it counts as
    // appeared and can be walked on only after it has grown. The point at x = 9 is the middle of
    // tile 1 0.
    EXPECT_TRUE(TileAt(1, 0).IsUnlocked());
    EXPECT_FALSE(TileAt(1, 0).Appeared());
    EXPECT_EQ(PadAt(1, 0), nullptr);
    EXPECT_NE(PadAt(1, 1), nullptr);
    EXPECT_FALSE(NavMesh::NearestPoint({9, 0, 0}, 1));
    Do(R"(expect events /analytics/name=tile_unlocked/parameters/city "Brokelin")");

    RunFor(5);
    EXPECT_EQ(NavMesh::FindPath({}, {9, 0, 0}).status, PathStatus::Complete);
    EXPECT_EQ(Datas().UnlockedTiles(), 2u);

    // Attached after the purchase, so these lists hold only what the reload raises. The two orders
    // differ: the bought tile unlocks before the spawn tile but appears after it.
    std::vector<Int2> appeared, unlocked;
    Tilemap::onTileAppeared.Add(this, [&](Tile& tile) { appeared.push_back(tile.position); });
    Tilemap::onTileUnlock.Add(this, [&](Tile& tile) { unlocked.push_back(tile.position); });
    Reload();
    EXPECT_EQ(appeared, (std::vector<Int2>{{0, 0}, {1, 0}}));
    EXPECT_EQ(unlocked, (std::vector<Int2>{{1, 0}, {0, 0}}));
    EXPECT_EQ(Datas().UnlockedTiles(), 2u);
    EXPECT_EQ(UnlocksReported(), 0);
}

TEST_F(Tiles, AndWaitsForBothAndOrForEither)
{
    StartIn("tile 1 0 \n unlock price 25 and claimed 0 0 \n tile 0 1 \n unlock price 30 or tile 1 0");
    Pay(1, 0, 25);
    // A gang other than the player's holds the tile, so the claim is still unmet. The price is
    // already paid, which is why the pad is gone while the tile stays locked.
    Datas().ChangeCityGangIndex(0, 0, 2);
    EXPECT_FALSE(TileAt(1, 0).IsUnlocked());
    EXPECT_EQ(PadAt(1, 0), nullptr);

    // One change opens both tiles without a frame passing: the claim completes the first, and that
    // tile meets the second half of the other's "or" although its 30 was never paid.
    Datas().ChangeCityGangIndex(0, 0, GangIndexes::kPlayersGang);
    EXPECT_TRUE(TileAt(1, 0).IsUnlocked());
    EXPECT_TRUE(TileAt(0, 1).IsUnlocked());
    EXPECT_EQ(PadAt(0, 1), nullptr);
}

TEST_F(Tiles, ChaptersOnlyCountForTheGuideThatIsInUse)
{
    StartIn("tile 1 0 \n unlock objective 2 \n tile 0 1 \n unlock tutorial 9",
            "--set idleArcade.useObjectiveSystemAB=true");
    // With objectives in use, a tutorial condition does not hold its tile back, however high its
    // number.
    EXPECT_TRUE(TileAt(0, 1).IsUnlocked());
    Datas().objectiveIndex.Set(1);
    EXPECT_FALSE(TileAt(1, 0).IsUnlocked());
    // Reaching the number is enough: 1 keeps the tile locked, 2 opens it.
    Datas().objectiveIndex.Set(2);
    EXPECT_TRUE(TileAt(1, 0).IsUnlocked());
}

TEST_F(Tiles, AGoalCountsOnItsPadAndIsReportedOnce)
{
    StartIn("tile 1 0 \n unlock price 25 \n tile 0 1 \n unlock tiles 2 shown");
    // The spawn tile counts towards the goal, so one purchase completes it. The two reports below
    // are the bought tile and the goal tile.
    EXPECT_EQ(SignAt(0, 1), "1 / 2");
    Pay(1, 0, 25);
    RunFor(5);
    EXPECT_TRUE(TileAt(0, 1).Appeared());
    EXPECT_EQ(UnlocksReported(), 2);
}

TEST_F(Tiles, APadTakesWhatThePlayerHasBesideItAndEveryPaymentLands)
{
    using enum CurrencyAnimation;
    constexpr std::string_view kPricedTile = "tile 1 0 \n unlock price 1000";
    StartIn(kPricedTile);
    // The two exchange kinds are not meant for a pad; they must not swallow the money.
    for (const CurrencyAnimation kind :
         {None, WorldAndUI, WorldAndCharacter, WorldAndCharacterStack, CharacterAndUI, CharacterStackAndUI}) {
        Config().idleArcade.unlockTileCurrencyAnimation = kind;
        // The save is emptied before reloading, otherwise the tile bought in the previous pass
        // would still be open.
        Datas().tileSaves[0].Clear();
        ReloadAs(kPricedTile);
        ApplicationManager::SetCurrency(Currency::Type::Soft, 50, FeedbackFlags::None);
        const Vec3 pad = PadAt(1, 0)->GetTransform().Position();
        // Stands the player half a tile and one unit to the side of the pad, near enough for it to
        // take money.
        GameManager::Player()->GetTransform().SetPosition(pad - Vec3(Content::kTileSize / 2 + 1, 0, 0));
        RunFor(4);
        EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 0u) << NameOf(kind);
        ASSERT_NE(PadAt(1, 0), nullptr) << NameOf(kind);
        // The 50 held is taken in full, leaving 1000 - 50 = 950. Of the next 2000 only those 950
        // are taken, so 1050 remain.
        EXPECT_EQ(PadAt(1, 0)->CurrentAmount(), 950u) << NameOf(kind);

        ApplicationManager::SetCurrency(Currency::Type::Soft, 2000, FeedbackFlags::None);
        RunFor(6);
        EXPECT_TRUE(TileAt(1, 0).IsUnlocked()) << NameOf(kind);
        EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 1050u) << NameOf(kind);
        // Moves the player off before the next pass, since the 1050 left over could otherwise flow
        // into the new pad.
        GameManager::Player()->GetTransform().SetPosition({});
        Frames(2);
    }
}

TEST_F(Tiles, AGoalReachedBeforeItsPadIsSetUpUnlocksThatPadsTile)
{
    StartIn("");
    std::vector<Int2> reported;
    // Must be attached before Init, because the unlock is reported without a frame passing. The
    // tile 1 0 follows from the pad standing one tile size along x.
    CurrencyTileUnlocker::onPlayerTileUnlocked.Add(this, [&](Int2 tile) { reported.push_back(tile); });
    CurrencyTileUnlocker& pad =
        ApplicationManager::Assets().softCurrencyTileUnlockerPrefab.Instantiate(nullptr, {Content::kTileSize, 0, 0});
    pad.Init(0, Currency::Type::Tile, CurrencyUnlockerType::Goal,
             ApplicationManager::GetCurrency(Currency::Type::Tile));
    EXPECT_EQ(reported, (std::vector<Int2>{{1, 0}}));
    EXPECT_EQ(pad.UnlockStatus(), CurrencyTileUnlocker::UnlockState::Unlocked);
}

TEST_F(Tiles, TheSavedChainHoldsUntilTheVersionRisesAndThenKeepsWhatWasPaid)
{
    StartIn("tile 1 0 \n unlock price 100");
    Pay(1, 0, 40);
    // Without a higher version the saved price wins over the new script, so 100 - 40 = 60 is still
    // shown. Version 1 brings in the zone price of 1000 less the 40 paid, and under version 2
    // those 40 already cover a price of 30.
    ReloadAs("tile 1 0 \n unlock soon");
    EXPECT_EQ(SignAt(1, 0), "60");

    ReloadAs("tile 1 0 \n unlock zone \n version 1");
    EXPECT_EQ(PadAt(1, 0)->CurrentAmount(), 960u);

    ReloadAs("tile 1 0 \n unlock price 30 \n version 2");
    EXPECT_TRUE(TileAt(1, 0).IsUnlocked());
}

TEST_F(Tiles, ARaisedVersionThatRelocksClosesAnOpenTileAndCountsItNoMore)
{
    StartIn("tile 1 0 \n unlock price 25");
    Pay(1, 0, 25);
    RunFor(5);
    ASSERT_EQ(Datas().UnlockedTiles(), 2u);

    ReloadAs("tile 1 0 \n unlock price 30 \n version 1 relock");
    EXPECT_FALSE(TileAt(1, 0).IsUnlocked());
    // 25 of the new price of 30 was paid earlier, so 5 remain.
    EXPECT_EQ(SignAt(1, 0), "5") << "what was paid is kept";
    EXPECT_EQ(Datas().UnlockedTiles(), 1u);
    EXPECT_FALSE(Datas().tileSaves[0].At({1, 0}).unlocked);
    EXPECT_FALSE(TileAt(1, 1).IsLoaded()) << "nor are the tiles beyond it reached";
}

TEST_F(Tiles, ADamagedRecordNeverGivesATileAway)
{
    constexpr const char* kTiles = "tile 1 0 \n unlock price 100 \n tile 0 1 \n unlock price 200";
    StartIn(kTiles);
    // One chain holds an unknown type and broken JSON, the other is empty. Both must fall back to
    // the script's price, and the damaged chain of two entries is saved again as one.
    SavedChain(1, 0) = {R"({"$type":"Nonsense"})", "{"};
    SavedChain(0, 1).clear();
    Do("expect-error \"cannot be read\"");
    Reload();
    EXPECT_EQ(SignAt(1, 0), "100");
    EXPECT_EQ(SignAt(0, 1), "200");
    EXPECT_EQ(SavedChain(1, 0).size(), 1u);
}

TEST_F(Tiles, AMissingConditionOrZonePriceKeepsItsTileLocked)
{
    StartIn("tile 1 0 \n unlock price 25 \n tile 1 1 \n unlock zone \n tile 1 -1 \n unlock free");
    // Both edits come before the payment because these tiles border tile 1 0, not the spawn tile,
    // and are reached only once it opens. The empty condition then holds back a tile that would
    // otherwise be free.
    GameManager::CurrentTilemap()->zoneLayers[kDistrictLayer].zonesPrice.clear();
    TileAt(1, -1).unlockConditions.emplace_back();
    Do("expect-error \"has no price\"");
    Do("expect-error \"is missing\"");
    Pay(1, 0, 25);
    EXPECT_FALSE(TileAt(1, 1).IsUnlocked());
    EXPECT_EQ(PadAt(1, 1), nullptr);
    EXPECT_FALSE(TileAt(1, -1).IsUnlocked());
}

TEST_F(Tiles, CallbacksRunAtTheFirstUnlockOrAtEveryStart)
{
    StartIn(R"(tile 1 0
                   unlock price 25
                   onUnlocked UnlockTool Gun
                   onUnlocked ShowShopButton
                   onStart CheckIfToolIsAlreadyUnlock Gun)",
            "--set idleArcade.useObjectiveSystemAB=false");
    std::vector<ToolType> announced;
    TileCallbacksMethods::onUnlockTool.Add(this, [&](ToolType tool) { announced.push_back(tool); });
    Pay(1, 0, 25);
    EXPECT_TRUE(Datas().ShopBtnVisible());

    // Taking the tool away gives the onStart check something to restore. It does so without
    // announcing the tool again, and the second reload must not add a duplicate.
    Datas().toolsObtained.Clear();
    Reload();
    Reload();
    EXPECT_EQ(announced, std::vector{ToolType::Gun});
    EXPECT_EQ(std::ranges::count(Datas().toolsObtained, ToolType::Gun), 1);
}

TEST_F(Tiles, TheLowestPriceFollowsPaymentsAndOutlastsTheLastPad)
{
    StartIn("tile 1 0 \n unlock price 25 \n tile 0 1 \n unlock price 70");
    int changes = 0;
    Tilemap::onLowestPriceChanged.Add(this, [&] { ++changes; });
    // This leaves 60 on the dearer pad, so 25 is still the lowest and nothing is raised. The next
    // 50 brings it down to 10, the new lowest.
    Pay(0, 1, 10);
    EXPECT_EQ(changes, 0);
    Pay(0, 1, 50);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Datas().lowestTilePriceAvailable(), 10u);

    for (const auto& [position, tile] : GameManager::CurrentTilemap()->tiles)
        tile->Unlock(true);
    Frames(3);
    EXPECT_FALSE(Datas().hasAvailablePriceCondition());
    // With no price left to pay, the last known lowest is kept instead of falling to zero.
    EXPECT_GT(Datas().lowestTilePriceAvailable(), 0u);
}

TEST_F(Tiles, PadsOnShowLeaveTheListOfPricesWithTheirWorld)
{
    StartIn("tile 1 0 \n unlock price 25 \n tile 0 1 \n unlock price 70");
    EXPECT_FALSE(Tilemap::priceConditionsAvailable->empty());
    // The list is static and outlives the level, so the pads must take themselves off it when
    // their world is destroyed.
    GameManager::Instance()->GetLevel()->GetObject().Destroy();
    Frames(1);
    EXPECT_EQ(Tilemap::priceConditionsAvailable->size(), 0u);
}

TEST_F(Tiles, AnArrivalKeepsToTheHapticGateAndLeavesItAsItWas)
{
    StartIn("tile 1 0 \n unlock price 25");
    // Reading the events also empties them, so a call returns only what was felt since the one
    // before. The bare call below discards what the start left behind.
    const auto felt = [&] { return Do("events")["haptics"].get<std::vector<std::string>>(); };
    felt();
    HapticPlayer::PlayGlobalHaptic(HapticType::LightImpact);
    RunFor(0.1);
    Content::CelebrateArrival(TileAt(1, 0));
    // A quarter of a second after the first: the gate of 0.2 s has opened again, unless the arrival restarted it.
    RunFor(0.15);
    HapticPlayer::PlayGlobalHaptic(HapticType::LightImpact);
    EXPECT_EQ(felt(), (std::vector<std::string>{"LightImpact", "LightImpact"}));
    // The gate has opened again after the second light impact, so this time the arrival is felt.
    RunFor(0.25);
    Content::CelebrateArrival(TileAt(1, 0));
    EXPECT_EQ(felt(), (std::vector<std::string>{"MediumImpact"}));
}

TEST_F(Tiles, APickupVanishesOnceUnderThePlayerAndCountsItsKind)
{
    StartIn("tile 1 0 \n unlock free \n pickup Cash at 0 -1.5 \n pickup Key at 2 -1.5");
    const Level& level = *GameManager::Instance()->GetLevel();
    Do("walk 9 -1.5");
    RunFor(0.5);
    EXPECT_EQ(level.SoftCurrencyCollected(), ApplicationManager::Config().meta.softGainPerCollectible);
    Do("expect world /places lacks {\"kind\":\"pickup\",\"position\":[9.0,0.0,-1.5]}");
    Do("expect events /haptics contains \"LightImpact\"");

    // From x = 9 this walk passes the cash's place twice more and reaches the key's place at x =
    // 11 twice, yet both counts must stay at a single pickup.
    Do("walk 11 -1.5");
    Do("walk 7 -1.5");
    Do("walk 11 -1.5");
    RunFor(1);
    EXPECT_EQ(level.KeyCollected(), 1);
    EXPECT_EQ(level.SoftCurrencyCollected(), ApplicationManager::Config().meta.softGainPerCollectible);
    Do("expect world /places lacks {\"kind\":\"pickup\"}");
}

TEST_F(Tiles, AGuidanceArrowAimsAtTheFirstActivityOfItsTile)
{
    StartIn(R"(
        tile 1 0
            unlock free
            trader Wallet at 0 0
        tile 0 1
            unlock free
            trader Can at 0 0
            warehouse Can at 0 -0.9
        tile -1 0
            unlock free
            tools Fist at 0 1
            trader CreditCard at 0 -1
    )");
    const Tilemap& tilemap = *GameManager::CurrentTilemap();
    const auto trader = [](int x, int y) { return TileAt(x, y).m_linkedTrades.front()->TraderTransform(); };
    // Guards the comparisons below, which would also hold if both sides were null.
    ASSERT_TRUE(trader(1, 0));
    EXPECT_EQ(tilemap.GetTradeTransform({1, 0}), trader(1, 0)) << "the figure behind the counter";
    EXPECT_EQ(tilemap.GetActivityTransform({1, 0}), trader(1, 0));
    // The script names the trader first, but the warehouse is chosen, so the order in the script
    // does not decide. Tools likewise go before a trader on tile -1 0.
    EXPECT_EQ(tilemap.GetActivityTransform({0, 1}), TileAt(0, 1).m_linkedWarehouse->m_workerSpawn.Get());
    EXPECT_EQ(tilemap.GetActivityTransform({-1, 0}), &TileAt(-1, 0).m_linkedToolUpgrade->GetTransform());
    EXPECT_EQ(tilemap.GetActivityTransform({0, 0}), nullptr) << "a tile with nothing on it";
    EXPECT_EQ(tilemap.GetActivityTransform({40, 40}), nullptr) << "no such tile";
}

TEST_F(Tiles, ADoorArrowBobsOverItsDoorOnceItsTileHasAppeared)
{
    StartIn("tile 1 0 \n unlock price 50 \n door at 0 2");
    const Object& arrow = *TileAt(1, 0).GetObject().FindDescendant("Arrow");
    EXPECT_FALSE(arrow.IsActive());

    Pay(1, 0, 50);
    RunFor(1);
    // Both start outside the arrow's range, so the first frame replaces them.
    float lowest = 10;
    float highest = -10;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        lowest = std::min(lowest, arrow.Position().y);
        highest = std::max(highest, arrow.Position().y);
    }
    EXPECT_TRUE(arrow.IsActive());
    // It hangs over a door's lintel and dips towards it.
    EXPECT_GT(lowest, 1.7f);
    // This upper bound proves the movement: with the top near 2.4, the arrow must dip by at least
    // 0.15.
    EXPECT_LT(lowest, 2.2f);
    EXPECT_NEAR(highest, 2.4f, 0.05f);
}

}  // namespace
}  // namespace Quillo
