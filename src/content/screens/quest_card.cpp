/*
 * Builds the quest card, which slides in from the left, and wires its parts to QuestUI. The
 * drawing hangs on a second slider inside the first, so the face can move apart from the card as a
 * whole. On the face lie two layouts for the same room, one with a gauge and one with text alone,
 * and around them the icon, the clock, the tick and a burst of particles. The card is hidden once
 * everything is connected.
 */
#include "content/screens/quest_card.h"

#include "content/effects/stock_effects.h"
#include "content/kit/ui.h"
#include "engine/canvas/board.h"
#include "engine/canvas/image.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/ui/main_scene/quests/quest_container.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr Vec2 kCardSize{620, 190};
constexpr float kCardTop = 560;  ///< Canvas pixels below the safe margin: under the objective card.
constexpr float kIconSize = 130;
constexpr float kCardRadius = 44;
constexpr float kTextLeft = kIconSize + 56;
// The slide is 80 pixels longer than the card is wide.
constexpr Vec2 kSlide{-700, 0};
constexpr Color kBack = Palette::kCard;
constexpr Color kValid = Color::Hex(0xC9F5CF);
constexpr Color kGauge = Palette::kEpic;

/// What to do, over a gauge and its counter.
void AddGaugeLayout(QuestUI& ui, Object& card)
{
    // The insets run left, bottom, right, top. They leave 620 - 186 - 24 = 410 pixels of width,
    // which is also the gauge's width below, so a change of one margin has to be made in both
    // places.
    Object& layout = Ui::AddNode(card, "GaugeMission", Ui::Filling({kTextLeft, 18, 24, 18}));
    ui.m_gaugeMissionContainer = layout;
    ui.m_gaugeQuestDescription = Ui::AddText(layout, "", Ui::kCardHeading.Sized(44).Aligned(Anchor::kLeft),
                                             Ui::Pinned(Anchor::kTopLeft, {0, 0}, {300, 64}));
    Object& gauge =
        Ui::AddNode(layout, "Gauge", Ui::Pinned(Anchor::kBottomLeft, {0, 4}, {kCardSize.x - kTextLeft - 24, 58}));
    Ui::AddBox(gauge, "Track", Palette::kInk.WithAlpha(0.18f), {.radius = Ui::kRound});
    ui.m_gaugeImage = Ui::AddGauge(gauge, "Fill", kGauge, Ui::Filling(Insets::All(5)));
    ui.m_counter = Ui::AddText(gauge, "", Ui::kCaption.Sized(38));
}

/// What to do, alone.
void AddTextLayout(QuestUI& ui, Object& card)
{
    Object& layout = Ui::AddNode(card, "TextMission", Ui::Filling({kTextLeft, 18, 24, 18}));
    ui.m_textOnlyMissionContainer = layout;
    // The top inset of 44 adds to the layout's 18, so the text begins 62 pixels under the card's
    // top. The clock hangs down to 42 there, and wrapped lines pass below it.
    ui.m_textQuestDescription = Ui::AddText(layout, "", Ui::kCardHeading.Sized(44).Aligned(Anchor::kLeft).Wrapped(),
                                            Ui::Filling({0, 4, 0, 44}));
    // The gauge layout fills the same room and stays active, so it is the one a new card starts
    // with.
    layout.SetActive(false);
}

}  // namespace

void AddQuestCard(Object& container)
{
    const Ui::Spot spot = Ui::Pinned(Anchor::kTop, {0, -Ui::kSafeTop - kCardTop}, kCardSize);
    Object& root = Ui::AddNode(container, "Quests");
    auto& quests = root.Add<QuestContainer>();
    MoveAndFadeRectTransform& slide = Ui::AddSliding(root, "QuestCard", spot, kSlide);
    auto& ui = slide.GetObject().Add<QuestUI>();
    slide.GetObject().GetOrAdd<Board>().m_layer = Board::Layer::Screen;
    quests.m_questUI = ui;
    ui.m_moveAndFade = slide;
    // The face and the gauge are built below with these same kBack and kGauge, so the card starts
    // out looking like a quest in progress.
    ui.m_backColor = kBack;
    ui.m_validColor = kValid;
    ui.m_gaugeColor = kGauge;
    ui.m_gaugeCompletedColor = Ui::kGreen;

    // Everything visible is a descendant of this inner slider. Moving the outer one carries it
    // along, while moving this one leaves the outer card where it is.
    MoveAndFadeRectTransform& back = Ui::AddSliding(slide.GetObject(), "Back", Ui::Filling());
    ui.m_backMoveAndFade = back;
    Ui::AddShadow(back.GetObject(), kCardRadius, 18);
    BoxStyle style = Ui::Inked(kCardRadius, 8);
    style.lip = 20;
    Image& face = Ui::AddBox(back.GetObject(), "Card", kBack, style);
    // A touch on the card stops here instead of reaching what lies behind it.
    face.m_blocksPointer = true;
    ui.m_backgroundImg = face;
    Object& card = face.GetObject();
    const Ui::OutlinedIcon icon =
        Ui::AddOutlinedIcon(card, {}, Ui::Astride(Anchor::kLeft, {22, 8}, Vec2(kIconSize + 20)));
    ui.m_questImage = icon.icon;
    ui.m_outlineQuestImage = icon.outline;
    AddGaugeLayout(ui, card);
    AddTextLayout(ui, card);

    // Centred near the top right corner, the clock reaches 25 pixels past the card's right edge
    // and 34 over its top.
    Object& clock = Ui::AddBox(card, "Timer", Palette::kInk.WithAlpha(0.85f), Ui::Inked(Ui::kRound, 5),
                               Ui::Astride(Anchor::kTopRight, {-70, -4}, {190, 76}))
                        .GetObject();
    Ui::AddIcon(clock, "clock", Ui::Astride(Anchor::kLeft, {6, 0}, Vec2(80)));
    ui.m_timer = Ui::AddText(clock, "0:00", Ui::kHeading.Sized(46), Ui::Filling({48, 0, 10, 4}));

    ui.m_tickGO = Ui::AddIcon(card, "check", Ui::Astride(Anchor::kTopLeft, {30, -20}, Vec2(110))).GetObject();
    // The tick is for a finished quest, so a new card hides it.
    ui.m_tickGO->SetActive(false);
    // The burst is drawn in the interface's space, to appear on the card rather than in the city.
    ui.m_finishPS = AddParticles(card.AddChild("Burst"), Effects::InterfaceBurst(), DrawSpace::Interface);
    // Without this the burst would go off whenever the card is switched on. It now has to be
    // played on purpose.
    ui.m_finishPS->m_playsOnEnable = false;
    // Comes last, when the sliders, images and labels are all set, since hiding the card may need
    // them.
    ui.SetVisible(false, true);
}

}  // namespace Quillo::Content
