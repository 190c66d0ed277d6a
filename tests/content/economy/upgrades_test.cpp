#include "content/screens/upgrade_pictures.h"
#include "engine/physics/collider.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/core/layers.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "game/world/upgrades/tool_upgradable.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using namespace Helpers::IdleArcadeUtils;

class Upgrades : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// A tool zone round the player, which counts the popups that it asks for.
    ToolUpgradeBehaviour& AddZoneAroundPlayer()
    {
        Object& root = Object::Build("ToolZone", nullptr, [](Object& zone) {
            zone.SetLayer(Layers::kPlayerTrigger);
            zone.SetPosition(GameManager::Player()->GetTransform().Position());
            zone.Add<BoxCollider>(Vec3(3)).m_isTrigger = true;
            auto& tools = zone.Add<ToolUpgradeBehaviour>();
            tools.m_toolList = {ToolType::Crowbar, ToolType::Gun};
            tools.upgradableDisplay = Content::UpgradePicture<ToolUpgradableDisplay>("Picture");
        });
        UpgradableElement::onPopupShouldShow.Add(this, [this](UpgradableElement&) { ++m_popups; });
        return root.Get<ToolUpgradeBehaviour>();
    }

    int m_popups = 0;
};

TEST_F(Upgrades, PurchasesMakeLevelsOfGrowingSize)
{
    struct Case {
        int progress, level, threshold, made;
    };
    const Case cases[] = {{-1, 0, 3, -1}, {0, 0, 3, 0},  {2, 0, 3, 2},  {3, 1, 4, 0},  {6, 1, 4, 3}, {7, 2, 5, 0},
                          {11, 2, 5, 4},  {12, 3, 6, 0}, {17, 3, 6, 5}, {18, 4, 7, 0}, {25, 4, 7, 0}};
    for (const auto& [progress, level, threshold, made] : cases) {
        EXPECT_EQ(GetUpgradeLevelFromProgress(progress), level) << progress;
        EXPECT_EQ(GetUpgradeThresholdFromProgress(progress), threshold) << progress;
        EXPECT_EQ(GetLeftUpgradeProgressionFromProgress(progress), made) << progress;
    }
    EXPECT_EQ(ComputeTaskSpeedFromProgress(25), 280);
    EXPECT_EQ(ComputeWorkerCapacityFromProgress(25), 110u);
    EXPECT_EQ(ComputeWorkerCapacityFromProgress(-1), 15u);

    Config().idleArcade.maxUpgradeLevel = 3;
    InitMaxProgress();
    EXPECT_EQ(ComputeTaskSpeedFromProgress(25), 100 + 10 * V(2));
}

TEST_F(Upgrades, ToolPricesCountEveryPurchaseAndNoneBelowZero)
{
    const GameConfig::ToolConfig& prices = Config().idleArcade.toolConfigDictionary.At(ToolType::Gun);
    ToolUpgradable gun(ToolType::Gun);
    for (const int saved : {-5, 0, 25}) {
        Datas().toolsLevelsDictionary()[ToolType::Gun] = saved;
        EXPECT_EQ(gun.GetUpgradablePrice(), prices.toolFirstUpgradePrice + prices.toolUpgradePrice * std::max(saved, 0))
            << saved;
    }
    gun.Upgrade();
    EXPECT_EQ(Datas().toolsLevelsDictionary().At(ToolType::Gun), 26);

    Config().idleArcade.toolConfigDictionary.Remove(ToolType::Bat);
    EXPECT_THROW(ToolUpgradable(ToolType::Bat).GetUpgradablePrice(), CheckFailure);
    Do(R"(expect events /analytics/name=tool_upgraded/parameters/tool_level "26")");
}

TEST_F(Upgrades, AZoneAsksForItsPopupOnceAStayAndOnlyWhenTheGameHasComeToIt)
{
    Config().idleArcade.useObjectiveSystem = true;
    Datas().objectiveIndex.Set(3);
    ToolUpgradeBehaviour& zone = AddZoneAroundPlayer();
    RunFor(2);
    EXPECT_EQ(m_popups, 0);
    EXPECT_TRUE(zone.IsTriggered());

    Datas().objectiveIndex.Set(4);
    RunFor(0.4);
    EXPECT_EQ(m_popups, 0);
    RunFor(0.2);
    EXPECT_EQ(m_popups, 1);
    RunFor(2);
    EXPECT_EQ(m_popups, 1);

    // The popup may still show the lines, so another visit keeps them.
    const IUpgradable* crowbar = zone.UpgradableList().front().get();
    zone.GetObject().SetPosition({40, 0, 40});
    RunFor(0.2);
    EXPECT_FALSE(zone.IsTriggered());
    zone.GetObject().SetPosition(GameManager::Player()->GetTransform().Position());
    RunFor(0.6);
    EXPECT_EQ(m_popups, 2);
    ASSERT_EQ(zone.UpgradableList().size(), 2u);
    EXPECT_EQ(zone.UpgradableList().front().get(), crowbar);
}

TEST_F(Upgrades, WithNoTimeToWaitThePopupIsAskedForAtOnce)
{
    Config().idleArcade.timeToOpenUpgradePopup = 0;
    Config().idleArcade.useObjectiveSystem = false;
    Datas().haveCompleteTutorial.Set(true);
    AddZoneAroundPlayer();
    Frames(3);
    EXPECT_EQ(m_popups, 1);
}

}  // namespace
}  // namespace Quillo
