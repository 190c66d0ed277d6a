/*
 * Checks what is drawn over the running game: buff slots, currency counters, the city banner, the
 * boss gauge, and the pooled bubbles and gauges that follow things in the world. The tests change
 * the game's state through its managers, currencies or saved data, let time run, and read the
 * widgets. Many widgets fade or slide, so two things are checked apart: whether one is meant to be
 * visible, which changes at once, and whether its object is active, which ends after the fade.
 * Several checks therefore depend on the time run before them.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/health_bar.h"
#include "game/ui/displays/interaction_displays.h"
#include "game/ui/displays/roll_me_display.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/ui/displays/warehouse_display.h"
#include "game/ui/main_scene/buff_display.h"
#include "game/ui/main_scene/city_transition_banner.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/top_bar/ui_unlockable_content_display_changer.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/currency/flights/currency_ui_spawner.h"
#include "game/world/tiles/tilemap.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::BuffDisplay;
using Scene::MainScene::UI::GamePanel;
using Mode = BuffManager::BuffMode;

class Hud : public GameTest {
protected:
    static GamePanel& Panel() { return *FindInScene<GamePanel>(); }
    static MoneyTopCanvas& TopBar() { return *MoneyTopCanvas::Instance(); }
    static CityTransitionBanner& Banner() { return *Panel().m_cityTransition; }
    static BuffManager& Buffs() { return *BuffManager::Instance(); }
    static CurrencyCounter& Counter(Currency::Type type) { return *TopBar().CounterOf(type); }
    // An inactive banner reads as an empty string, so one comparison covers both the name and
    // whether it is shown.
    static std::string CityShown() { return Banner().GetObject().IsActive() ? Banner().m_cityText->Text() : ""; }

    static void Give(Currency::Type type, uint64_t amount)
    {
        // Sets the amount instead of adding to it, and asks for no feedback.
        ApplicationManager::SetCurrency(type, amount, FeedbackFlags::None);
    }
};

TEST_F(Hud, AGrantedBuffRunsDownInItsSlotAndAGrantAgainExtendsIt)
{
    Start();
    std::vector<std::string> heard;
    // The listeners are added after Start(), so whatever buffs begin with the game are not in the
    // list.
    BuffManager::onBuffStart.Add(
        this, [&](BuffType type, bool autoUse) { heard.push_back(fmt::format("start {} {}", NameOf(type), autoUse)); });
    BuffManager::onBuffUpdate.Add(
        this, [&](BuffType type, bool) { heard.push_back(fmt::format("update {}", NameOf(type))); });
    BuffManager::onBuffEnd.Add(this, [&](BuffType type) { heard.push_back(fmt::format("end {}", NameOf(type))); });

    BuffDisplay& slot = *Panel().m_moneyBuffDisplay;
    EXPECT_FALSE(slot.GetObject().IsActive());
    Buffs().AddBuff(BuffType::Money, 120, 120, Mode::Additive);
    RunFor(10);
    // An additive grant adds to the time left: 120 less the 10 that ran, plus 120, makes 230. The
    // duration grows to 240, while the total, which the gauge is measured against, stays at 120.
    Buffs().AddBuff(BuffType::Money, 120, 120, Mode::Additive);
    const Buff& money = *BuffManager::GetBuffOfType(BuffType::Money);
    EXPECT_EQ(money.duration, 240);
    EXPECT_EQ(money.totalDuration, 120);
    EXPECT_NEAR(money.remaingDuration, 230, 0.1);
    EXPECT_TRUE(slot.GetObject().IsActive());
    EXPECT_EQ(slot.TargetSize(), Vec2(slot.m_height));
    RunFor(0.1);
    // More time than the gauge stands for shows a full gauge.
    EXPECT_EQ(slot.m_fillImgArray[0]->m_fill, 1);

    // Set replaces the time left, 230 seconds, with 60 and the total with 180. After 30 seconds
    // the gauge stands at 30 of 180, a sixth.
    Buffs().AddBuff(BuffType::Money, 60, 180, Mode::Set);
    RunFor(30);
    EXPECT_NEAR(slot.m_fillImgArray[0]->m_fill, 30.0f / 180, 0.01);
    // 61 seconds have now passed since the grant of 60. The buff is gone at once, while the slot
    // first shrinks and is switched off after that.
    RunFor(31);
    EXPECT_FALSE(BuffManager::HasBuffOfType(BuffType::Money));
    EXPECT_EQ(slot.TargetSize().y, 0);
    RunFor(0.3);
    EXPECT_FALSE(slot.GetObject().IsActive());
    // The first grant is a start and the later ones are updates, so a listener sees one start and
    // one end for the whole run.
    EXPECT_EQ(heard, (std::vector<std::string>{"start Money true", "update Money", "update Money", "end Money"}));
}

TEST_F(Hud, ABuffThatRunsOutEndsWhileStillListedAndTicksNoMore)
{
    Start();
    Buffs().AddBuff(BuffType::Task, 0.01f, 1, Mode::Set);
    std::vector<std::string> heard;
    BuffManager::onBuffTick.Add(this, [&](const Buff& buff) {
        // Buffs of other types may tick in the same frames and are left out.
        if (buff.buffType == BuffType::Task)
            heard.push_back("tick");
    });
    BuffManager::onBuffEnd.Add(
        this, [&](BuffType type) { heard.push_back(BuffManager::HasBuffOfType(type) ? "end, listed" : "end"); });
    // The first frame uses up the hundredth of a second. No tick may come with it, or a listener
    // would be told of a buff that has no time left.
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"end, listed"}));
    EXPECT_FALSE(BuffManager::HasBuffOfType(BuffType::Task));
}

TEST_F(Hud, TheMotorbikeIsAFullSlotThatNeverEndsAndSlotsComeBackAfterARestart)
{
    Start();
    BuffDisplay& speed = *Panel().m_speedBuffDisplay;
    EXPECT_TRUE(speed.GetObject().IsActive());
    EXPECT_EQ(speed.m_fillImgArray[0]->m_fill, 1);
    // A grant of 30 seconds must not turn the unlimited buff into one that runs out: it stays
    // unlimited, with a duration of 0.
    Buffs().AddBuff(BuffType::Speed, 30, 30, Mode::Set);
    EXPECT_TRUE(BuffManager::GetBuffOfType(BuffType::Speed)->unlockUnlimited);
    EXPECT_EQ(BuffManager::GetBuffOfType(BuffType::Speed)->duration, 0);
    Buffs().AddBuff(BuffType::Task, 100, 100, Mode::Set);
    RunFor(1);

    Do("relaunch");
    Do("start");
    EXPECT_EQ(Datas().currentBuffs.Count(), 2);
    // The slots are looked up again through Panel(), since the reference above was taken before
    // the relaunch.
    EXPECT_TRUE(Panel().m_speedBuffDisplay->GetObject().IsActive());
    EXPECT_TRUE(Panel().m_taskBuffDisplay->GetObject().IsActive());
    // No time passes while the game is closed.
    EXPECT_GT(BuffManager::GetBuffOfType(BuffType::Task)->remaingDuration, 97);
}

TEST_F(Hud, ALootCounterShowsOnlyWhileItsWorldUsesItAndThePlayerHoldsSome)
{
    Start();
    const MoveAndFadeRectTransform& column = *TopBar().m_LootParentMoveAndFade;
    EXPECT_TRUE(Counter(Currency::Type::Soft).IsVisible());
    EXPECT_FALSE(column.IsVisible());

    // Holding some is not enough when the current world does not use that currency.
    Give(Currency::Type::Burger, 3);  // Loot of the other world.
    EXPECT_FALSE(Counter(Currency::Type::Burger).IsVisible());
    EXPECT_FALSE(column.IsVisible());

    Give(Currency::Type::Wallet, 3);
    EXPECT_TRUE(Counter(Currency::Type::Wallet).IsVisible());
    EXPECT_EQ(Counter(Currency::Type::Wallet).CounterText(), "3");
    EXPECT_TRUE(column.IsVisible());

    // Forbidding loot hides the column while the wallets are still held, and allowing it brings
    // the column back without a new change of amount.
    TopBar().SetAllowLootVisible(false);
    EXPECT_FALSE(column.IsVisible());
    TopBar().SetAllowLootVisible(true);
    EXPECT_TRUE(column.IsVisible());

    Give(Currency::Type::Wallet, 0);
    // The counter counts as hidden at once, but its object stays active until the fade is over,
    // half a second later at most.
    EXPECT_FALSE(Counter(Currency::Type::Wallet).IsVisible());
    EXPECT_FALSE(column.IsVisible());
    RunFor(0.5);
    EXPECT_FALSE(Counter(Currency::Type::Wallet).GetObject().IsActive());

    TopBar().SetVisible(false);
    EXPECT_FALSE(Counter(Currency::Type::Soft).IsVisible());
    TopBar().SetVisible(true);
    EXPECT_TRUE(Counter(Currency::Type::Hard).IsVisible());
}

TEST_F(Hud, CountersShowAmountsThroughASingleFloatAndNeverWrap)
{
    Start();
    // Sets an amount and returns the text the counter shows in the same frame.
    const auto shown = [](uint64_t amount) {
        Give(Currency::Type::Soft, amount);
        return Counter(Currency::Type::Soft).CounterText();
    };
    EXPECT_EQ(shown(999), "999");
    // Three digits are kept, and the rest is cut from the text: 1234 becomes 1.23 thousand.
    EXPECT_EQ(shown(1234), "1.23K");
    // 999,999,999 is no float: the nearest is 1,000,000,000.
    EXPECT_EQ(shown(999'999'999), "1B");
    // The largest amount is about 18.4 times ten to the eighteenth. Read as a signed number it
    // would be -1.
    EXPECT_EQ(shown(UINT64_MAX), "18.4Qi");
}

TEST_F(Hud, TheCityBannerRestartsForEachCityAndGoesAway)
{
    Start();
    Banner().ShowCityTransition("New Vork", 2);
    EXPECT_EQ(CityShown(), "NEW VORK");
    RunFor(1);
    // Called while the first banner is still up: the new city replaces it and gets its full time
    // from here. It is still there after one second and gone after two and a half.
    Banner().ShowCityTransition("Brokelin", 1);
    EXPECT_EQ(CityShown(), "BROKELIN");
    // The second argument is an index into the gangs, and the gang gives the band its colour.
    EXPECT_EQ(Banner().m_maskImg->m_color, ApplicationManager::Assets().gangInfoArray[1].gangColor);
    RunFor(1);
    EXPECT_EQ(CityShown(), "BROKELIN");
    RunFor(1.5);
    EXPECT_EQ(CityShown(), "");

    // A gang without an emblem has its band, with no logo.
    ApplicationManager::Assets().gangInfoArray[2].gangIcon = {};
    Banner().ShowCityTransition("New Vork", 2);
    EXPECT_EQ(CityShown(), "NEW VORK");
    EXPECT_FALSE(Banner().m_gangLogoImg->GetObject().IsActive());

    Do("expect-error gang 9 of Nowhere");
    // An index past the gangs reports an error and shows nothing. The banner of the call before,
    // which had only just begun, goes away too.
    Banner().ShowCityTransition("Nowhere", 9);
    EXPECT_EQ(CityShown(), "");
}

TEST_F(Hud, AClaimRefusesCityBannersUntilItEndsOrIsCutShort)
{
    Start();
    Banner().OnClaimCurrentTerritory();
    EXPECT_EQ(CityShown(), "BROKELIN");
    RunFor(1);
    // A claim locks the banner, so a city entered meanwhile does not replace it. The refused city
    // is dropped: once the claim has ended, nothing more is shown.
    Banner().ShowCityTransition("New Vork", 2);
    EXPECT_EQ(CityShown(), "BROKELIN");
    EXPECT_TRUE(Banner().m_claimedText->GetObject().IsActive());
    RunFor(3);
    EXPECT_EQ(CityShown(), "");
    EXPECT_FALSE(Banner().IsLocked());

    // Cut short, as when a panel covers the game.
    Banner().OnClaimCurrentTerritory();
    RunFor(1);
    GamePanel& panel = Panel();
    // Switching the panel off stops the claim before it reaches its own end. The lock has to be
    // released here too, or each later city banner would be refused.
    panel.GetObject().SetActive(false);
    panel.GetObject().SetActive(true);
    EXPECT_FALSE(Banner().IsLocked());
    Banner().ShowCityTransition("New Vork", 2);
    EXPECT_EQ(CityShown(), "NEW VORK");
}

TEST_F(Hud, EachCityEdgesItsBandInItsOwnColourWhicheverGangHoldsIt)
{
    Start();
    const Color players = ApplicationManager::Assets().gangInfoArray[0].gangColor;
    // Returns the colour by value, so the one kept for Brokelin does not change with the next
    // banner.
    const auto trim = [] { return Banner().m_cityTrims.front()->m_color; };
    // The same gang holds each city in this test, so the band keeps one colour and a difference in
    // the edge can come from the city alone.
    Banner().ShowCityTransition("Brokelin", 0);
    const Color brokelin = trim();
    EXPECT_EQ(Banner().m_maskImg->m_color, players);
    Banner().ShowCityTransition("New Vork", 0);
    EXPECT_EQ(Banner().m_maskImg->m_color, players);
    EXPECT_NE(trim(), brokelin);
    EXPECT_NE(trim(), players);
    // A city that has no colour of its own shows the band bare.
    Banner().ShowCityTransition("Nowhere", 0);
    EXPECT_FALSE(Banner().m_cityTrims.front()->GetObject().IsActive());
}

TEST_F(Hud, TheClaimedLineStandsOnItsPlateClearOfTheBandAndOfThePlayer)
{
    // On the shorter screen, where the room is least.
    Start("--size 540x960");
    Banner().OnClaimCurrentTerritory();
    // Long enough for the plate to have faded in and well before the claim ends.
    RunFor(1.5);
    const Rect plate = Banner().m_claimedPlate->GetRect().ScreenRect();
    const Rect text = Banner().m_claimedText->GetRect().ScreenRect();
    const Rect band = Banner().m_maskImg->GetRect().ScreenRect();
    EXPECT_TRUE(Banner().m_claimedPlate->GetObject().IsActive());
    EXPECT_GT(Banner().m_claimedPlate->m_color.a, 0.5f);
    // A rectangle that contains two opposite corners of the text contains the whole of it.
    EXPECT_TRUE(plate.Contains(text.min) && plate.Contains(text.max));
    // Screen y grows upwards, so the top of the plate lies below the bottom of the band.
    EXPECT_LT(plate.max.y, band.min.y);
    // The player stands between the two.
    const Vec3 feet = GameManager::Player()->GetTransform().Position();
    EXPECT_LT(plate.max.y, Camera::Main()->WorldToScreen(feet).y);
    // 1.8 above the feet stands for the top of the player's head.
    EXPECT_GT(band.min.y, Camera::Main()->WorldToScreen(feet + Vec3(0, 1.8f, 0)).y);
}

TEST_F(Hud, EachHitFillsTheBossGaugeAndAFullOneClaimsTheCity)
{
    Start();
    GamePanel& panel = Panel();
    panel.ShowBossGauge();
    EXPECT_TRUE(panel.m_tapTutoMoveAndFade->GetObject().IsActive());
    // One hit of four fills a quarter. The gauge moves there over time, and by 0.4 seconds its
    // parent is back at its normal size.
    panel.UpdateBossGauge(1, 4);
    RunFor(0.4);
    EXPECT_EQ(panel.m_tapFillGauge->m_fill, 0.25f);
    EXPECT_EQ(panel.m_gaugeParent->GetTransform().LocalScale(), kOne);

    // The full gauge plays out in steps: the hint goes first while the gauge stays, then the gauge
    // goes, and the claim banner follows after that. Added up, the checks fall at 0.35, 1.85 and
    // 3.05 seconds.
    panel.UpdateBossGauge(4, 4);
    RunFor(0.35);
    EXPECT_FALSE(panel.m_tapTutoMoveAndFade->IsVisible());
    EXPECT_TRUE(panel.m_tapContainerMoveAndFade->IsVisible());
    RunFor(1.5);
    EXPECT_FALSE(panel.m_tapContainerMoveAndFade->IsVisible());
    EXPECT_EQ(CityShown(), "");
    RunFor(1.2);
    EXPECT_EQ(CityShown(), "BROKELIN");
    EXPECT_TRUE(Banner().IsLocked());
}

TEST_F(Hud, AGaugeThatNeedsNoHitIsFullAtTheFirst)
{
    Start();
    GamePanel& panel = Panel();
    panel.ShowBossGauge();
    // No hits are needed, so the share would be zero divided by zero. It counts as full, and the
    // claim follows within the same 3.05 seconds as above.
    panel.UpdateBossGauge(0, 0);
    RunFor(0.35);
    EXPECT_EQ(panel.m_tapFillGauge->m_fill, 1);
    EXPECT_FALSE(panel.m_tapTutoMoveAndFade->IsVisible());
    RunFor(2.7);
    EXPECT_EQ(CityShown(), "BROKELIN");
}

TEST_F(Hud, AClaimNeedsTheCityOfThePlayersTile)
{
    Start();
    // A tile that lies in no city, so the search for the city gives -1.
    Datas().playerTilePosition.Set({40, 40});
    Do("expect-error city Index -1 not found");
    Banner().OnClaimCurrentTerritory();
    EXPECT_FALSE(Banner().GetObject().IsActive());
    // A claim that shows nothing must not leave the lock behind, since no end would come to
    // release it.
    EXPECT_FALSE(Banner().IsLocked());
}

TEST_F(Hud, TheRideToggleShowsTheMotorbikeThatThePlayerHasOn)
{
    using enum UnlockableContentType;
    Start();
    const BuffDisplay& speed = *Panel().m_speedBuffDisplay;
    // The changer sits somewhere below the slot and keeps the button's picture in step with the
    // equipped vehicle.
    const auto& changer = *speed.GetObject().FindInChildren<UIUnlockableContentDisplayChanger>();
    Image& face = *speed.button->m_icons.front();
    const UnlockableContent& bike = Datas().GetCurrentUnlockableContent(VEHICLE_SKIN);
    // Compared by address, so it is the equipped item itself and not a copy of it.
    EXPECT_EQ(changer.Content(), &bike);
    EXPECT_EQ(face.m_sprite.uv.min, bike.icon.uv.min);

    // Another kind of item leaves the bike, and draws it again.
    face.m_sprite = {};
    Datas().SetCurrentUnlockableContent(CHARACTER_SKIN, 1);
    EXPECT_EQ(changer.Content(), &bike);
    EXPECT_EQ(face.m_sprite.texture, bike.icon.texture);
}

TEST_F(Hud, CashFromTheWorldFliesToItsCounterAndShowsIt)
{
    Start();
    // With no wallets held the counter is hidden, so its appearing below is the work of the flight
    // alone.
    Give(Currency::Type::Wallet, 0);
    std::vector<Currency> landed;
    CurrencyUISpawnerPool::Spawn(Currency::Type::Wallet, 5, GameManager::Player()->GetTransform().Position(), false,
                                 ScreenLanding::Unowned([&](Currency currency) { landed.push_back(currency); }));
    CurrencyCounter& wallets = Counter(Currency::Type::Wallet);
    EXPECT_TRUE(wallets.GetObject().IsActive());  // Made visible at once, for the icon to land on.

    const CurrencyUISpawner& icon = *CurrencyUISpawnerPool::Instance()->ActiveElements().front();
    const Vec2 start = *IndicatorsUtilities::WorldToUI(GameManager::Player()->GetTransform().Position());
    // The icon starts where the player stands on the screen, within 10 units.
    EXPECT_LT(Distance(Vec2(icon.GetTransform().Position()), start), 10);
    // The counter slides in as the icon sets off, and the icon's last place before it lands is on the counter.
    float left = kInfinity;
    for (int frame = 0; frame < 90 && landed.empty(); ++frame) {
        // Measured before the frame in which the icon may land. The last value kept is therefore
        // its distance just before landing, and the icon is not read after that. At most 90 frames
        // are allowed.
        left = Distance(Vec2(icon.GetTransform().Position()), Vec2(wallets.CurrencyIcon().GetTransform().Position()));
        Frames(1);
    }
    EXPECT_LT(left, 30);
    EXPECT_EQ(landed.size(), 1u);
}

TEST_F(Hud, PooledWidgetsHangOverWhatTheyFollowUntilTheWorldChanges)
{
    Start();
    Transform& player = GameManager::Player()->GetTransform();
    SpeechBubble& bubble = *SpeechBubblePool::Take();
    bubble.Init(&player);
    bubble.SetText("", "Hey boss!", 0.5f, 0);
    bubble.Show();
    BuyAllDisplay& tag = *BuyAllDisplayPool::Take();
    tag.Init(&GameManager::CurrentTilemap()->GetTransform());
    // A price of 0 is written as FREE.
    tag.RefreshTextDisplay({Currency::Type::Soft, 0});
    tag.Show();
    HealthBar& health = *HealthBarDisplayPool::Take();
    health.Init(&player, 10, false);
    health.Enable();
    // 10 less 4 leaves 6, so the gauge ends at 0.6.
    health.RemoveHealth(4);
    RunFor(0.6);

    EXPECT_EQ(bubble.GetText(), "Hey boss!");
    // Over his head, but risen clear of his figure.
    const Vec3 head = player.Position() + bubble.m_uiFollower->m_worldOffset;
    const Board& board = bubble.GetObject().Get<Board>();
    // The board may be shifted away from its anchor to clear the player. Taking the shift off must
    // give the point over his head again, and the shift goes straight up, with no part sideways.
    EXPECT_LT(Distance(Vec2(bubble.GetTransform().Position()) - board.Shift(), *IndicatorsUtilities::WorldToUI(head)),
              0.5f);
    EXPECT_EQ(board.Shift().x, 0);
    EXPECT_GE(board.GetRect().ScreenRect().min.y, Camera::Main()->CoverOf(player)->max.y);
    EXPECT_EQ(tag.m_currencyDisplay->m_currencyText->Text(), "FREE");
    EXPECT_NEAR(health.m_healthGauge->m_fill, 0.6f, 1e-6);

    GameManager::hideAllPooledElements.Raise();
    EXPECT_FALSE(bubble.GetObject().IsActive());
    // Hiding is not enough: the bubble must also go back to its pool, or it would stay handed out
    // with nobody using it.
    EXPECT_FALSE(SpeechBubblePool::Instance()->IsHandedOut(&bubble));
}

TEST_F(Hud, TheWheelsBubbleCountsDownWhileShownAndThenOffersASpin)
{
    Start();
    Datas().canRoll.Set(true);
    RollMeDisplay& bubble = *RollMeDisplayPool::Take();
    bubble.Init(&GameManager::Player()->GetTransform());
    // A ready wheel winds up the next wait.
    EXPECT_EQ(Datas().currentRollTimer(), float(ApplicationManager::Config().idleArcade.rollMeConfig.maxTime));

    Datas().canRoll.Set(false);
    // 3600, 120 and 5 seconds, shown as 01:02:05. The extra half second keeps the quarter second
    // run below from changing the text.
    Datas().currentRollTimer.Set(3725.5f);
    bubble.SetTimerVisible(true);
    bubble.Show();
    RunFor(0.25);
    EXPECT_EQ(bubble.m_timerTextDisplay->Text(), "01:02:05");
    EXPECT_LT(Datas().currentRollTimer(), 3725.5f);

    // Nearly over, so the next frames end the wait: the timer gives way to the offer and the wheel
    // is ready.
    Datas().currentRollTimer.Set(0.01f);
    RunFor(0.1);
    EXPECT_EQ(bubble.m_rollMeTextDisplay->Text(), "Roll this out !");
    EXPECT_FALSE(bubble.m_timerTextDisplay->GetObject().IsActive());
    EXPECT_TRUE(Datas().canRoll());
    // Once the wheel is ready the timer stands still, so waiting longer does not use up the next
    // wait.
    const float stopped = Datas().currentRollTimer();
    RunFor(0.5);
    EXPECT_EQ(Datas().currentRollTimer(), stopped);
}

TEST_F(Hud, AWarehouseGaugeHasARowForEachCurrencyThatFits)
{
    Start();
    using Type = Currency::Type;
    UI::WarehouseDisplay& gauges = *UI::WarehouseDisplayPool::Take();
    // Five entries for four rows. A row belongs to a place in this list: 0 is Can, 1 repeats it
    // and stays hidden, 2 is Wallet and 3 is Phone, which leaves none for Tire.
    const Type accepted[] = {Type::Can, Type::Can, Type::Wallet, Type::Phone, Type::Tire};
    gauges.Init(accepted, &GameManager::Player()->GetTransform());
    const auto& rows = gauges.warehouseCurrencyDisplays;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->GetObject().IsActiveSelf(); }), 3);
    EXPECT_FALSE(rows[1]->GetObject().IsActiveSelf());  // A second Can has no row of its own.

    gauges.UpdateCurrency(Type::Tire, true, 1, 2);  // No row left for it.
    // A capacity of 0 must not be divided by: the text still reads 5/0, and the gauge stays empty.
    gauges.UpdateCurrency(Type::Can, true, 5, 0);
    gauges.UpdateCurrency(Type::Wallet, true, 3, 4);
    // Without a worker the row says so in place of the amount, and its gauge is empty although 3
    // of 4 are stored.
    gauges.UpdateCurrency(Type::Phone, false, 3, 4);
    RunFor(0.5);
    EXPECT_EQ(rows[0]->m_displayText->Text(), "5/0");
    EXPECT_EQ(rows[0]->m_fillImage->m_fill, 0);
    EXPECT_EQ(rows[2]->m_displayText->Text(), "3/4");
    EXPECT_FLOAT_EQ(rows[2]->m_fillImage->m_fill, 0.75f);
    EXPECT_EQ(rows[3]->m_displayText->Text(), "No Worker");
    EXPECT_EQ(rows[3]->m_fillImage->m_fill, 0);
}

}  // namespace
}  // namespace Quillo
