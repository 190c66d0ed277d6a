/*
 * Builds two cards for the objective chain in one spot: one shows the running objective with a
 * gauge, the other the prize with its claim button. Each helper creates a card, adds the component
 * that drives it and stores the card's labels and images in that component. AddObjectiveCards
 * hands both to the container and leaves them hidden, so the container decides which one is seen.
 */
#include "content/screens/objective_cards.h"

#include "content/kit/ui.h"
#include "engine/canvas/board.h"
#include "game/ui/main_scene/objectives/objective_ui_container.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr Vec2 kCardSize{560, 170};
constexpr float kCardTop = 360;  ///< Canvas pixels below the safe margin: under the counters, beside the buff slots.
constexpr float kIconSize = 130;
constexpr Vec2 kClaimSize{230, 120};

// Splits the pair into the two handles of the caller, which both kinds of card keep separately.
// The icon is chosen later, so none is named here.
void AddIconPair(Object& parent, Handle<Image>& icon, Handle<Image>& outline, const Ui::Spot& spot)
{
    const Ui::OutlinedIcon pair = Ui::AddOutlinedIcon(parent, {}, spot);
    icon = pair.icon;
    outline = pair.outline;
}

ObjectiveInfoUI& AddObjectiveCard(Object& parent, const Ui::Spot& spot)
{
    Object& card = Ui::AddCard(parent, "ObjectiveCard", spot);
    // GetOrAdd reuses a board that the card may already have, and only its layer is set.
    card.GetOrAdd<Board>().m_layer = Board::Layer::Screen;
    auto& ui = card.Add<ObjectiveInfoUI>();
    // The picture is 150 pixels wide and centred 20 inside the left edge, so it sticks out of the
    // card by 55 and ends at 95, well before the text at 190.
    AddIconPair(card, ui.m_icon, ui.m_iconOutline, Ui::Astride(Anchor::kLeft, {20, 8}, Vec2(kIconSize + 20)));

    constexpr float kTextLeft = kIconSize + 60;
    const Ui::Type desc = Ui::kCardHeading.Sized(44).Aligned(Anchor::kLeft);
    // The component takes a list of labels, and this card gives it just one. Its width is 560 -
    // 190 - 24 = 346, which leaves a margin of 24 at the right.
    ui.m_descTexts = {Ui::AddText(card, "", desc,
                                  Ui::Pinned(Anchor::kTopLeft, {kTextLeft, -18}, {kCardSize.x - kTextLeft - 24, 64}))};

    Object& gauge = Ui::AddNode(card, "Gauge",
                                Ui::Pinned(Anchor::kBottomLeft, {kTextLeft, 22}, {kCardSize.x - kTextLeft - 28, 58}));
    Ui::AddBox(gauge, "Track", Palette::kInk.WithAlpha(0.18f), {.radius = Ui::kRound});
    // The inset of 5 leaves the fill 48 of the gauge's 58 pixels, so the track shows as a rim
    // around it.
    ui.m_gaugeFill = Ui::AddGauge(gauge, "Fill", Ui::kGreen, Ui::Filling(Insets::All(5)));
    ui.m_gaugeTexts = {Ui::AddText(gauge, "", Ui::kCaption.Sized(36))};
    return ui;
}

ObjectiveRewardUI& AddRewardCard(Object& parent, const Ui::Spot& spot)
{
    Object& card = Ui::AddCard(parent, "ObjectiveRewardCard", spot);
    card.GetOrAdd<Board>().m_layer = Board::Layer::Screen;
    auto& ui = card.Add<ObjectiveRewardUI>();
    Ui::AddText(card, "DONE!", Ui::kCardHeading.Sized(50).Colored(Ui::kGreen),
                Ui::Pinned(Anchor::kTopLeft, {28, -16}, {200, 64}));
    // The prize ends at 28 + 260 = 288 and the claim button begins at 560 - 24 - 230 = 306. A
    // wider button or prize has to fit in these 18 pixels.
    Object& prize = Ui::AddNode(card, "Prize", Ui::Pinned(Anchor::kBottomLeft, {28, 16}, {kCardSize.x - 300, 90}));
    AddIconPair(prize, ui.m_icon, ui.m_iconOutline, Ui::Pinned(Anchor::kLeft, {}, Vec2(90)));
    // Starts 14 pixels after the icon of 90 and ends at 254, inside the prize's 260.
    ui.m_rewardTextList = {Ui::AddText(prize, "", Ui::kCardHeading.Sized(54).Aligned(Anchor::kLeft),
                                       Ui::Pinned(Anchor::kLeft, {104, 0}, {kCardSize.x - 410, 80}))};
    ui.m_claimRewardBtn =
        Ui::AddButton(card, "ClaimObjectiveBtn", Ui::kGreen, "CLAIM", Ui::Pinned(Anchor::kRight, {-24, 0}, kClaimSize));
    Ui::AddBounce(ui.m_claimRewardBtn->GetObject(), 0.08f);
    return ui;
}

}  // namespace

void AddObjectiveCards(Object& container)
{
    const Ui::Spot spot = Ui::Pinned(Anchor::kTop, {0, -Ui::kSafeTop - kCardTop}, kCardSize);
    Object& root = Ui::AddNode(container, "Objectives");
    auto& cards = root.Add<ObjectiveUIContainer>();
    cards.m_questUI = AddObjectiveCard(root, spot);
    cards.m_rewardUI = AddRewardCard(root, spot);
    // Both cards lie in the same spot and would cover each other if they were active together.
    cards.m_questUI->GetObject().SetActive(false);
    cards.m_rewardUI->GetObject().SetActive(false);
}

}  // namespace Quillo::Content
