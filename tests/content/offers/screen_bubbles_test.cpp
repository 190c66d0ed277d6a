/*
 * Puts ad bubbles on the game panel and stands in for the video by calling OnRVEnd with a chosen
 * result. Put parents a bubble to the panel, initialises it and runs two frames, after which a
 * test may answer it. One test then reads the money buff and its slot, the other the change in
 * soft currency. Both depend on the save from SetUp, which has the tutorial done and a dearest
 * tile of 1000.
 */
#include "content/offers/offers.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/offers/click_ad_behaviour.h"
#include "game/ui/main_scene/buff_display.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::GamePanel;
using Scene::MainScene::UI::MainSceneUIManager;

/// Bubbles put on the game panel as the spawner puts them, and answered as a video would answer.
class ScreenBubblesTest : public GameTest {
protected:
    void SetUp() override
    {
        Start(R"(--save {"haveCompleteTutorial":true,"highestTilePriceEncountered":1000})");
        m_ui = FindInScene<MainSceneUIManager>();
    }

    GamePanel& Panel() const { return m_ui->GetPanel<GamePanel>(); }

    AClickAdBehaviour& Put(const Template<AClickAdBehaviour>& bubble)
    {
        // Init comes before the frames, so the bubble already has its UI manager when its first
        // frame runs.
        AClickAdBehaviour& made = bubble.Instantiate(&Panel().GetTransform());
        made.Init(*m_ui);
        Frames(2);
        return made;
    }

    // Any type but Money gives the task slot, so a new buff type needs a branch of its own here.
    static Transform& SlotContainer(BuffType type)
    {
        GamePanel& panel = FindInScene<MainSceneUIManager>()->GetPanel<GamePanel>();
        const auto& slot = type == BuffType::Money ? panel.m_moneyBuffDisplay : panel.m_taskBuffDisplay;
        return slot->m_container->GetTransform();
    }

    Handle<MainSceneUIManager> m_ui;
};

TEST_F(ScreenBubblesTest, ABuffBubbleStandsBelowItsSlotWhichOpensAtOnceInItsPlace)
{
    // A buff that comes any other way grows in.
    BuffManager::Instance()->AddBuff(BuffType::Task, 60, 60, BuffManager::BuffMode::Set);
    // Two frames in, the slot is still growing, which gives the contrast for the money slot that
    // must stand at full scale after one.
    Frames(2);
    EXPECT_LT(SlotContainer(BuffType::Task).LocalScale().x, 1);

    AClickAdBehaviour& bubble = Put(Content::MoneyBubble());
    const Transform* slot = Panel().GetBuffTransform(BuffType::Money);
    EXPECT_EQ(bubble.GetObject().Parent(), slot->Parent());
    EXPECT_EQ(bubble.GetObject().SiblingIndex(), slot->GetObject().SiblingIndex() + 1);
    bubble.OnRVEnd(RewardedVideoEvent::Rewarded);
    Frames(1);
    const Buff* buff = BuffManager::GetBuffOfType(BuffType::Money);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->duration, 120);
    EXPECT_EQ(SlotContainer(BuffType::Money).LocalScale(), kOne) << "no growing in";
    // The flag is static and would outlive the bubble, so it has to be down again once the buff is
    // given.
    EXPECT_FALSE(BuffClickAdBehaviour::buffRewarded);
}

TEST_F(ScreenBubblesTest, AFlyingBubblePaysOnceOnlyAfterAVideoThatRewarded)
{
    const struct {
        uint64_t highest;
        std::vector<RewardedVideoEvent> results;
        uint64_t paid;
    } cases[] = {
        {1000, {RewardedVideoEvent::Failed}, 0},
        {1000, {RewardedVideoEvent::Failed, RewardedVideoEvent::Rewarded}, 500},
        {1000, {RewardedVideoEvent::Rewarded, RewardedVideoEvent::Rewarded}, 500},
        {0, {RewardedVideoEvent::Rewarded}, 0},
    };
    for (const auto& each : cases) {
        Datas().highestTilePriceEncountered.Set(each.highest);
        // The balance carries over from case to case, so each payment is measured as a difference.
        // With a dearest tile of 1000 a rewarded video pays 500, a second reward on the same
        // bubble adds nothing, and a dearest tile of 0 pays 0.
        const uint64_t before = ApplicationManager::GetCurrency(Currency::Type::Soft);
        AClickAdBehaviour& bubble = Put(Content::FlyingBubble());
        for (const RewardedVideoEvent result : each.results)
            bubble.OnRVEnd(result);
        EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft) - before, each.paid);
        RunFor(7);
    }
}

}  // namespace
}  // namespace Quillo
