/*
 * Builds the contents that an interaction popup can hold: the coffee buff with its gauge, a choice
 * of three options, and a quest's offer and question. Each builder receives an empty root, places
 * it, adds the matching content component and fills that component's handles with the parts it
 * creates. Texts and fills that depend on the running game start empty or at zero. The three
 * functions at the end pair a builder with a name, as a template for the popup.
 */
#include "content/screens/interact_contents.h"

#include "content/kit/ui.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/activities/choices/interact_choice_ui.h"
#include "game/activities/interactions/interact_coffee_ui.h"
#include "game/activities/quests/interact_quest_ui.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"
#include "game/ui/widgets/push_button.h"

#include <array>

namespace Quillo::Content {
namespace {

constexpr Vec2 kContentSize{860, 560};
constexpr Vec2 kSlide{0, -60};  ///< Where the parts come in from.
constexpr Color kCoffeeBrown = Color::Hex(0x7A4A2E);
constexpr Color kNextCup = Color::Hex(0xE8B77A);

struct Cup {
    std::string_view icon;
    std::string_view caption;
    // For example, 2 minutes of the largest cup's 10 give 0.2, and 5 give 0.5. A changed caption
    // needs a changed threshold, and the largest cup has to stay at 1.
    float threshold;  ///< Where its pin stands on the gauge: its length over the largest cup's.
};

constexpr std::array<Cup, 3> kCups{
    {{"coffee_small", "2 MIN", 0.2f}, {"coffee_medium", "5 MIN", 0.5f}, {"coffee_large", "10 MIN", 1.0f}}};

/// The three cups, small to large, over their lengths.
void AddCups(Object& part)
{
    LayoutGroup& row = Ui::AddRow(part, "Cups", Ui::Filling(), 40);
    for (size_t i = 0; i < kCups.size(); ++i) {
        // The icons grow with the cup: 120, 140 and 160 pixels in wells of equal size.
        const float size = 120 + 20 * float(i);
        Object& cup = Ui::AddWell(row.GetObject(), "Cup", Ui::Centered({200, 210}));
        Ui::AddOutlinedIcon(cup, kCups[i].icon, Ui::Pinned(Anchor::kTop, {0, -8}, Vec2(size)));
        Ui::AddText(cup, kCups[i].caption, Ui::kCardHeading.Sized(40), Ui::BottomBand(8, 50));
    }
}

/// The gauge: the time left of the buff over the reach of the next cup, and a cup pin at each cup's length.
void AddGaugeWithPins(InteractCoffeeUI& content, Object& part)
{
    constexpr Vec2 kGaugeSize{700, 64};
    Object& gauge = Ui::AddNode(part, "Gauge", Ui::Pinned(Anchor::kBottom, {0, 20}, kGaugeSize));
    content.m_gaugeRectTfm = gauge.Get<RectTransform>();
    Ui::AddBox(gauge, "Track", Palette::kInk.WithAlpha(0.85f), Ui::Inked(Ui::kRound, 5));
    // The paler bar has the same rect as the main fill and is added before it, so what shows of it
    // is the stretch beyond the time left. In the other order it would hide the main fill.
    Image& next = Ui::AddBox(gauge, "Next", kNextCup, {.radius = Ui::kRound}, Ui::Filling(Insets::All(8)));
    next.m_fillMode = FillMode::Bar;
    next.m_fill = 0;
    content.m_subFillImg = next;
    Image& fill = Ui::AddBox(gauge, "Fill", kCoffeeBrown, {.radius = Ui::kRound, .gradient = 0.3f, .gloss = 0.5f},
                             Ui::Filling(Insets::All(8)));
    fill.m_fillMode = FillMode::Bar;
    fill.m_fill = 0;
    content.m_mainFillImg = fill;
    // Each pass appends one entry to the pin, highlight and threshold lists, so one index means
    // the same cup in all three. Skipping an entry in one of them would shift the rest.
    for (const Cup& cup : kCups) {
        // Measured from the gauge's middle over 700 - 40 = 660 pixels, so the last pin stands 20
        // short of the end. The thresholds 0.2, 0.5 and 1 give x = -198, 0 and 330.
        const float x = (cup.threshold - 0.5f) * (kGaugeSize.x - 40);
        Object& pin = Ui::AddNode(gauge, "Pin", Ui::Centered(Vec2(96), {x, 52}));
        content.m_pinRectTfmArray.emplace_back(pin.Get<RectTransform>());
        // Added before the badge, so the glow shows around it and not over it.
        Image& highlight = Ui::AddGlow(pin, Palette::kGold, Ui::Filling(Insets::All(-24)));
        highlight.GetObject().SetActive(false);
        content.m_pinHighlightedGOArray.emplace_back(highlight.GetObject());
        Ui::AddBox(pin, "Badge", Palette::kCard, Ui::Inked(Ui::kRound, 5));
        Ui::AddIcon(pin, cup.icon, Ui::Filling(Insets::All(12)));
        content.m_fillAmountArray.push_back(cup.threshold);
    }
    ParticleEmitter& burst = AddParticles(gauge.AddChild("Burst"),
                                          {{.shape = ParticleShape::Glint,
                                            .burst = 14,
                                            .life = {0.35f, 0.6f},
                                            .size = {40, 80},
                                            .angle = 0,
                                            .radius = 40,
                                            .speed = {400, 800},
                                            .drag = 5}},
                                          DrawSpace::Interface);
    // Keeps the burst from going off merely because the content is shown; it has to be played
    // explicitly.
    burst.m_playsOnEnable = false;
    content.m_onClickPS = burst;
}

/// The clock of the buff that runs, with the doubled cash it brings.
void AddClock(InteractCoffeeUI& content, Object& part)
{
    Object& pill =
        Ui::AddBox(part, "Clock", Palette::kInk.WithAlpha(0.85f), Ui::Inked(Ui::kRound, 5), Ui::Centered({420, 90}))
            .GetObject();
    Ui::AddOutlinedIcon(pill, "double_cash", Ui::Astride(Anchor::kLeft, {10, 0}, Vec2(120)));
    // The left inset of 80 clears the icon, whose centre is 10 inside the pill's edge and which
    // reaches 10 + 60 = 70.
    content.m_remainingTimeTMP = Ui::AddText(pill, "00:00:00", Ui::kHeading.Sized(54), Ui::Filling({80, 0, 20, 0}));
}

// Stacks three parts in a height of 560: the clock from 0 to 100, the gauge from 100 to 280 and
// the cups from 330 to 560. Each slides and fades by itself, and the array lists them from top to
// bottom.
void BuildCoffeeContent(Object& root)
{
    Ui::Place(root, Ui::Pinned(Anchor::kBottom, {0, 30}, kContentSize));
    Ui::MarkBoard(root);
    auto& content = root.Add<InteractCoffeeUI>();
    MoveAndFadeRectTransform& cups = Ui::AddSliding(root, "CupsPart", Ui::TopBand(0, 230), kSlide);
    AddCups(cups.GetObject());
    MoveAndFadeRectTransform& gauge = Ui::AddSliding(root, "GaugePart", Ui::BottomBand(100, 180), kSlide);
    AddGaugeWithPins(content, gauge.GetObject());
    MoveAndFadeRectTransform& clock = Ui::AddSliding(root, "ClockPart", Ui::BottomBand(0, 100), kSlide);
    AddClock(content, clock.GetObject());
    content.m_moveAndFadeArray = {cups, gauge, clock};
}

/// An option: its picture over its caption, on a tall button.
UI::PushButton& AddOption(Object& row, std::string name, Color color)
{
    constexpr Vec2 kOptionSize{320, 230};
    UI::PushButton& button = Ui::AddBlankButton(row, std::move(name), color, Ui::Centered(kOptionSize));
    Object& face = Ui::FaceOf(button);
    // The picture and the empty caption are registered with the button, so the content can replace
    // both through it without searching the tree.
    button.m_icons.emplace_back(Ui::AddIcon(face, "give", Ui::Pinned(Anchor::kTop, {0, -12}, Vec2(110))));
    Label& caption = Ui::AddText(face, "", Ui::kCaption.Sized(40), Ui::BottomBand(10, 90, 12));
    button.m_texts.emplace_back(caption);
    return button;
}

/// The three options side by side, low on the screen, so that the scene and its speech stay in view.
void BuildChoiceContent(Object& root)
{
    // Fits the options exactly: 3 * 320 + 2 * 28 = 1016.
    constexpr Vec2 kRowSize{1016, 240};
    constexpr float kBelowContainer = -200;  ///< Where the popup's own buttons would be.
    Ui::Place(root, Ui::Pinned(Anchor::kBottom, {0, kBelowContainer}, kRowSize));
    auto& content = root.Add<InteractChoiceUI>();
    Object& row = Ui::AddRow(root, "Options", Ui::Filling(), 28).GetObject();
    Ui::MarkBoard(row);
    UI::PushButton& paid = AddOption(row, "Option1", Ui::kGold);
    // The video badge hangs on the button's animated part, so it moves along with the button when
    // that is animated.
    Ui::AddIcon(paid.m_animationTransform->GetObject(), "video", Ui::Astride(Anchor::kTopRight, {-20, -16}, Vec2(76)));
    paid.SetAdButton(true);
    // The list's order is the options' order, and the paid option has to come first.
    content.m_optionButtonList.emplace_back(paid);
    content.m_optionButtonList.emplace_back(AddOption(row, "Option2", Ui::kBlue));
    content.m_optionButtonList.emplace_back(AddOption(row, "Option3", Ui::kGreen));
}

/// The offer: the job on a card, and what it pays on a ribbon under it. The popup's own button accepts.
void AddQuestOffer(InteractQuestUI& content, Object& root)
{
    // The part is 300 tall. The card starts 50 above its foot and the pay tag is 100 tall, so the
    // tag's upper half overlaps the card.
    MoveAndFadeRectTransform& part = Ui::AddSliding(root, "QuestOffer", Ui::BottomBand(0, 300, 60), kSlide);
    content.m_acceptContainerMoveAndFade = part;
    // The pay tag hangs over the card's lower edge: the two are one board.
    Ui::MarkBoard(part.GetObject());
    Object& card = Ui::AddCard(part.GetObject(), "OfferCard", Ui::Filling({0, 50, 0, 0}));
    Ui::AddOutlinedIcon(card, "quest", Ui::Astride(Anchor::kTopLeft, {30, -20}, Vec2(130)));
    Ui::AddText(card, "A JOB", Ui::kCardHeading.Sized(50).Colored(Palette::kEpic),
                Ui::Pinned(Anchor::kTop, {0, -14}, {420, 60}));
    // The lower inset of 74 keeps the text 24 above the pay tag, which covers the card's lowest 50
    // pixels.
    content.m_descriptionTMP = Ui::AddText(card, "", Ui::kBody.Sized(50), Ui::Filling({40, 74, 40, 70}));
    Object& pay = Ui::AddBox(part.GetObject(), "Pay", Ui::kGreen, Ui::Chunky(Ui::kRound, 10),
                             Ui::Pinned(Anchor::kBottom, {0, 0}, {380, 100}))
                      .GetObject();
    Ui::AddOutlinedIcon(pay, "cash", Ui::Astride(Anchor::kLeft, {20, 4}, Vec2(110)));
    content.m_rewardValueTMP = Ui::AddText(pay, "", Ui::kHeading.Sized(58), Ui::Filling({100, 0, 20, 8}));
}

/// The question while a quest runs: go on (or hand in), or give up once the cancel button has filled.
void AddQuestQuestion(InteractQuestUI& content, Object& root)
{
    // Reaches from 180 below the root's bottom edge to 180 above it. Inside, the answers take the
    // lowest 170 and the card starts at 190, which leaves a gap of 20.
    MoveAndFadeRectTransform& part = Ui::AddSliding(root, "QuestQuestion", Ui::BottomBand(-180, 360, 60), kSlide);
    content.m_additionalContainerMoveAndFade = part;
    Ui::MarkBoard(part.GetObject());
    Object& card = Ui::AddCard(part.GetObject(), "QuestionCard", Ui::Filling({0, 190, 0, 0}));
    Ui::AddOutlinedIcon(card, "question", Ui::Astride(Anchor::kTopLeft, {30, -20}, Vec2(120)));
    content.m_additionalDescriptionTxt = Ui::AddText(card, "", Ui::kBody.Sized(56), Ui::Filling({60, 20, 60, 24}));
    // The part is 1000 - 2 * 60 = 880 wide, and the two answers with their gap need 420 + 40 + 380
    // = 840.
    Object& row = Ui::AddRow(part.GetObject(), "Answers", Ui::BottomBand(0, 170), 40).GetObject();
    content.m_continueBtn = Ui::AddButton(row, "QuestContinueBtn", Ui::kGreen, "CONTINUE", Ui::Centered({420, 160}));
    UI::PushButton& cancel = Ui::AddButton(row, "QuestCancelBtn", Ui::kRed, "CANCEL", Ui::Centered({380, 160}));
    // The cancel answer gets a component of its own on the button's object, which holds both the
    // button and its mask. The content stores this component, whereas for the continue answer it
    // stores the button itself.
    auto& cancelBtn = cancel.GetObject().Add<InteractCancelBtn>();
    cancelBtn.m_pushButton = cancel;
    Image& mask = Ui::AddBox(Ui::FaceOf(cancel), "Mask", Palette::kInk.WithAlpha(0.35f), {.radius = 40});
    // As a bar, the veil can cover any share of the button's face, which is how the wait is shown.
    mask.m_fillMode = FillMode::Bar;
    cancelBtn.m_cancelMaskImg = mask;
    content.m_cancelBtn = cancelBtn;
}

// Builds the offer and the question together under one root, 140 wider than the coffee content.
// They overlap in height, so they are separate sliding parts that can be shown one at a time.
void BuildQuestContent(Object& root)
{
    Ui::Place(root, Ui::Pinned(Anchor::kBottom, {0, 0}, kContentSize + Vec2{140, 0}));
    auto& content = root.Add<InteractQuestUI>();
    AddQuestOffer(content, root);
    AddQuestQuestion(content, root);
}

}  // namespace

// The template is made on the first call and kept for later ones. It holds the name and the
// builder, so asking for it builds no interface objects.
Template<InteractUI> QuestContent()
{
    static const Template<InteractUI> content{"InteractQuestUI", BuildQuestContent};
    return content;
}

Template<InteractUI> CoffeeContent()
{
    static const Template<InteractUI> content{"InteractCoffeeUI", BuildCoffeeContent};
    return content;
}

Template<InteractUI> ChoiceContent()
{
    static const Template<InteractUI> content{"InteractChoiceUI", BuildChoiceContent};
    return content;
}

}  // namespace Quillo::Content
