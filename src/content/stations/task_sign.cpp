/*
 * Builds the signs that float over the stations. AddTaskDisplays makes one canvas with a
 * TaskDisplayPool and gives it BuildTaskSign as the recipe for a sign; the sign in turn holds
 * BuildReward as the recipe for a reward entry. Both recipes build the nodes and store them in the
 * display component's fields, through which the display reaches them.
 */
#include "content/stations/task_sign.h"

#include "content/kit/ui.h"
#include "content/screens/sort_order.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "game/ui/displays/currency_display.h"
#include "game/ui/displays/task_display.h"
#include "game/ui/displays/ui_follower.h"

namespace Quillo::Content {
namespace {

constexpr Vec2 kSignSize{300, 110};
constexpr float kOverStation = 1.8f;  ///< Units above the point the loot leaves from, clear of a parasol.
constexpr Vec2 kRewardSize{170, 80};
constexpr Vec2 kBellSize{92, 92};

// The icon takes a square as wide as the entry is high, 80, and the text starts 6 further on at
// 86, which leaves it 84 of the 170.
void BuildReward(Object& root)
{
    Ui::Place(root, Ui::Pinned(Anchor::kLeft, {}, kRewardSize));
    auto& display = root.Add<CurrencyDisplay>();
    display.m_useOutline = true;
    const Ui::OutlinedIcon icon = Ui::AddOutlinedIcon(root, {}, Ui::Pinned(Anchor::kLeft, {}, Vec2(kRewardSize.y)));
    display.m_currencyIcon = icon.icon;
    display.m_currencyOutlineIcon = icon.outline;
    display.m_currencyText =
        Ui::AddText(root, "", Ui::kHeading.Sized(50).Aligned(Anchor::kLeft), Ui::Filling({kRewardSize.y + 6, 0, 0, 0}));
}

/// A dark pill with the loot and its amount, and on its right a bell while the station is ready, or a bar of the
/// robbery while it goes on.
void BuildTaskSign(Object& root)
{
    // The pivot at the bottom makes the sign extend upwards from the point it follows, so a taller
    // sign does not sink into the station.
    Ui::Place(root, Ui::Centered(kSignSize).Pivoted(Anchor::kBottom));
    auto& sign = root.Add<TaskDisplay>();
    sign.m_uiFollower = UIFollower::AddTo(root);
    // Board is fetched, not added, so it must already be on the root at this step.
    root.Get<Board>().m_priority = BoardRank::kSign;
    sign.m_uiFollower->m_worldOffset = {0, kOverStation, 0};
    sign.m_canvasGroup = root.Add<CanvasGroup>();
    // Keeps the sign from catching pointer input meant for what lies behind it.
    sign.m_canvasGroup->m_blocksPointer = false;

    Object& shadow =
        Ui::AddBox(root, "RedShadow", Palette::kDanger, Ui::Inked(Ui::kRound, 0), Ui::Filling({-4, -14, -4, 6}))
            .GetObject();
    sign.m_redShadow = shadow;
    Image& pill = Ui::AddBox(root, "Pill", Palette::kInk.WithAlpha(0.85f), Ui::Inked(Ui::kRound, 5));
    // The gold starts at zero opacity, so the fill is unseen until its alpha is raised.
    sign.m_outlineGO = Ui::AddBox(root, "Outline", Palette::kGold.WithAlpha(0), Ui::Inked(Ui::kRound, 6)).GetObject();

    // The insets leave room for one entry: 300 - 20 - 110 = 170 wide and 110 - 15 - 15 = 80 high,
    // which is kRewardSize. The 110 on the right clears the bell, which needs 92 + 12 = 104, and
    // the bar, which needs 96 + 12 = 108.
    Object& rewards = Ui::AddNode(pill.GetObject(), "Rewards", Ui::Filling({20, 15, 110, 15}));
    sign.m_currencyDisplayLayout = rewards;
    sign.m_currencyDisplayPrefab = {"Reward", BuildReward};

    Object& bell = Ui::AddNode(pill.GetObject(), "Ready", Ui::Pinned(Anchor::kRight, {-12, 0}, kBellSize));
    Ui::AddBox(bell, "Badge", Palette::kGold, Ui::Chunky(Ui::kRound, 6));
    Ui::AddIcon(bell, "exclamation", Ui::Filling(Insets::All(16)));
    sign.m_notificationContainer = bell;

    Object& progress = Ui::AddNode(pill.GetObject(), "Progress", Ui::Pinned(Anchor::kRight, {-12, 0}, {96, 60}));
    Ui::AddBox(progress, "Track", Palette::kIron, Ui::Inked(Ui::kRound, 4));
    Image& fill = Ui::AddBox(progress, "Fill", Palette::kCash, {.radius = Ui::kRound, .gradient = 0.3f},
                             Ui::Filling(Insets::All(6)));
    fill.m_fillMode = FillMode::Bar;
    sign.m_progressionFillImage = fill;
    sign.m_progressionText = Ui::AddText(progress, "0%", Ui::kCaption.Sized(36));
    sign.m_progressionContainer = progress;
    // The bar shares the bell's place at the right edge, so it starts hidden and a new sign shows
    // the bell.
    progress.SetActive(false);
}

}  // namespace

void AddTaskDisplays(Object& parent)
{
    Object& canvas = Ui::AddCanvas(parent, "TaskDisplays", SortOrder::kWorldDisplays);
    Object& node = Ui::AddNode(canvas, "TaskDisplayPool", Ui::Pinned(Anchor::kBottomLeft, {}, {}));
    node.Add<TaskDisplayPool>().m_poolPrefab = {"TaskDisplay", BuildTaskSign};
}

}  // namespace Quillo::Content
