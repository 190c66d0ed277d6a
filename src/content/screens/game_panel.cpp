#include "content/screens/game_panel.h"

#include "content/effects/stock_effects.h"
#include "content/kit/ui.h"
#include "content/screens/objective_cards.h"
#include "content/screens/quest_card.h"
#include "engine/canvas/board.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/ui/main_scene/buff_display.h"
#include "game/ui/main_scene/city_transition_banner.h"
#include "game/ui/top_bar/ui_unlockable_content_display_changer.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr float kSlotSize = 180;
constexpr float kCountersHeight = 340;  ///< What the main counters of the top bar take below the safe margin.
constexpr float kBannerHeight = 250;
constexpr float kBannerCentre = 1350;  ///< Canvas pixels from the bottom.
constexpr float kLogoSize = 170;
constexpr float kBandLine = 8;
constexpr float kGaugeBottom = 640;  ///< Above the resting joystick.

/// A round slot with the buff's icon inside a ring that empties as the buff runs out.
BuffDisplay& AddBuffSlot(Object& column, BuffType type, Color color)
{
    const GameAssets::BuffAsset& buff = ApplicationManager::Assets().buffAssetDictionary.At(type);
    Object& slot = Ui::AddNode(column, fmt::format("{}Buff", NameOf(type)), Ui::Centered(Vec2(kSlotSize)));
    slot.SetActive(false);
    auto& display = slot.Add<BuffDisplay>();
    display.m_height = kSlotSize;
    display.m_layoutElement = slot.Get<RectTransform>();

    Object& container = Ui::AddNode(slot, "Container", Ui::Pinned(Anchor::kTop, {}, Vec2(kSlotSize)));
    display.m_container = container.Get<RectTransform>();
    display.m_fillImgArray = {Ui::AddRing(container, "Timer", color, Ui::Filling(), 1)};
    const Ui::Spot face = Ui::Centered(Vec2(kSlotSize - 40));
    if (type == BuffType::Speed) {
        display.button = Ui::AddIconButton(container, "VehicleBtn", Ui::kBlue, {}, face);
        display.button->SetIcon(buff.sprite);
        // The toggle shows the motorbike that the player has chosen.
        auto& vehicle = container.Add<UIUnlockableContentDisplayChanger>();
        vehicle.m_contentType = UnlockableContentType::VEHICLE_SKIN;
        vehicle.m_iconArray = {display.button->m_icons.front()};
    } else {
        Ui::AddBox(container, "Disc", Palette::kInk.WithAlpha(0.55f), {.radius = Ui::kRound}, face);
        Ui::AddPicture(container, buff.sprite, Ui::Centered(Vec2(kSlotSize - 56)));
    }
    return display;
}

void AddBuffSlots(GamePanel& panel, Object& container)
{
    const Ui::Spot spot =
        Ui::Pinned(Anchor::kTopLeft, {Ui::kSafeSide, -Ui::kSafeTop - kCountersHeight}, {kSlotSize, 0});
    LayoutGroup& column = Ui::AddColumn(container, "Buffs", spot.Pivoted(Anchor::kTop), 0);
    column.m_fitsHeight = true;
    Object& slots = column.GetObject();
    slots.GetOrAdd<Board>().m_layer = Board::Layer::Screen;
    panel.m_speedBuffDisplay = AddBuffSlot(slots, BuffType::Speed, Ui::kBlue);
    panel.m_moneyBuffDisplay = AddBuffSlot(slots, BuffType::Money, Ui::kGreen);
    panel.m_taskBuffDisplay = AddBuffSlot(slots, BuffType::Task, Ui::kGold);
}

void AddButtons(GamePanel& panel, Object& container)
{
    const Ui::Spot row = Ui::Pinned(Anchor::kTopRight, {-Ui::kSafeSide, -Ui::kSafeTop},
                                    {3 * Ui::kSquareButtonSize.x + 2 * Ui::kTouchGap, Ui::kSquareButtonSize.y});
    Object& buttons = Ui::AddRow(container, "Buttons", row).GetObject();
    buttons.GetOrAdd<Board>().m_layer = Board::Layer::Screen;
    const Ui::Spot square = Ui::Centered(Ui::kSquareButtonSize);
    panel.m_mapBtn = Ui::AddIconButton(buttons, "MapBtn", Ui::kGreen, "map", square);
    panel.m_achievementBtn = Ui::AddIconButton(buttons, "AchievementBtn", Ui::kGold, "trophy", square);
    panel.m_settingsBtn = Ui::AddIconButton(buttons, "SettingsBtn", Ui::kBlue, "settings", square);
    panel.m_homeBtn = Ui::AddIconButton(
        container, "HomeBtn", Ui::kBlue, "home",
        Ui::Pinned(Anchor::kBottomLeft, {Ui::kSafeSide, Ui::kSafeBottom + 40}, Ui::kSquareButtonSize));
    panel.m_homeBtn->GetObject().GetOrAdd<Board>().m_layer = Board::Layer::Screen;
}

/// The logo waits behind the band, and rises over its top edge.
void AddGangLogo(CityTransitionBanner& banner, Object& root)
{
    Image& logo = Ui::AddBox(root, "GangLogo", kWhite, Ui::Chunky(Ui::kRound, 10), Ui::Centered(Vec2(kLogoSize)));
    banner.m_gangLogoImg = logo;
    banner.m_gangLogoGroup = logo.GetObject().Add<CanvasGroup>();
    banner.m_gangLogoIcon = Ui::AddIcon(logo.GetObject(), {}, Ui::Filling(Insets::All(24)));
    banner.m_logoYOffOnPoses = {0, kBannerHeight / 2 + 75};
}

void AddBandContents(CityTransitionBanner& banner, Object& band)
{
    // Inside the band's ink line.
    banner.m_claimOverColorImg =
        Ui::AddBox(band, "Claim", kWhite, {}, Ui::Centered({1200, kBannerHeight - 2 * kBandLine}));
    banner.m_welcomeText = Ui::AddText(band, "WELCOME TO", Ui::kHeading.Sized(52), Ui::Centered({1000, 70}, {0, 68}));
    banner.m_cityText = Ui::AddText(band, "", Ui::kDisplay.Sized(112), Ui::Centered({1000, 130}, {0, -24}));
}

CityTransitionBanner& AddCityBanner(Object& container)
{
    Object& root =
        Ui::AddNode(container, "CityBanner", Ui::Pinned(Anchor::kBottom, {0, kBannerCentre - 300}, {1080, 600}));
    auto& banner = root.Add<CityTransitionBanner>();
    banner.m_xSmallOffset = 40;
    banner.m_xBigOffset = 1200;
    banner.m_ySizeDelta = kBannerHeight;
    banner.m_claimBlinkColor = Palette::kGold;
    AddGangLogo(banner, root);

    BoxStyle style = Ui::Inked(0, kBandLine);
    style.gradient = 0.25f;
    Image& band = Ui::AddBox(root, "Band", kWhite, style, Ui::Centered({1240, kBannerHeight}));
    band.GetObject().Add<RectMask>();
    banner.m_maskImg = band;
    AddBandContents(banner, band.GetObject());

    banner.m_claimedText = Ui::AddText(root, "TERRITORY CLAIMED!", Ui::kTitle.Sized(68).Colored(Palette::kGold),
                                       Ui::Centered({1000, 110}, {0, -kBannerHeight / 2 - 70}));
    banner.m_claimPS = AddParticles(root.AddChild("ClaimBurst"), Effects::InterfaceBurst(), DrawSpace::Interface);
    root.SetActive(false);
    return banner;
}

/// A wide gauge over the joystick, with a hint above it that bids the player to keep hitting.
void AddBossGauge(GamePanel& panel, Object& container)
{
    constexpr Vec2 kGaugeSize{640, 90};
    MoveAndFadeRectTransform& gauge = Ui::AddSliding(
        container, "BossGauge", Ui::Pinned(Anchor::kBottom, {0, kGaugeBottom}, {kGaugeSize.x, 260}), {0, -300});
    panel.m_tapContainerMoveAndFade = gauge;
    Object& body = Ui::AddNode(gauge.GetObject(), "Body", Ui::Pinned(Anchor::kBottom, {}, kGaugeSize));
    panel.m_gaugeParent = body.Get<RectTransform>();
    panel.m_tapCompleteStroke =
        Ui::AddBox(body, "Stroke", Palette::kGold.WithAlpha(0), {.radius = Ui::kRound}, Ui::Filling(Insets::All(-10)));
    panel.m_tapFillGauge = Ui::AddGauge(body, "Fill", Palette::kDanger, Ui::Filling());
    Ui::AddIcon(body, "fist", Ui::Astride(Anchor::kLeft, {0, 0}, Vec2(130)));
    panel.m_tapCompletePS = AddParticles(body.AddChild("Burst"), Effects::InterfaceBurst(), DrawSpace::Interface);

    MoveAndFadeRectTransform& hint =
        Ui::AddSliding(gauge.GetObject(), "TapHint", Ui::Pinned(Anchor::kTop, {}, {kGaugeSize.x, 130}));
    panel.m_tapTutoMoveAndFade = hint;
    Ui::AddText(hint.GetObject(), "TAP TO PUNCH!", Ui::kTitle.Sized(70));
    Ui::AddBounce(hint.GetObject(), 0.15f);
}

}  // namespace

GamePanel& AddGamePanel(Object& layer)
{
    Object& root = Ui::AddNode(layer, "GamePanel");
    auto& panel = root.Add<GamePanel>();
    panel.m_gamePanelGroup = root.Add<CanvasGroup>();
    Object& container = Ui::AddContainer(panel, "Container");
    AddBuffSlots(panel, container);
    AddButtons(panel, container);
    panel.m_cityTransition = AddCityBanner(container);
    AddBossGauge(panel, container);
    AddObjectiveCards(container);
    AddQuestCard(container);
    return panel;
}

}  // namespace Quillo::Content
