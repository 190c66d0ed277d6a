#include "content/screens/game_panel.h"

#include "content/effects/stock_effects.h"
#include "content/kit/ui.h"
#include "content/screens/objective_cards.h"
#include "content/screens/quest_card.h"
#include "engine/base/data.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/ui/main_scene/buff_display.h"
#include "game/ui/main_scene/city_transition_banner.h"
#include "game/ui/top_bar/ui_unlockable_content_display_changer.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr float kSlotSize = 180;
constexpr float kGaugeBottom = 240;     ///< Under the duel's pinned player, over the joystick he cannot use meanwhile.
constexpr float kCountersHeight = 340;  ///< What the main counters of the top bar take below the safe margin.
constexpr float kBannerHeight = 230;
/// Canvas pixels from the screen's middle up to the band's: clear of the player below it, under the objective card.
constexpr float kBannerRise = 150;
constexpr float kLogoSize = 150;
constexpr float kLogoRise = 130;  ///< From the band's middle; its foot stays behind the band.
constexpr float kBandLine = 8;
constexpr float kTrimHeight = 22;
constexpr Vec2 kClaimedSize{860, 140};
constexpr float kClaimedBottom = 590;  ///< Between the resting joystick and the player.

/// A round slot with the buff's icon inside a ring that empties as the buff runs out.
BuffDisplay& AddBuffSlot(Object& column, BuffType type, Color color)
{
    const GameAssets::BuffAsset& buff = ApplicationManager::Assets().buffAssetDictionary.At(type);
    Object& slot = Ui::AddNode(column, fmt::format("{}Buff", NameOf(type)), Ui::Centered(Vec2(kSlotSize)));
    slot.SetActive(false);
    Ui::MarkBoard(slot);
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
    Ui::MarkBoard(slots);
    panel.m_speedBuffDisplay = AddBuffSlot(slots, BuffType::Speed, Ui::kBlue);
    panel.m_moneyBuffDisplay = AddBuffSlot(slots, BuffType::Money, Ui::kGreen);
    panel.m_taskBuffDisplay = AddBuffSlot(slots, BuffType::Task, Ui::kGold);
}

void AddButtons(GamePanel& panel, Object& container)
{
    const Ui::Spot row = Ui::Pinned(Anchor::kTopRight, {-Ui::kSafeSide, -Ui::kSafeTop},
                                    {3 * Ui::kSquareButtonSize.x + 2 * Ui::kTouchGap, Ui::kSquareButtonSize.y});
    Object& buttons = Ui::AddRow(container, "Buttons", row).GetObject();
    Ui::MarkBoard(buttons);
    const Ui::Spot square = Ui::Centered(Ui::kSquareButtonSize);
    panel.m_mapBtn = Ui::AddIconButton(buttons, "MapBtn", Ui::kGreen, "map", square);
    panel.m_achievementBtn = Ui::AddIconButton(buttons, "AchievementBtn", Ui::kGold, "trophy", square);
    panel.m_settingsBtn = Ui::AddIconButton(buttons, "SettingsBtn", Ui::kBlue, "settings", square);
    panel.m_homeBtn = Ui::AddIconButton(
        container, "HomeBtn", Ui::kBlue, "home",
        Ui::Pinned(Anchor::kBottomLeft, {Ui::kSafeSide, Ui::kSafeBottom + 40}, Ui::kSquareButtonSize));
    Ui::MarkBoard(panel.m_homeBtn->GetObject());
}

/// The logo waits behind the band, and rises over its top edge.
void AddGangLogo(CityTransitionBanner& banner, Object& root)
{
    Image& logo = Ui::AddBox(root, "GangLogo", kWhite, Ui::Chunky(Ui::kRound, 10), Ui::Centered(Vec2(kLogoSize)));
    banner.m_gangLogoImg = logo;
    banner.m_gangLogoGroup = logo.GetObject().Add<CanvasGroup>();
    banner.m_gangLogoIcon = Ui::AddIcon(logo.GetObject(), {}, Ui::Filling(Insets::All(24)));
    banner.m_logoYOffOnPoses = {kBannerRise, kBannerRise + kLogoRise};
}

void AddBandContents(CityTransitionBanner& banner, Object& band)
{
    // Inside the band's ink line.
    banner.m_claimOverColorImg =
        Ui::AddBox(band, "Claim", kWhite, {}, Ui::Centered({1200, kBannerHeight - 2 * kBandLine}));
    // The city's own colour edges the band, over the sweep, and closes with it.
    for (const Ui::Spot& edge : {Ui::TopBand(kBandLine, kTrimHeight), Ui::BottomBand(kBandLine, kTrimHeight)})
        banner.m_cityTrims.emplace_back(Ui::AddBox(band, "CityTrim", kWhite, {}, edge));
    for (const auto& [city, color] : Data::Load("data/colors.json")["cities"].Members())
        banner.m_cityColors.Add(city, color.As<Color>());
    banner.m_welcomeText = Ui::AddText(band, "WELCOME TO", Ui::kHeading.Sized(50), Ui::Centered({1000, 66}, {0, 62}));
    banner.m_cityText = Ui::AddText(band, "", Ui::kDisplay.Sized(106), Ui::Centered({1000, 124}, {0, -22}));
}

/// Over the whole screen: the band above its middle, and the claim's plate low down, where the boss's gauge was.
CityTransitionBanner& AddCityBanner(Object& container)
{
    Object& root = Ui::AddNode(container, "CityBanner");
    auto& banner = root.Add<CityTransitionBanner>();
    banner.m_xSmallOffset = 40;
    banner.m_xBigOffset = 1200;
    banner.m_ySizeDelta = kBannerHeight;
    banner.m_claimBlinkColor = Palette::kGold;
    AddGangLogo(banner, root);

    BoxStyle style = Ui::Inked(0, kBandLine);
    style.gradient = 0.25f;
    Image& band = Ui::AddBox(root, "Band", kWhite, style, Ui::Centered({1240, kBannerHeight}, {0, kBannerRise}));
    band.GetObject().Add<RectMask>();
    Ui::MarkBoard(band.GetObject());
    banner.m_maskImg = band;
    AddBandContents(banner, band.GetObject());

    // Clear of the player and of the band, on a plate of its own over the busy street.
    const Ui::Spot claimed = Ui::Pinned(Anchor::kBottom, {0, kClaimedBottom}, kClaimedSize);
    banner.m_claimedPlate =
        Ui::AddBox(root, "ClaimedPlate", Palette::kInk.WithAlpha(0.85f), Ui::Inked(Ui::kRound, 6), claimed);
    Ui::MarkBoard(banner.m_claimedPlate->GetObject());
    banner.m_claimedText =
        Ui::AddText(root, "TERRITORY CLAIMED!", Ui::kTitle.Sized(68).Colored(Palette::kGold),
                    Ui::Pinned(Anchor::kBottom, {0, kClaimedBottom + 10}, kClaimedSize - Vec2(60, 20)));
    banner.m_claimedText->GetObject().SetName("Claimed");
    banner.m_claimPS =
        AddParticles(root.AddChild("ClaimBurst", {0, kBannerRise, 0}), Effects::InterfaceBurst(), DrawSpace::Interface);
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
    Ui::MarkBoard(gauge.GetObject());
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
