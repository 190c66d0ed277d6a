/*
 * Builds the bubbles that offer a reward for a video: two buff bubbles from one shared builder,
 * and a money bag that flies across the screen. Each builder puts the behaviour and its motion
 * component on the root, draws everything in a Graphic node, and lays an invisible button over
 * that node. The button is a sibling of the graphic, not its child, so the graphic can bounce or
 * move while the tapped area keeps its size. The behaviour and the motion component are given the
 * same graphic, so both can act on one transform.
 */
#include "content/effects/stock_effects.h"
#include "content/kit/ui.h"
#include "content/offers/offers.h"
#include "engine/canvas/icons.h"
#include "game/activities/offers/bubble_lifetimes.h"
#include "game/activities/offers/click_ad_behaviour.h"

namespace Quillo::Content {
namespace {

constexpr float kBubbleSize = 180;  ///< As the buff slots.
constexpr Vec2 kTagSize{350, 84};
constexpr float kFlyingSize = 230;
constexpr float kBadgeSize = 74;

/// A gold disc with the play icon, that says a video is asked for.
void AddVideoBadge(Object& graphic, float size)
{
    // The badge moves in from the corner by 0.18 of the bubble's size, 32 pixels for 180 and 41
    // for 230, which brings it from the empty corner of the square to the round edge.
    Image& badge = Ui::AddBox(graphic, "VideoBadge", Ui::kGold, Ui::Chunky(Ui::kRound, 6),
                              Ui::Astride(Anchor::kBottomRight, {-size * 0.18f, size * 0.18f}, Vec2(kBadgeSize)));
    Ui::AddIcon(badge.GetObject(), "video", Ui::Filling(Insets::All(14)));
}

/// An invisible button over the bubble: the area that is tapped, which bounces the graphic.
UI::PushButton& AddHitBox(Object& root, std::string name, RectTransform& graphic, const Ui::Spot& spot)
{
    auto& button = Ui::AddNode(root, std::move(name), spot).Add<UI::PushButton>();
    button.m_animationTransform = graphic;
    button.m_btnType = UI::PushButton::BtnType::Claim;
    return button;
}

/// A ring that empties round the buff's icon, and a tag with its name.
void BuildBuffBubble(Object& root, BuffType type, Color color)
{
    Ui::Place(root, Ui::Centered(Vec2(kBubbleSize)));
    auto& bubble = root.Add<BuffClickAdBehaviour>();
    bubble.m_buffType = type;
    auto& lifetime = root.Add<RadialLifetimeFilled>();
    bubble.m_radialLifetimeFilled = lifetime;
    lifetime.m_layoutElement = root.Get<RectTransform>();

    Object& graphic = Ui::AddNode(root, "Graphic");
    bubble.m_tweenTransform = lifetime.m_graphicTfm = graphic.Get<RectTransform>();
    // The tag reaches out to the right, over the street, from behind the disc.
    Image& tag = Ui::AddBox(graphic, "Tag", color.Shaded(0.85f), Ui::Chunky(Ui::kRound, 8),
                            Ui::Pinned(Anchor::kLeft, {kBubbleSize * 0.5f, 0}, kTagSize));
    // The tag starts at the bubble's middle, so the bubble covers its first 90 pixels. The left
    // inset of 99 starts the caption just clear of that.
    Label& caption =
        Ui::AddText(tag.GetObject(), "", Ui::kCaption.Sized(40), Ui::Filling({kBubbleSize * 0.55f, 4, 16, 0}));
    Ui::AddGlow(graphic, color.WithAlpha(0.6f), Ui::Centered(Vec2(kBubbleSize * 1.45f)));
    Ui::AddBox(graphic, "Disc", color, Ui::Chunky(Ui::kRound, 10), Ui::Filling(Insets::All(22)));
    Image& icon = Ui::AddIcon(graphic, {}, Ui::Centered(Vec2(kBubbleSize * 0.5f), {0, 4}));
    // Fills the whole bubble, while the disc is inset by 22, so the ring runs round the disc and
    // does not cover it.
    lifetime.m_fillImage = Ui::AddRing(graphic, "Lifetime", kWhite, Ui::Filling(), 1);
    AddVideoBadge(graphic, kBubbleSize);

    // Half the bubble plus the tag, 90 + 350 = 440 pixels from the left edge, so that a tap on the
    // name counts as well as one on the disc.
    const Ui::Spot area = Ui::Pinned(Anchor::kLeft, {}, {kBubbleSize * 0.5f + kTagSize.x, kBubbleSize});
    UI::PushButton& button = AddHitBox(root, fmt::format("{}AdBtn", NameOf(type)), graphic.Get<RectTransform>(), area);
    // The caption and the icon are created blank; the button holds them so that they can be filled
    // in through it.
    button.m_texts.emplace_back(caption);
    button.m_icons.emplace_back(icon);
    bubble.m_rvButton = button;
    lifetime.m_hitBoxGO = button.GetObject();
}

/// Streaks behind the bag; they swap sides with the way it flies.
void AddTrail(Object& graphic, FlyingOverScreenRectTfm& flight)
{
    Object& trail = Ui::AddNode(graphic, "Trail");
    for (int i = 0; i < 3; ++i) {
        // The outer streaks are 120 long and the middle one 80, at heights of -52, 0 and 52.
        const float length = 120 - float(i % 2) * 40;
        // The right end lies 179 pixels in from the right edge of 230, behind the bubble, so no
        // gap shows between the two.
        const Ui::Spot streak = Ui::Pinned(Anchor::kRight, {-kFlyingSize * 0.78f, float(i - 1) * 52}, {length, 22});
        Ui::AddBox(trail, "Streak", kWhite.WithAlpha(0.8f), Ui::Inked(Ui::kRound, 4), streak);
    }
    // The trail alone is listed here, so the bag and the badge are not mirrored with it.
    flight.m_invertXArray.emplace_back(trail.Get<RectTransform>());
}

void BuildFlyingBubble(Object& root)
{
    Ui::Place(root, Ui::Centered(Vec2(kFlyingSize)));
    auto& bubble = root.Add<FlyingClickAdBehaviour>();
    bubble.m_highestTilePriceMultiplier = 0.5f;
    auto& flight = root.Add<FlyingOverScreenRectTfm>();
    bubble.m_flyingOverScreenRectTfm = flight;
    flight.m_rectTfm = root.Get<RectTransform>();
    flight.m_minMaxSinYOffset = {40, 90};
    flight.m_sinMinMaxSpeed = {2, 3.5f};
    flight.m_minMaxHorizontalDuration = {2.6f, 3.4f};
    // 138 pixels against a half width of 115, so a bubble centred this far beyond an edge has its
    // disc fully out of view.
    flight.m_spriteXOffset = kFlyingSize * 0.6f;

    Object& graphic = Ui::AddNode(root, "Graphic");
    bubble.m_tweenTransform = flight.m_graphicTfm = graphic.Get<RectTransform>();
    // Added before the bubble's own shapes, so that the streaks stay behind them.
    AddTrail(graphic, flight);
    Ui::AddGlow(graphic, Palette::kGold.WithAlpha(0.65f), Ui::Centered(Vec2(kFlyingSize * 1.5f)));
    Ui::AddBox(graphic, "Bubble", Palette::kCash, Ui::Chunky(Ui::kRound, 12), Ui::Filling(Insets::All(16)));
    Ui::AddIcon(graphic, "cash_bag", Ui::Centered(Vec2(kFlyingSize * 0.62f), {0, 6}));
    AddVideoBadge(graphic, kFlyingSize);

    UI::PushButton& button = AddHitBox(root, "FlyingAdBtn", graphic.Get<RectTransform>(), Ui::Filling());
    bubble.m_rvButton = button;
    flight.m_hitBoxGO = button.GetObject();
    // A child of the root and not of the graphic, so that shrinking or hiding the graphic leaves
    // the burst untouched.
    flight.m_explodePS = AddParticles(root.AddChild("Burst"), Effects::InterfaceBurst(), DrawSpace::Interface);
}

}  // namespace

Template<AClickAdBehaviour> MoneyBubble()
{
    // A template's builder takes the root alone, so the lambda supplies the buff and its colour.
    return {"MoneyBubble", [](Object& root) { BuildBuffBubble(root, BuffType::Money, Ui::kGreen); }};
}

Template<AClickAdBehaviour> TaskBubble()
{
    return {"TaskBubble", [](Object& root) { BuildBuffBubble(root, BuffType::Task, Ui::kGold); }};
}

Template<AClickAdBehaviour> FlyingBubble() { return {"FlyingBubble", BuildFlyingBubble}; }

}  // namespace Quillo::Content
