/*
 * Builds the rhythm game's screen. BuildScreen puts the LowriderMinigameUI on the root first,
 * because the Add functions that follow each make one region and store its parts in that
 * component's fields. The notes are not part of the screen itself: they come from a second
 * template, which the timeline hands over as a prefab together with the node to put them under.
 * Later siblings are drawn over earlier ones, so the order in which nodes are added is also their
 * depth. Several arrays are read by index and must keep the order of the note kinds, judgements or
 * gauge steps they stand for.
 */
#include "content/minigames/lowrider_screen.h"

#include "content/effects/stock_effects.h"
#include "content/kit/palette.h"
#include "content/kit/ui.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/minigames/lowrider/lowrider_gauge_reward.h"
#include "game/minigames/lowrider/lowrider_input_detector.h"
#include "game/minigames/lowrider/lowrider_judgement_feedback.h"
#include "game/minigames/lowrider/lowrider_minigame_ui.h"
#include "game/minigames/lowrider/lowrider_note_ui.h"

namespace Quillo::Content {
namespace {

// The rings on the hit line take their sizes from this one, so a change here resizes them as well.
constexpr float kNoteSize = 150;
constexpr float kLaneHeight = 200;
// The lane fills the band from 300 to 500 pixels, and AddJudgement places its words from the sum
// of this and the lane's height.
constexpr float kLaneBottom = 300;  ///< Canvas pixels above the bottom of the screen, under the car.
constexpr float kHitLineX = 210;    ///< From the left edge.
constexpr float kTapAreaTop = 300;  ///< Left free for the panel's quit button.
constexpr Vec2 kGaugeSize{760, 66};
constexpr float kGaugeTop = 330;
constexpr Color kLane = Palette::kInk.WithAlpha(0.55f);
constexpr Color kTrail = Color::Hex(0xFF8A7A);
constexpr Color kMissed = Color::Hex(0x8D8FA6);

/// The look of each kind of note: its icon and which way it points.
struct NoteLook {
    std::string_view icon;
    float turn;  ///< Degrees, anticlockwise.
};

// Entry i describes the kind named by kNoteTypeNames[i], because BuildNote pairs the two by index.
// One slide icon serves four kinds through its turn, so a reordering on either side gives notes
// the wrong arrow.
constexpr std::array<NoteLook, 9> kNoteLooks{{{"note_tap", 0},
                                              {"note_slide", 90},
                                              {"note_slide", -90},
                                              {"note_slide", 180},
                                              {"note_slide", 0},
                                              {"note_hold", 0},
                                              {"note_hold", 180},
                                              {"note_mash", 0},
                                              {"note_mash", 180}}};
// Catches a kind added to one list and not the other. It compares lengths alone, so a swapped
// order still compiles.
static_assert(kNoteLooks.size() == kNoteTypeNames.size());

// Builds one complete look under a node of its own, so that a whole look can be shown or hidden
// through the returned handle.
Handle<Object> AddNoteLook(Object& frame, std::string name, Color disc, std::string_view icon, float turn)
{
    Object& look = Ui::AddNode(frame, std::move(name));
    Ui::AddBox(look, "Disc", disc, {.radius = Ui::kRound, .gradient = 0.3f, .gloss = 0.5f});
    // Hollow, since a filled box added after the disc would cover it.
    Ui::AddBox(look, "Rim", kWhite, Ui::Inked(Ui::kRound, 8)).m_box->isHollow = true;
    // The turn goes on the icon alone, so that the disc's gradient and gloss stay upright for each
    // direction.
    Ui::AddIcon(look, icon, Ui::Filling(Insets::All(28))).GetTransform().SetLocalEuler({0, 0, turn});
    return look;
}

// Makes a normal and a missed look for all nine kinds, 18 nodes in total, so that one prefab can
// stand for any kind of note. Both containers are filled in the same pass and share the index of
// the kind.
void BuildNote(Object& root)
{
    Ui::Place(root, Ui::Astride(Anchor::kLeft, {}, Vec2(kNoteSize)));
    auto& note = root.Add<LowriderNoteUI>();
    note.m_rectTransformParent = root.Get<RectTransform>();
    note.m_canvasGroup = root.Add<CanvasGroup>();
    note.m_canvasGroup->m_blocksPointer = false;
    for (size_t i = 0; i < kNoteLooks.size(); ++i) {
        const NoteLook& look = kNoteLooks[i];
        note.m_idleNoteSkinContainer.push_back(
            AddNoteLook(root, std::string(kNoteTypeNames[i]), Ui::kBlue, look.icon, look.turn));
        // A missed note has the same grey disc and unturned icon whatever its kind; the node's
        // name alone tells them apart.
        note.m_missNoteSkinContainer.push_back(
            AddNoteLook(root, std::string(kNoteTypeNames[i]) + "Miss", kMissed, "note_miss", 0));
    }
}

Template<LowriderNoteUI> Note()
{
    static const Template<LowriderNoteUI> note{"LowriderNote", BuildNote};
    return note;
}

/// The lane along which the notes come, and the hit line's two rings.
void AddTimeline(LowriderMinigameUI& screen, Object& root)
{
    CanvasGroup& timeline = Ui::AddLayer(root, "Timeline");
    // This layer lies over the tap area, which BuildScreen adds earlier, so it has to let taps
    // through to it.
    timeline.m_blocksPointer = false;
    screen.m_timelineCanvasGroup = timeline;
    Object& lane = Ui::AddBox(timeline.GetObject(), "Lane", kLane, {.radius = Ui::kRound},
                              Ui::BottomBand(kLaneBottom, kLaneHeight, -40))
                       .GetObject();
    Ui::MarkBoard(lane);
    // The hit line has no width, so that its children measure from the line itself. The notes'
    // node sits on it without an offset, and moving kHitLineX carries the notes and both rings
    // along.
    Object& hitLine = Ui::AddNode(lane, "HitLine", Ui::Pinned(Anchor::kLeft, {kHitLineX, 0}, {0, kLaneHeight}));
    // Added before the rings, so that the notes pass beneath them.
    Object& notes = Ui::AddNode(hitLine, "Notes", Ui::Pinned(Anchor::kLeft, {}, {0, kLaneHeight}));
    screen.m_noteParent = notes.Get<RectTransform>();
    screen.m_notePrefab = Note();

    // The outer ring is 150 + 46 = 196 pixels across and the inner one 158, which leaves 4 pixels
    // round a note that is exactly on the line.
    Image& stroke =
        Ui::AddBox(hitLine, "Stroke", Palette::kGold, Ui::Inked(Ui::kRound, 12), Ui::Centered(Vec2(kNoteSize + 46)));
    stroke.m_box->isHollow = true;
    screen.m_strokeRectTfm = stroke.GetObject().Get<RectTransform>();
    Image& inner = Ui::AddBox(hitLine, "InnerStroke", kWhite.WithAlpha(0.8f), Ui::Inked(Ui::kRound, 6),
                              Ui::Centered(Vec2(kNoteSize + 8)));
    inner.m_box->isHollow = true;
    screen.m_innerStrokeRectTfm = inner.GetObject().Get<RectTransform>();
}

/// An icon on one step of the gauge, grey until the gauge reaches it.
Handle<LowriderGaugeReward> AddReward(Object& gauge, float step)
{
    // Turns a step, as a fraction of the gauge, into an offset from its centre: 0.5 gives 0, 0.75
    // gives 0.25 * 760 = 190 to the right, and 1 gives 380, the right end.
    const float x = (step - 0.5f) * kGaugeSize.x;
    Object& pin = Ui::AddNode(gauge, "Reward", Ui::Centered(Vec2(110), {x, 0}));
    auto& reward = pin.Add<LowriderGaugeReward>();
    reward.m_bouncePivot = pin.Get<RectTransform>();
    // Grows from nothing to 1.15 at 0.6 of the way, then settles back to 1, which gives the pop
    // its overshoot.
    reward.m_bounceCurve = Curve({{0, 0}, {0.6f, 1.15f}, {1, 1}});
    Ui::AddBox(pin, "Badge", Palette::kCard, Ui::Inked(Ui::kRound, 5));
    reward.m_icon = Ui::AddIcon(pin, "cash_pile", Ui::Filling(Insets::All(14)));
    // The same icon in the same place, added second so that it covers the coloured one.
    Image& grey = Ui::AddIcon(pin, "cash_pile", Ui::Filling(Insets::All(14)));
    grey.m_color = kMissed.WithAlpha(0.7f);
    reward.m_iconGreyScale = grey;
    ParticleEmitter& burst = AddParticles(pin.AddChild("Collect"), Effects::InterfaceBurst(), DrawSpace::Interface);
    // Without this the burst would go off as soon as the screen appears, before the reward is
    // reached.
    burst.m_playsOnEnable = false;
    reward.m_CollectPS = burst;
    return reward;
}

/// The gauge at the top, its trailing bar behind it, and an icon on each reward step.
void AddGauge(LowriderMinigameUI& screen, Object& root, const std::vector<float>& steps)
{
    Object& gauge = Ui::AddNode(root, "Gauge", Ui::Pinned(Anchor::kTop, {0, -kGaugeTop}, kGaugeSize));
    screen.m_gaugeParent = gauge.Get<RectTransform>();
    Ui::MarkBoard(gauge);
    // A halo behind the bar while it is full.
    Image& full = Ui::AddGlow(gauge, kWhite, Ui::Filling(Insets::All(-28)));
    // Starts fully transparent, so that a gauge that is not yet full shows no halo.
    full.m_color = {0, 0, 0, 0};
    screen.m_maxFillImg = full;
    Image& frame = Ui::AddBox(gauge, "Track", Palette::kInk.WithAlpha(0.85f), Ui::Inked(Ui::kRound, 5));
    screen.m_nonMaxFillImg = frame;
    // The first colour repeats the track's own from above; change the two together.
    screen.m_nonFillColorArray = {Palette::kInk.WithAlpha(0.85f), Color::Hex(0x1E6B3A).WithAlpha(0.9f)};
    // The trail has the same inset as the fill and is added before it, so it shows just where it
    // reaches further than the fill.
    Image& trail = Ui::AddBox(gauge, "Trail", kTrail, {.radius = Ui::kRound}, Ui::Filling(Insets::All(9)));
    trail.m_fillMode = FillMode::Bar;
    trail.m_fill = 0;
    screen.m_fillSubGaugeImg = trail;
    Image& fill = Ui::AddBox(gauge, "Fill", Palette::kGold, {.radius = Ui::kRound, .gradient = 0.3f, .gloss = 0.5f},
                             Ui::Filling(Insets::All(9)));
    fill.m_fillMode = FillMode::Bar;
    fill.m_fill = 0;
    screen.m_fillGaugeImg = fill;
    // Added last to stand over the bars, and in the order of the config, so that reward i belongs
    // to step i. An empty list leaves a plain gauge.
    for (const float step : steps)
        screen.m_rewardArray.push_back(AddReward(gauge, step));
}

/// The judgement's name over the note line; PERFECT and GOOD carry the combo.
void AddJudgement(LowriderMinigameUI& screen, Object& root)
{
    // The band starts 300 + 200 + 40 = 540 pixels up, 40 above the lane's upper edge.
    Object& group = Ui::AddNode(root, "Judgement", Ui::BottomBand(kLaneBottom + kLaneHeight + 40, 150));
    Ui::MarkBoard(group);
    auto& feedback = group.Add<LowriderJudgementFeedback>();
    screen.m_judgementFeedback = feedback;
    feedback.m_rectTfmParent = group.Get<RectTransform>();
    feedback.m_canvasGroup = group.Add<CanvasGroup>();
    feedback.m_canvasGroup->m_blocksPointer = false;
    struct Word {
        std::string_view text;
        Color color;
    };
    constexpr std::array<Word, 5> kWords{
        {{"", kWhite}, {"PERFECT", Palette::kGold}, {"GOOD", Palette::kCash}, {"BAD", kTrail}, {"MISS", kMissed}}};
    // Empty entries for index 0, whose word is blank. They keep both arrays in step with kWords,
    // so that PERFECT stays at 1 and MISS at 4.
    feedback.m_judgementGOArray.emplace_back();
    feedback.m_tmpArray.emplace_back();
    for (size_t i = 1; i < kWords.size(); ++i) {
        Label& label = Ui::AddText(group, kWords[i].text, Ui::kDisplay.Colored(kWords[i].color));
        label.GetObject().SetName(std::string(kWords[i].text));
        feedback.m_judgementGOArray.emplace_back(label.GetObject());
        feedback.m_tmpArray.emplace_back(label);
    }
}

void BuildScreen(Object& root)
{
    Ui::Place(root, Ui::Filling());
    auto& screen = root.Add<LowriderMinigameUI>();
    Object& tapArea = Ui::AddNode(root, "TapArea", Ui::Filling({0, 0, 0, kTapAreaTop}));
    tapArea.Add<LowriderInputDetector>();
    AddTimeline(screen, root);
    // The steps are read as this builder runs, so the config has to be ready by then.
    AddGauge(screen, root, ApplicationManager::Config().idleArcade.lowriderMinigameConfig.gaugeFillStepArray);
    AddJudgement(screen, root);
}

}  // namespace

Template<MinigameUI> LowriderScreen()
{
    static const Template<MinigameUI> screen{"LowriderMinigameUI", BuildScreen};
    return screen;
}

}  // namespace Quillo::Content
