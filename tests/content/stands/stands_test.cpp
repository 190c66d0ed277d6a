/*
 * Exercises the prize wheel, the coffee stand and the street choices, with simulated time in place
 * of waiting. The wheel's arithmetic is checked without a running game; the Stands tests share one
 * launch setup and then call the interactions directly or raise their events by hand. Rewards are
 * observed through cash, the event listeners and the money buff. Restored choices have a fixture
 * of their own, because their save must be in place before the launch.
 */
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/choices/choice_manager.h"
#include "game/activities/choices/choice_scenes.h"
#include "game/activities/interactions/coffee_interaction.h"
#include "game/activities/interactions/interact_coffee_ui.h"
#include "game/activities/interactions/roll_me_interaction.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

/// Each city has its own street scenes: the one whose choice has that name.
template <class Scene>
Scene* SceneNamed(std::string_view name)
{
    // The first match wins. The result is null when the current world lacks such a scene, so
    // callers check it before use.
    for (Scene* scene : FindAllInScene<Scene>())
        if (scene->m_choiceName == name)
            return scene;
    return nullptr;
}

TEST(PrizeWheel, PaysBySectorsPassedModuloSix)
{
    constexpr uint64_t kPrice = 1000;
    const struct {
        // The remainder by 6 decides: 0 doubles the price (12, 24), an odd one halves it (7 leaves
        // 1, 9 leaves 3), and 2 or 4 pays it as it is (8, 22).
        int sectors;
        uint64_t prize;
    } cases[] = {{6, 2000}, {12, 2000}, {24, 2000}, {7, 500}, {9, 500}, {25, 500}, {8, 1000}, {10, 1000}, {22, 1000}};
    for (const auto& each : cases)
        EXPECT_EQ(RollMeInteractBehaviour::PrizeOf(each.sectors, kPrice), each.prize) << each.sectors;
    EXPECT_EQ(RollMeInteractBehaviour::PrizeOf(6, 0), 0u);
    // Doubling saturates, and the halves keep the single-precision product.
    EXPECT_EQ(RollMeInteractBehaviour::PrizeOf(6, UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(RollMeInteractBehaviour::PrizeOf(8, UINT64_MAX), UINT64_MAX);
    // Half of 3 is 1.5, which is cut to 1 and not rounded up to 2.
    EXPECT_EQ(RollMeInteractBehaviour::PrizeOf(7, 3), 1u);
}

class Stands : public GameTest {
protected:
    // The saved price of 100 is what the wheel's prizes are reckoned from in the tests below.
    void SetUp() override { Start(R"(--unlock 0 --save {"highestTilePriceEncountered":100})"); }

    uint64_t Cash() { return Do("saved")["held"]["Soft"].get<uint64_t>(); }
    static RollMeInteractBehaviour& Wheel() { return *FindInScene<RollMeInteractBehaviour>(); }
    static float MoneyBuffDuration()
    {
        const Buff* money = BuffManager::GetBuffOfType(BuffType::Money);
        // No running money buff reads as a length of 0.
        return money ? money->duration : 0;
    }
};

TEST_F(Stands, EachSpinStopsOnTheSectorThatItPays)
{
    RollMeInteractBehaviour& wheel = Wheel();
    uint64_t paid = 0;
    RollMeInteractBehaviour::onRollMeCurrencyReward.Add(this, [&paid](uint64_t prize) { paid = prize; });
    for (int spin = 0; spin < 4; ++spin) {
        paid = 0;
        // A spin uses up the permission, as the last check in the loop shows, so it is given anew
        // each time.
        Datas().canRoll.Set(true);
        wheel.RollMe();
        RunFor(RollMeInteractBehaviour::kSpinDuration + 0.2);
        // Rounding comes before the remainder, so a turn that stops a hair short of a sector's
        // edge still counts as that sector. With sectors of 60 degrees, a turn of 1500 is 25
        // sectors, and 25 % 6 = 1 pays half.
        const int sector = int(std::lround(wheel.Turned() / RollMeInteractBehaviour::kSectorDegrees)) % 6;
        EXPECT_EQ(paid, RollMeInteractBehaviour::PrizeOf(sector, 100)) << "spin " << spin;
        EXPECT_NEAR(std::fmod(wheel.Turned(), RollMeInteractBehaviour::kSectorDegrees), 0, 1e-2f);
        EXPECT_FALSE(Datas().canRoll());
    }
}

TEST_F(Stands, TheWheelPaysWhenTheRewardCardCloses)
{
    const uint64_t before = Cash();
    RollMeInteractBehaviour& wheel = Wheel();
    wheel.RollMe();
    RunFor(RollMeInteractBehaviour::kSpinDuration + 0.2);
    // The spin is long over, and still no cash has come: the prize waits for the card.
    RunFor(2);
    EXPECT_EQ(Cash(), before);
    // Raised by hand in place of a player who closes the card.
    Scene::MainScene::UI::ItemUnlockPopup::onItemUnlockPopupClosed.Raise();
    RunFor(3);
    const uint64_t prize = Cash() - before;
    // From a price of 100 the prizes are 50, 100 or 200, so 50 is the least that can arrive.
    EXPECT_GE(prize, 50u);
    // Once only.
    Scene::MainScene::UI::ItemUnlockPopup::onItemUnlockPopupClosed.Raise();
    RunFor(3);
    EXPECT_EQ(Cash() - before, prize);
}

TEST_F(Stands, CupsGrowFromTheLengthOfTheBuffAsGranted)
{
    // -1 stands for no next cup, a value that no real length can take.
    auto cup = [] { return CoffeeInteractEvent::NextCupDuration().value_or(-1); };
    EXPECT_EQ(cup(), 120);
    // The event works with empty arguments, so a cup can be bought without walking to the stand.
    CoffeeInteractEvent({}, {}, {}).InteractBehaviour();
    EXPECT_EQ(MoneyBuffDuration(), 120);
    EXPECT_EQ(cup(), 300);
    CoffeeInteractEvent({}, {}, {}).InteractBehaviour();
    EXPECT_EQ(MoneyBuffDuration(), 300);
    // Two more cups: the third reaches 600 and the fourth, with no longer size to go to, stays
    // there.
    CoffeeInteractEvent({}, {}, {}).InteractBehaviour();
    CoffeeInteractEvent({}, {}, {}).InteractBehaviour();
    EXPECT_EQ(MoneyBuffDuration(), 600);
    // A cup sets the time left to its own length. Adding it to what remained would give more than
    // 600.
    EXPECT_FLOAT_EQ(BuffManager::GetBuffOfType(BuffType::Money)->remaingDuration, 600);

    // A buff of another length, as a choice grants it, counts by that length.
    BuffManager::GetBuffOfType(BuffType::Money)->duration = 60;
    // 60 is no cup size, yet with that buff running the next cup is 300 and not 120 again.
    EXPECT_EQ(cup(), 300);
}

TEST_F(Stands, TheCoffeeGaugePointsAtTheCupThatTheNextPurchaseReaches)
{
    Do("tap VehicleBtn");
    Do("walk -9 -28.5");
    Do("until 2 screen /buttons/name=InteractFreeBtn/enabled true");
    const auto* content = FindInScene<InteractCoffeeUI>();
    ASSERT_NE(content, nullptr);
    auto nextReach = [content] { return content->m_subFillImg->m_fill; };
    EXPECT_EQ(content->TargetPin(), 0);
    // The gauge is a share of the longest cup: 120 / 600 = 0.2, then 300 / 600 = 0.5 and 600 / 600
    // = 1.
    EXPECT_FLOAT_EQ(nextReach(), 0.2f);
    EXPECT_FALSE(content->m_moveAndFadeArray[InteractCoffeeUI::kRunningBuffPart]->IsVisible());

    const struct {
        int target;
        // The last row repeats, because after the longest cup the pin has nowhere further to go.
        float reach;
    } afterEachCup[] = {{1, 0.5f}, {2, 1}, {2, 1}};
    for (const auto& expected : afterEachCup) {
        CoffeeInteractEvent({}, {}, {}).InteractBehaviour();
        // The gauge follows the buff from frame to frame, so it needs a moment to catch up.
        Frames(2);
        EXPECT_EQ(content->TargetPin(), expected.target);
        EXPECT_FLOAT_EQ(nextReach(), expected.reach);
        EXPECT_TRUE(content->m_moveAndFadeArray[InteractCoffeeUI::kRunningBuffPart]->IsVisible());
    }
    // 3725.9 s is 1 h, 2 min and 5.9 s; the fraction is dropped, not rounded up to 6.
    EXPECT_EQ(InteractCoffeeUI::ToTimerFormat(3725.9f), "01:02:05");
}

TEST_F(Stands, TooFewCupSizesPourNothing)
{
    // Announced before the purchase that logs it.
    Do("expect-error cup sizes");
    Config().idleArcade.coffeeDuration = {120, 300};
    CoffeeInteractEvent({}, {}, {}).InteractBehaviour();
    EXPECT_FALSE(BuffManager::HasBuffOfType(BuffType::Money));
}

TEST_F(Stands, AChoiceRunsOutAndItsSceneWaitsAgain)
{
    auto* cop = SceneNamed<CopChoiceInteractBehaviour>("BrokelinCop");
    ASSERT_NE(cop, nullptr);
    EXPECT_EQ(cop->State(), ChoiceState::WaitingForChoice);
    std::string ended;
    ChoiceManager::onChoiceEnd.Add(this, [&ended](const std::string& name) { ended = name; });
    ChoiceManager::AddChoice({"BrokelinCop", 0.5f, ChoiceState::SecondOption});
    // The choice lasts 0.5 s, so it still runs at 0.3 s and is over after the next wait, at 0.7 s.
    RunFor(0.3);
    EXPECT_TRUE(ChoiceManager::HasChoiceOfName("BrokelinCop"));
    RunFor(0.4);
    EXPECT_EQ(ended, "BrokelinCop");
    EXPECT_FALSE(ChoiceManager::HasChoiceOfName("BrokelinCop"));
    EXPECT_EQ(cop->State(), ChoiceState::WaitingForChoice);
    EXPECT_EQ(cop->TextToSay(), "Let me go!");
}

// Does not build on Stands, whose SetUp would already have launched the game without these
// records.
class SavedChoices : public GameTest {};

TEST_F(SavedChoices, ARunningChoiceIsRestoredWithoutItsReward)
{
    // Comes before Start, since the record with state 7 is read during the launch.
    Do("expect-error Wrong Choice State");
    Start(R"(--unlock 0 --save {"currentChoices":[)"
          R"({"choiceName":"BrokelinHomeless","remainingDuration":30,"currentChoiceState":1},)"
          R"({"choiceName":"BrokelinCop","remainingDuration":30,"currentChoiceState":7}]})");
    auto* homeless = SceneNamed<HomelessChoiceInteractBehaviour>("BrokelinHomeless");
    ASSERT_NE(homeless, nullptr);
    EXPECT_EQ(homeless->State(), ChoiceState::FirstOption);
    EXPECT_EQ(homeless->TextToSay(), "Bastard!");
    // Restoring a choice must not grant its buff again, or a relaunch would repeat the reward.
    EXPECT_FALSE(BuffManager::HasBuffOfType(BuffType::Money));
    // The record of no known state leaves the cop as he stands, and still taken until it runs out.
    EXPECT_TRUE(ChoiceManager::HasChoiceOfName("BrokelinCop"));
}

}  // namespace
}  // namespace Quillo
