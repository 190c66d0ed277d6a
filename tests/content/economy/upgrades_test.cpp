/*
 * Tests upgrades from the arithmetic of their levels to the popup that sells them. A zone with the
 * player inside waits its time and raises onPopupShouldShow, the popup shows the zone's lines in
 * rows, and a purchase goes back through the line to its progress. That progress counts purchases,
 * and level, price and speed are worked out from it. The popup tests put config and saved data in
 * place before they open a zone, then read the outcome from the scene and from the screen command.
 */
#include "content/screens/upgrade_pictures.h"
#include "engine/canvas/board.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/core/layers.h"
#include "game/ui/displays/interactive_marker.h"
#include "game/ui/main_scene/upgrades/game_upgrade.h"
#include "game/ui/main_scene/upgrades/upgrade_popup.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "game/world/upgrades/tool_upgradable.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/upgrades/upgradable_display.h"
#include "game/world/warehouse/warehouse_behaviour.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using namespace Helpers::IdleArcadeUtils;

class Upgrades : public GameTest {
protected:
    void SetUp() override
    {
        Start();
        UpgradableElement::onPopupShouldShow.Add(this, [this](UpgradableElement&) { ++m_popups; });
    }

    /// A tool zone round the player, which counts the popups that it asks for.
    ToolUpgradeBehaviour& AddZoneAroundPlayer(std::vector<ToolType> lines = {ToolType::Crowbar, ToolType::Gun})
    {
        // The trigger box is centred on the player, so he is inside from the start and needs no
        // walk. BENCH is the title by which the popup tests tell that the popup is open.
        Object& root = Object::Build("ToolZone", nullptr, [&](Object& zone) {
            zone.SetLayer(Layers::kPlayerTrigger);
            zone.SetPosition(GameManager::Player()->GetTransform().Position());
            zone.Add<BoxCollider>(Vec3(3)).m_isTrigger = true;
            auto& tools = zone.Add<ToolUpgradeBehaviour>();
            tools.m_toolList = std::move(lines);
            tools.name = "BENCH";
            tools.upgradableDisplay = Content::UpgradePicture<ToolUpgradableDisplay>("Picture");
        });
        return root.Get<ToolUpgradeBehaviour>();
    }

    int m_popups = 0;
};

TEST_F(Upgrades, PurchasesMakeLevelsOfGrowingSize)
{
    struct Case {
        int progress, level, threshold, made;
    };
    // Levels take 3, 4, 5 and 6 purchases, so they begin at 0, 3, 7, 12 and 18. A progress of 6 is
    // 3 past the start of level 1, which makes 3 of 4. Level 4 is the last and gathers nothing
    // further, so 25 reads as 18 does. A progress of -1 stays in level 0 and keeps its -1 as the
    // part made.
    const Case cases[] = {{-1, 0, 3, -1}, {0, 0, 3, 0},  {2, 0, 3, 2},  {3, 1, 4, 0},  {6, 1, 4, 3}, {7, 2, 5, 0},
                          {11, 2, 5, 4},  {12, 3, 6, 0}, {17, 3, 6, 5}, {18, 4, 7, 0}, {25, 4, 7, 0}};
    for (const auto& [progress, level, threshold, made] : cases) {
        EXPECT_EQ(GetUpgradeLevelFromProgress(progress), level) << progress;
        EXPECT_EQ(GetUpgradeThresholdFromProgress(progress), threshold) << progress;
        EXPECT_EQ(GetLeftUpgradeProgressionFromProgress(progress), made) << progress;
    }
    // 25 purchases count as the 18 that begin the last level: 100 + 10 * 18 = 280.
    EXPECT_EQ(ComputeTaskSpeedFromProgress(25), 280);
    EXPECT_EQ(ComputeWorkerCapacityFromProgress(25), 110u);
    EXPECT_EQ(ComputeWorkerCapacityFromProgress(-1), 15u);

    // InitMaxProgress runs after the setting has changed, so that the same 25 purchases are
    // measured against the new limit.
    Config().idleArcade.maxUpgradeLevel = 3;
    InitMaxProgress();
    EXPECT_EQ(ComputeTaskSpeedFromProgress(25), 100 + 10 * V(2));
}

TEST_F(Upgrades, ToolPricesCountEveryPurchaseAndNoneBelowZero)
{
    const GameConfig::ToolConfig& prices = Config().idleArcade.toolConfigDictionary.At(ToolType::Gun);
    ToolUpgradable gun(ToolType::Gun);
    // A saved -5 costs the same as 0, the first price alone. At 25 the price still counts 25
    // steps, unlike the speed, which stops at 18.
    for (const int saved : {-5, 0, 25}) {
        Datas().toolsLevelsDictionary()[ToolType::Gun] = saved;
        EXPECT_EQ(gun.GetUpgradablePrice(), prices.toolFirstUpgradePrice + prices.toolUpgradePrice * std::max(saved, 0))
            << saved;
    }
    // The loop left 25 saved, so this purchase makes 26, the number that the analytics event has
    // to carry too.
    gun.Upgrade();
    EXPECT_EQ(Datas().toolsLevelsDictionary().At(ToolType::Gun), 26);

    // A tool without an entry in the price table has to fail a check instead of getting a price.
    Config().idleArcade.toolConfigDictionary.Remove(ToolType::Bat);
    EXPECT_THROW(ToolUpgradable(ToolType::Bat).GetUpgradablePrice(), CheckFailure);
    Do(R"(expect events /analytics/name=tool_upgraded/parameters/tool_level "26")");
}

TEST_F(Upgrades, AZoneAsksForItsPopupOnceAStayAndOnlyWhenTheGameHasComeToIt)
{
    // The game is one objective short of the zone: the zone notices the player but does not ask.
    Config().idleArcade.useObjectiveSystem = true;
    Datas().objectiveIndex.Set(3);
    ToolUpgradeBehaviour& zone = AddZoneAroundPlayer();
    RunFor(2);
    EXPECT_EQ(m_popups, 0);
    EXPECT_TRUE(zone.IsTriggered());

    // The wait begins when the objective comes, not when the player did. The two seconds before
    // count for nothing, 0.4 is too short and 0.6 is enough.
    Datas().objectiveIndex.Set(4);
    RunFor(0.4);
    EXPECT_EQ(m_popups, 0);
    RunFor(0.2);
    EXPECT_EQ(m_popups, 1);
    RunFor(2);
    EXPECT_EQ(m_popups, 1);

    // The popup may still show the lines, so another visit keeps them.
    const IUpgradable* crowbar = zone.UpgradableList().front().get();
    // Leaving ends the stay, so the return waits afresh and brings a second request.
    zone.GetObject().SetPosition({40, 0, 40});
    RunFor(0.2);
    EXPECT_FALSE(zone.IsTriggered());
    zone.GetObject().SetPosition(GameManager::Player()->GetTransform().Position());
    RunFor(0.6);
    EXPECT_EQ(m_popups, 2);
    ASSERT_EQ(zone.UpgradableList().size(), 2u);
    EXPECT_EQ(zone.UpgradableList().front().get(), crowbar);
}

TEST_F(Upgrades, AZoneMarkerFillsWhileThePlayerWaitsAndEmptiesWhenHeLeaves)
{
    // A wait of one second lets the marker be read at 0.35 and at 0.65 before the popup is due.
    Config().idleArcade.timeToOpenUpgradePopup = 1;
    Config().idleArcade.useObjectiveSystem = true;
    Datas().objectiveIndex.Set(4);
    ToolUpgradeBehaviour& zone = AddZoneAroundPlayer();
    ASSERT_TRUE(zone.m_interactiveMarker);
    UI::InteractiveMarker& marker = *zone.m_interactiveMarker;
    RunFor(0.35);
    const float early = marker.LoadFill();
    RunFor(0.3);
    const float later = marker.LoadFill();
    EXPECT_GT(early, 0.1f);
    EXPECT_GT(later, early + 0.15f);
    EXPECT_LT(later, 1);
    EXPECT_EQ(m_popups, 0);

    zone.GetObject().SetPosition({40, 0, 40});
    RunFor(0.2);
    EXPECT_EQ(marker.LoadFill(), 0);

    // A zone that goes gives its marker back, and the next zone takes it empty.
    zone.GetObject().Destroy();
    Frames(1);
    // The marker belongs to the pool, so its address can still be asked about after the zone has
    // gone.
    EXPECT_FALSE(InteractiveMarkerPool::Instance()->IsHandedOut(&marker));
}

TEST_F(Upgrades, WithNoTimeToWaitThePopupIsAskedForAtOnce)
{
    Config().idleArcade.timeToOpenUpgradePopup = 0;
    Config().idleArcade.useObjectiveSystem = false;
    Datas().haveCompleteTutorial.Set(true);
    AddZoneAroundPlayer();
    // Three frames would be enough to ask three times; a wait of zero must still give a single
    // request.
    Frames(3);
    EXPECT_EQ(m_popups, 1);
}

/// A line that has yet to be unlocked, as a warehouse's without a worker.
class LockedLine final : public IUpgradable {
public:
    void Upgrade() override { ++m_progress; }
    std::string GetUpgradeName() const override { return "WORKERS"; }
    int GetUpgradeValueByLevel() const override { return 1; }
    int GetUpgradeTotalValueFromProgress(int progress) const override { return progress; }
    int GetUpgradeProgress() const override { return m_progress; }
    uint64_t GetUpgradablePrice() const override { return 0; }

private:
    // At -1 the line is locked. The first Upgrade is spent on the unlock and brings it to 0.
    int m_progress = -1;
};

// Ignores the state of its line, so a change of the lock cover cannot come from this Init.
class LockedLineDisplay final : public ANamedUpgradableDisplay {
public:
    void Init(IUpgradable& /*upgradable*/, int index) override { Present(index, "Worker", {}, {}); }
};

class LockedZone final : public UpgradableElement {
public:
    // Adds a line at each call, so a test that calls it by hand does so once.
    void InitUpgradableList() override { m_upgradableList.push_back(std::make_unique<LockedLine>()); }
};

/// The popup of a zone, which opens as soon as the player stands in it.
class UpgradePopups : public Upgrades {
protected:
    void SetUp() override
    {
        // The base comes first, because it starts the game whose config and data are changed here.
        // The trade flag keeps the first lesson out of these tests; the lesson tests clear it
        // again before they open a zone.
        Upgrades::SetUp();
        Config().idleArcade.timeToOpenUpgradePopup = 0;
        Config().idleArcade.useObjectiveSystem = false;
        Datas().haveCompleteTutorial.Set(true);
        Datas().hasAlreadyUpgradeTrade.Set(true);
        ApplicationManager::SetCurrency(Currency::Type::Soft, 100000, FeedbackFlags::None);
    }

    /// Waits for the popup of a new zone round the player to have shown.
    ToolUpgradeBehaviour& Open(std::vector<ToolType> lines)
    {
        ToolUpgradeBehaviour& zone = AddZoneAroundPlayer(std::move(lines));
        RunFor(0.6);
        return zone;
    }

    // Takes purchases made, not levels: 7 puts a tool at the start of its third level. Call it
    // before Open, so that the popup opens on these numbers.
    static void SetLevels(std::initializer_list<std::pair<ToolType, int>> levels)
    {
        for (const auto& [tool, progress] : levels)
            Datas().toolsLevelsDictionary()[tool] = progress;
    }

    // Compares whole texts. "TASK SPEED: 220" does not match "TASK SPEED: 220 +10", so a test can
    // tell that no gain is shown.
    bool Shows(std::string_view text) { return Contains(Do("screen")["texts"], text); }
    bool HasButton(std::string_view name)
    {
        return std::ranges::any_of(Do("screen")["buttons"], [&](const auto& button) { return button["name"] == name; });
    }

    static bool Contains(const Drive::Json& list, std::string_view text)
    {
        return std::ranges::any_of(list, [&](const auto& item) { return item == text; });
    }
};

TEST_F(UpgradePopups, ItClosesWhenItsZoneGoesAndOpensAgainForAnother)
{
    ToolUpgradeBehaviour& first = Open({ToolType::Crowbar});
    ASSERT_TRUE(Shows("BENCH"));
    // As at a world change: the zone goes while the player stands in it.
    first.GetObject().Destroy();
    RunFor(0.5);
    EXPECT_FALSE(Shows("BENCH"));

    Open({ToolType::Gun});
    EXPECT_TRUE(Shows("BENCH"));
    EXPECT_TRUE(HasButton("UpgradeBtn0"));
}

TEST_F(UpgradePopups, TheCameraKeepsTheZoneAndThePlayerClearOfItAndOfTheInterface)
{
    Screen::FitWindow({540, 960});
    ToolUpgradeBehaviour& zone = AddZoneAroundPlayer({ToolType::Crowbar});
    // A bench a little behind the player, as the stalls and benches stand.
    MeshData bench;
    // Three corners are enough, as between them they reach both ends of the bench's box on each
    // axis.
    for (const Vec3& corner : {Vec3(-1, 0, 1.5f), Vec3(1, 1.2f, 2.5f), Vec3(1, 0, 1.5f)})
        bench.vertices.push_back({.position = corner});
    bench.indices = {0, 1, 2};
    zone.GetObject().Add<MeshRenderer>(MakeMesh(std::move(bench)));
    RunFor(4);
    ASSERT_TRUE(Shows("BENCH"));

    const auto& popup = *FindInScene<Scene::MainScene::UI::UpgradePopup>();
    // Screen y grows upwards here. The title may stand higher than the sheet, so the figures have
    // to clear whichever top is higher.
    const float sheetTop =
        std::max(popup.m_sheet->ScreenRect().max.y, popup.m_upgradeTitleText->GetRect().ScreenRect().max.y);
    for (const Transform* figure : {&zone.GetTransform(), &GameManager::Player()->GetTransform()}) {
        const std::optional<Rect> cover = Camera::Main()->CoverOf(*figure);
        ASSERT_TRUE(cover) << figure->GetObject().Name();
        EXPECT_GT(cover->min.y, sheetTop) << figure->GetObject().Name();
        // Two rectangles meet when they overlap on both axes. The comparisons are strict, so
        // touching edges pass, as do boards that are hidden or on another layer.
        for (const Board* board : Board::AllLive()) {
            const Rect rect = board->GetRect().ScreenRect();
            const bool meets = rect.min.x < cover->max.x && cover->min.x < rect.max.x && rect.min.y < cover->max.y &&
                               cover->min.y < rect.max.y;
            EXPECT_FALSE(board->m_layer == Board::Layer::Screen && board->IsShown() && meets)
                << figure->GetObject().Name() << " under " << board->GetObject().Name();
        }
    }
}

TEST_F(UpgradePopups, ACatchClosesItAndShowsTheBribeAtOnce)
{
    Open({ToolType::Crowbar});
    ASSERT_TRUE(Shows("BENCH"));
    // The player still stands in the zone, so the popup has to give way although its zone has not
    // gone.
    PlayerCharacter::onPlayerCaughtByCop.Raise();
    RunFor(0.6);
    EXPECT_FALSE(Shows("BENCH"));
    EXPECT_TRUE(Shows("BRIBE"));
}

TEST_F(UpgradePopups, TheCommonLevelIsThatOfTheLowestLineAndALineAheadWaits)
{
    // Levels 2, 3 and 2: 7 and 12 purchases begin the third and fourth levels.
    SetLevels({{ToolType::Crowbar, 7}, {ToolType::Gun, 12}, {ToolType::Bat, 8}});
    Open({ToolType::Crowbar, ToolType::Gun, ToolType::Bat});
    // Levels count from 0 but are shown from 1, so level 2 reads LV 3. The crowbar is for sale at
    // 100 + 10 * 7 = 170 with a gain of 10. The gun, a level ahead, has neither button and shows
    // 100 + 10 * 12 = 220 without a gain.
    EXPECT_TRUE(Shows("LV 3"));
    EXPECT_TRUE(Shows("LV 4"));
    EXPECT_TRUE(HasButton("UpgradeBtn0"));
    EXPECT_FALSE(HasButton("UpgradeBtn1"));
    EXPECT_FALSE(HasButton("UpgradeVideoBtn1"));
    EXPECT_TRUE(Shows("TASK SPEED: 170 +10"));
    EXPECT_TRUE(Shows("TASK SPEED: 220"));
}

TEST_F(UpgradePopups, AtTheLastLevelNothingIsForSale)
{
    // 18 begins the last level, level 4, which is shown as 5. The 99 lies far beyond it and must
    // not raise the level or the speed shown.
    SetLevels({{ToolType::Crowbar, 18}, {ToolType::Gun, 99}});
    Open({ToolType::Crowbar, ToolType::Gun});
    EXPECT_TRUE(Shows("MAX LEVEL 5"));
    EXPECT_FALSE(HasButton("UpgradeBtn0"));
    EXPECT_FALSE(HasButton("UpgradeVideoBtn0"));
    EXPECT_TRUE(Shows("TASK SPEED: 280"));
}

TEST_F(UpgradePopups, LinesBeyondTheRowsAreLeftOutAndAZoneWithoutLinesShowsTheFirstLevel)
{
    // The error is announced before the zone opens, since it is reported while the popup takes the
    // lines in. Rows count from 0, so UpgradeBtn2 is the third and last.
    Do("expect-error has 4 upgrades, and the popup room for 3");
    Open({ToolType::Crowbar, ToolType::Gun, ToolType::Bat, ToolType::Fist});
    EXPECT_TRUE(HasButton("UpgradeBtn2"));
    ToolUpgradeBehaviour& full = *FindInScene<ToolUpgradeBehaviour>();
    full.GetObject().Destroy();
    RunFor(0.5);

    // Without lines there is no lowest one to take the level from, and the popup falls back to the
    // first level.
    Open({});
    EXPECT_TRUE(Shows("BENCH"));
    EXPECT_TRUE(Shows("LV 1"));
    EXPECT_FALSE(HasButton("UpgradeBtn0"));
}

TEST_F(UpgradePopups, APurchaseTakesThePriceOnceAndOnlyWhatThePlayerHas)
{
    const uint64_t price = ToolUpgradable(ToolType::Gun).GetUpgradablePrice();
    // Five more than the price, so exactly 5 must be left, which does not pay for another step.
    ApplicationManager::SetCurrency(Currency::Type::Soft, price + 5, FeedbackFlags::None);
    Open({ToolType::Gun});
    Do("tap UpgradeBtn0");
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 5u);
    EXPECT_EQ(Datas().toolsLevelsDictionary().At(ToolType::Gun), 1);
    EXPECT_EQ(Datas().achievementStats().achievementStat[AchievementStats::kUpgradesBought], 1u);

    // The money button is hidden now, and a press that reaches it anyway buys nothing.
    EXPECT_TRUE(HasButton("UpgradeVideoBtn0"));
    // Raising onClick goes past the hidden button, so the purchase itself has to refuse.
    FindInScene<Scene::MainScene::UI::GameUpgrade>()->m_moneyUpgradeButton->onClick.Raise();
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 5u);
    EXPECT_EQ(Datas().toolsLevelsDictionary().At(ToolType::Gun), 1);
}

TEST_F(UpgradePopups, ThePurchaseThatFinishesTheLevelShowsTheFullBarBeforeTheNextLevel)
{
    // The crowbar is one purchase short of level 1, where the gun already waits with its 3.
    SetLevels({{ToolType::Crowbar, 2}, {ToolType::Gun, 3}});
    Open({ToolType::Crowbar, ToolType::Gun});
    Do("tap UpgradeBtn0");
    EXPECT_TRUE(Shows("LV 1"));
    // While the full bar shows, the old level stands and a second tap is refused as covered. After
    // 0.35 seconds the next level is up, and the gun, no longer ahead, has its button back.
    Do("fails \"covered by\" tap UpgradeBtn0");
    RunFor(0.35);
    EXPECT_TRUE(Shows("LV 2"));
    EXPECT_TRUE(HasButton("UpgradeBtn1"));
}

TEST_F(UpgradePopups, TheFirstLessonComesBackUntilAPurchaseEndsIt)
{
    using Scene::MainScene::UI::UpgradePopup;
    const auto pointsAt = [](const UI::PushButton& button) {
        return button.GetObject().FindDescendant("PointingHand") != nullptr;
    };
    Datas().hasAlreadyUpgradeTrade.Set(false);
    Object* zone = &Open({ToolType::Crowbar}).GetObject();
    // The popup outlives its zones, so these references serve for both visits.
    const UpgradePopup& popup = *FindInScene<UpgradePopup>();
    const UI::PushButton& buy = *popup.m_gameUpgrades.front()->m_moneyUpgradeButton;
    EXPECT_TRUE(pointsAt(buy));

    // Closed without a purchase, it teaches again at the next visit.
    Do("back");
    RunFor(0.5);
    EXPECT_FALSE(Datas().hasAlreadyUpgradeTrade());
    EXPECT_FALSE(pointsAt(buy));
    // A stay asks once and the old zone still has the player inside, so a new zone stands for the
    // next visit.
    zone->Destroy();
    RunFor(0.3);
    zone = &Open({ToolType::Crowbar}).GetObject();
    EXPECT_TRUE(pointsAt(buy));

    // The first purchase ends the lesson for good, and points at the way out.
    Do("tap UpgradeBtn0");
    EXPECT_TRUE(Datas().hasAlreadyUpgradeTrade());
    EXPECT_TRUE(pointsAt(*popup.m_closeButton));
    RunFor(0.5);
    EXPECT_FALSE(pointsAt(buy));
}

TEST_F(UpgradePopups, AnUpgradedTradeMeansTheLessonIsLearnt)
{
    // The flag is cleared although a trade level is saved. Opening the popup has to set the flag
    // from that level and show no hand.
    Datas().hasAlreadyUpgradeTrade.Set(false);
    Datas().currenciesLevelsDictionary()[Currency::Type::CreditCard] = 1;
    Open({ToolType::Crowbar});
    EXPECT_TRUE(Datas().hasAlreadyUpgradeTrade());
    EXPECT_EQ(FindInScene<Scene::MainScene::UI::UpgradePopup>()->GetObject().FindDescendant("PointingHand"), nullptr);
}

TEST_F(UpgradePopups, ALockedLineIsCoveredAndForSaleWithoutAGain)
{
    // This zone is given no trigger, so the test does its work by hand: first the lines, then the
    // request, because the popup reads the list.
    auto& zone = Object::Create("LockedZone").Add<LockedZone>();
    zone.name = "LOCKED";
    zone.upgradableDisplay = Content::UpgradePicture<LockedLineDisplay>("Picture");
    zone.InitUpgradableList();
    UpgradableElement::onPopupShouldShow.Raise(zone);
    RunFor(0.5);

    const auto& picture = *FindInScene<LockedLineDisplay>();
    EXPECT_TRUE(picture.m_lockCover->IsActiveSelf());
    // The line's own total is -1 while locked, yet the popup shows 0 and leaves out the gain. The
    // purchase brings progress to 0, which lifts the cover and shows the gain of 1.
    EXPECT_TRUE(Shows("WORKERS: 0"));
    Do(R"(expect screen /buttons/name=UpgradeBtn0/label "FREE")");
    Do("tap UpgradeBtn0");
    EXPECT_FALSE(picture.m_lockCover->IsActiveSelf());
    EXPECT_TRUE(Shows("WORKERS: 0 +1"));
}

/// With the first world open, as its traders and warehouses stand in the game.
class UpgradePictures : public GameTest {
protected:
    void SetUp() override { Start("--unlock 0"); }

    /// Every picture and name of each line lies inside the line's own square, and none is empty.
    void ExpectEachLineInsideItsSquare(UpgradableElement& zone)
    {
        // Asks for the popup directly, so the player need not walk to the zone.
        UpgradableElement::onPopupShouldShow.Raise(zone);
        RunFor(0.5);
        for (const Scene::MainScene::UI::GameUpgrade* row : FindAllInScene<Scene::MainScene::UI::GameUpgrade>()) {
            const Object& display = row->m_displayTFM->GetObject();
            const Rect square = display.Get<RectTransform>().ScreenRect();
            std::vector<const RectTransform*> parts;
            for (const Image* image : display.FindAllInChildren<Image>())
                parts.push_back(&image->GetObject().Get<RectTransform>());
            for (const Label* label : display.FindAllInChildren<Label>())
                parts.push_back(&label->GetObject().Get<RectTransform>());
            // A failed ASSERT leaves this helper, not the test, which goes on to its next zone.
            ASSERT_FALSE(parts.empty()) << zone.name;
            for (const RectTransform* part : parts) {
                const Rect rect = part->ScreenRect();
                const std::string what = zone.name + " / " + part->GetObject().Name();
                EXPECT_GT(rect.Size().x, 1) << what;
                EXPECT_GT(rect.Size().y, 1) << what;
                // Half a pixel of slack at the edges keeps rounding from counting as standing out.
                EXPECT_TRUE(square.Contains(rect.min + 0.5f) && square.Contains(rect.max - 0.5f))
                    << what << " stands out of its line's square";
            }
        }
    }
};

TEST_F(UpgradePictures, ATradersAndAWarehousesLinesDrawTheirPicturesAndNamesInsideTheirSquares)
{
    RunFor(0.5);
    TradeBehaviour* trader = FindInScene<TradeBehaviour>();
    WarehouseBehaviour* warehouse = FindInScene<WarehouseBehaviour>();
    ASSERT_NE(trader, nullptr);
    ASSERT_NE(warehouse, nullptr);
    ExpectEachLineInsideItsSquare(*trader);
    ExpectEachLineInsideItsSquare(*warehouse);
}

}  // namespace
}  // namespace Quillo
