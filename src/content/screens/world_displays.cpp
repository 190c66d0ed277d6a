/*
 * Defines how each widget that floats over the city is built, and sets up the pools that hand them
 * out. AddWorldDisplays makes one canvas for the widgets and one for the flying icons, and gives
 * each pool a prefab: a name and a Build function that dresses an empty root. The Build functions
 * share AddWidget, which makes the root follow something and ranks its board, and mostly
 * AddBubbleWidget, which adds the pop-up animation. Coins and the like that fly through the world
 * itself are meshes, and their pools hang from the parent instead of a canvas.
 */
#include "content/screens/world_displays.h"

#include "content/kit/ui.h"
#include "content/screens/sort_order.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/minigame_display.h"
#include "game/ui/displays/health_bar.h"
#include "game/ui/displays/interaction_displays.h"
#include "game/ui/displays/interactive_marker.h"
#include "game/ui/displays/roll_me_display.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/ui/displays/warehouse_display.h"
#include "game/world/currency/flights/currency_sender.h"
#include "game/world/currency/flights/currency_spawner.h"
#include "game/world/currency/flights/currency_ui_spawner.h"

namespace Quillo::Content {

using UI::WarehouseCurrencyDisplay;
using UI::WarehouseDisplay;
using UI::WarehouseDisplayPool;

namespace {

// AddWidget takes just the y of this, as the height of the world offset.
constexpr Vec2 kOverHead{0, 2.3f};  ///< Units above what a widget follows, before projection.
constexpr int kWarehouseRows = 4;   ///< A warehouse accepts no more currencies than this.
constexpr Color kHealthShade = Color::Hex(0x9E1F35);
constexpr Color kPlayerHealthShade = Color::Hex(0x1E7A3A);

/// The root of every widget: it follows, and it pops up and shrinks away.
template <class Widget>
Widget& AddWidget(Object& root, Vec2 size, int rank)
{
    // With its pivot at the foot, a widget stands on the point it follows and grows upwards from
    // there.
    Ui::Place(root, Ui::Centered(size).Pivoted(Anchor::kBottom));
    auto& widget = root.Add<Widget>();
    widget.m_uiFollower = UIFollower::AddTo(root);
    // No line here adds a Board by name, so this has to stay after the calls that can bring one
    // in, Add<Widget> and UIFollower::AddTo.
    root.Get<Board>().m_priority = rank;
    widget.m_uiFollower->m_worldOffset = {0, kOverHead.y, 0};
    return widget;
}

// The animation goes on the root unless `scaled` names another object, which must then exist
// before this call. OutBack overshoots full size a little and settles back; InQuint starts the
// shrinking slowly and ends it fast.
template <class Widget>
Widget& AddBubbleWidget(Object& root, Vec2 size, int rank, Object* scaled = nullptr)
{
    Widget& widget = AddWidget<Widget>(root, size, rank);
    auto& anim = (scaled ? *scaled : root).template Add<TransformTweenAnim>();
    anim.m_finalScale = 1;
    anim.m_easeInType = Ease::OutBack;
    anim.m_easeOutType = Ease::InQuint;
    widget.m_transformTweenAnim = anim;
    return widget;
}

void BuildSpeechBubble(Object& root)
{
    auto& bubble = AddBubbleWidget<SpeechBubble>(root, {460, 150}, BoardRank::kSpeech);
    Object& card = Ui::AddBubble(root, "Bubble", Ui::Filling());
    bubble.m_text = Ui::AddText(card, "...", Ui::kBody.Sized(40), Ui::Filling(Insets::All(20)));
}

// The timer's band covers 18 to 68 above the foot, and the text keeps 70 free there, so the two do
// not touch.
void BuildQuestBubble(Object& root)
{
    auto& bubble = AddBubbleWidget<QuestBubbleDisplay>(root, {400, 190}, BoardRank::kChallenge);
    Object& card = Ui::AddBubble(root, "Bubble", Ui::Filling());
    bubble.m_questTextDisplay = Ui::AddText(card, "", Ui::kBody.Sized(40), Ui::Filling({20, 70, 20, 16}));
    bubble.m_timerTextDisplay = Ui::AddText(card, "", Ui::kNote, Ui::BottomBand(18, 50));
}

// Everything is scaled from the height, and the width of `size` is not used. For {240, 80} the
// icon is 88 square, the text starts at 96 and its letters are 56 high.
void DressCurrency(CurrencyDisplay& display, Object& parent, Vec2 size)
{
    const float height = size.y;
    const Ui::OutlinedIcon icon =
        Ui::AddOutlinedIcon(parent, {}, Ui::Pinned(Anchor::kLeft, {0, 0}, Vec2(height * 1.1f)));
    display.m_currencyIcon = icon.icon;
    display.m_currencyOutlineIcon = icon.outline;
    display.m_currencyText = Ui::AddText(parent, "", Ui::kHeading.Sized(height * 0.7f).Aligned(Anchor::kLeft),
                                         Ui::Filling({height * 1.2f, 0, 0, 0}));
}

void BuildCurrencyTag(Object& root)
{
    constexpr Vec2 kSize{240, 80};
    auto& display = AddWidget<CurrencyDisplay>(root, kSize, BoardRank::kGauge);
    // Adds its own animation instead of going through AddBubbleWidget, so the easings keep their
    // defaults. The display, not a wrapper round it, is told to play it on show.
    auto& anim = root.Add<TransformTweenAnim>();
    anim.m_finalScale = 1;
    display.m_transformTweenAnim = anim;
    display.m_useTweenOnShow = true;
    display.m_useOutline = true;
    DressCurrency(display, root, kSize);
}

/// A dark pill with an icon and an amount: what a trade costs or pays.
void BuildPriceTag(Object& root)
{
    constexpr Vec2 kSize{300, 100};
    auto& tag = AddBubbleWidget<BuyAllDisplay>(root, kSize, BoardRank::kSign);
    // Opaque: what stands behind it, a helicopter's blades, would show through and cross its price.
    Object& pill = Ui::AddBox(root, "Pill", Palette::kInk, Ui::Inked(Ui::kRound, 4)).GetObject();
    Object& inside = Ui::AddNode(pill, "Price", Ui::Filling({12, 10, 24, 10}));
    auto& display = inside.Add<CurrencyDisplay>();
    display.m_useOutline = true;
    // The subtraction repeats the insets above: 12 + 24 is 36 and 10 + 10 is 20, which gives {264,
    // 80}. Change both together.
    DressCurrency(display, inside, kSize - Vec2(36, 20));
    tag.m_currencyDisplay = display;
}

void BuildCollectAll(Object& root)
{
    auto& display = AddBubbleWidget<CollectAllDisplay>(root, {220, 120}, BoardRank::kSign);
    Object& card = Ui::AddBubble(root, "Bubble", Ui::Filling());
    display.m_textDisplay = Ui::AddText(card, "0%", Ui::kCardHeading, Ui::Filling(Insets::All(14)));
}

/// The challenge of a minigame's host, over what the game pays.
void BuildMinigameBubble(Object& root)
{
    auto& bubble = AddBubbleWidget<MinigameDisplay>(root, {470, 210}, BoardRank::kChallenge);
    Object& card = Ui::AddBubble(root, "Bubble", Ui::Filling());
    bubble.m_textToSay = Ui::AddText(card, "", Ui::kBody.Sized(40), Ui::Filling({20, 84, 20, 14}));
    // Covers 16 to 80 above the foot, under the text's inset of 84. The height of 64 is given
    // again to DressCurrency below.
    Object& amount = Ui::AddNode(card, "Reward", Ui::BottomBand(16, 64));
    auto& display = amount.Add<CurrencyDisplay>();
    display.m_useOutline = true;
    DressCurrency(display, amount, {230, 64});
    bubble.m_currencyDisplay = display;
}

/// The part that shrinks away is a child, so that the hidden widget stays active and its clock goes on.
void BuildRollMe(Object& root)
{
    Object& body = Ui::AddNode(root, "Body");
    auto& display = AddBubbleWidget<RollMeDisplay>(root, {420, 190}, BoardRank::kChallenge, &body);
    Object& card = Ui::AddBubble(body, "Bubble", Ui::Filling());
    display.m_rollMeTextDisplay = Ui::AddText(card, "", Ui::kBody.Sized(42), Ui::Filling({20, 70, 20, 16}));
    display.m_timerTextDisplay = Ui::AddText(card, "", Ui::kCardHeading.Sized(44), Ui::BottomBand(16, 56));
}

// The icon takes 70 and the gauge 280 of the row's 360, which leaves 10 between them. The amount
// uses the gauge's spot and is added after it, so it reads on top of the fill.
void AddWarehouseRow(WarehouseDisplay& display, Object& column)
{
    Object& row = Ui::AddNode(column, "Row", Ui::Centered({360, 70}));
    auto& gauge = row.Add<WarehouseCurrencyDisplay>();
    const Ui::OutlinedIcon icon = Ui::AddOutlinedIcon(row, {}, Ui::Pinned(Anchor::kLeft, {}, Vec2(70)));
    gauge.m_currencyImage = icon.icon;
    gauge.m_currencyOutlineImage = icon.outline;
    const Ui::Spot bar = Ui::Pinned(Anchor::kRight, {}, {280, 54});
    gauge.m_fillImage = Ui::AddGauge(row, "Gauge", Ui::kGreen, bar);
    gauge.m_displayText = Ui::AddText(row, "", Ui::kCaption.Sized(36), bar);
    display.warehouseCurrencyDisplays.emplace_back(gauge);
}

void BuildWarehouse(Object& root)
{
    // The widget is its column of rows, so that its board is as tall as the rows that show.
    auto& display = AddBubbleWidget<WarehouseDisplay>(root, {400, 0}, BoardRank::kSign);
    auto& column = root.Add<LayoutGroup>();
    column.m_kind = LayoutGroup::Kind::Column;
    column.m_spacing = Vec2(10);
    column.m_fitsHeight = true;
    column.m_padding = Insets::All(12);
    for (int i = 0; i < kWarehouseRows; ++i)
        AddWarehouseRow(display, root);
}

void BuildHealthBar(Object& root)
{
    auto& bar = AddWidget<HealthBar>(root, {150, 30}, BoardRank::kGauge);
    bar.m_canvasGroup = root.Add<CanvasGroup>();
    // What is hidden at first is this child; the root with the HealthBar on it stays active.
    Object& gauge = Ui::AddNode(root, "Gauge");
    gauge.SetActive(false);
    bar.m_gaugeObject = gauge;
    bar.m_healthGradient = Ui::AddBox(gauge, "Back", kHealthShade, Ui::Inked(Ui::kRound, 4));
    Image& fill = Ui::AddBox(gauge, "Fill", Palette::kDanger, {.radius = Ui::kRound, .gradient = 0.3f},
                             Ui::Filling(Insets::All(5)));
    fill.m_fillMode = FillMode::Bar;
    fill.m_fill = 1;
    bar.m_healthGauge = fill;
    // Pairs of fill and shade. The first holds the red colours the bar is built with, the second
    // the green ones for the player, so their order matters.
    bar.healthBarTwoColors = {{{Palette::kDanger, kHealthShade}, {Palette::kCash, kPlayerHealthShade}}};
}

/// A gold badge with the upgrade arrow, in a ring that fills clockwise while the player waits at the zone. It hangs
/// over the player's head, so that he does not hide it.
void BuildInteractiveMarker(Object& root)
{
    constexpr float kSize = 150;
    constexpr float kRing = 18;
    constexpr float kOverZone = 3.1f;
    auto& marker = AddWidget<UI::InteractiveMarker>(root, Vec2(kSize), BoardRank::kGauge);
    // Replaces the height of 2.3 that AddWidget has just set, so it must come after that call.
    marker.m_uiFollower->m_worldOffset = {0, kOverZone, 0};
    auto& group = root.Add<CanvasGroup>();
    // The marker is only to be looked at: touches go through to what lies beneath.
    group.m_blocksPointer = false;
    marker.m_group = group;
    Ui::AddBox(root, "Track", Palette::kInk.WithAlpha(0.75f), {.radius = Ui::kRound});
    Image& fill =
        Ui::AddBox(root, "Fill", Palette::kCash, {.radius = Ui::kRound, .gradient = 0.3f}, Ui::Filling(Insets::All(4)));
    fill.m_fillMode = FillMode::Clockwise;
    marker.m_loadingFillImage = fill;
    // The badge hides the middle of the disc that fills. The fill is inset by 4 and the badge by
    // 18, so a ring 14 wide stays in sight.
    Ui::AddBox(root, "Badge", Palette::kGold, Ui::Chunky(Ui::kRound, 6), Ui::Filling(Insets::All(kRing)));
    marker.m_markerImage = Ui::AddIcon(root, "upgrade", Ui::Filling(Insets::All(kRing + 22)));
}

// The node has no size and sits in the canvas's bottom left corner, so a widget's anchors all fall
// on that corner and its position counts from there.
template <class Pool, class Builder>
void AddPool(Object& canvas, Builder build)
{
    Object& node = Ui::AddNode(canvas, std::string(TypeName(typeid(Pool))), Ui::Pinned(Anchor::kBottomLeft, {}, {}));
    node.Add<Pool>().m_poolPrefab = {"Widget", build};
}

void BuildFlyingIcon(Object& root)
{
    constexpr float kIconSize = 110;
    Ui::Place(root, Ui::Centered(Vec2(kIconSize)));
    auto& icon = root.Add<CurrencyUISpawner>();
    icon.m_image = root.Add<Image>();
    // Keeps a currency picture that is not square from being stretched to the square rectangle.
    icon.m_image->m_preservesAspect = true;
}

/// A square that faces the way its object does, textured by the whole of its picture.
MeshRef CardMesh()
{
    // Made on the first call and shared by the pieces of both pools from then on, so nobody may
    // alter it for a single piece.
    static const MeshRef mesh = [] {
        constexpr float kHalf = 0.4f;  ///< Units.
        MeshData card;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Turns corners of 0 and 1 into -0.4 and 0.4, a square with sides of 0.8 round the
            // object's origin.
            const Vec2 at = (corner * 2.0f - 1.0f) * kHalf;
            // The v coordinate is flipped: the lower left corner, (0, 0), gets the uv (0, 1), so
            // that the picture stands upright.
            card.vertices.push_back({.position = {at.x, at.y, 0}, .normal = -kForward, .uv = {corner.x, 1 - corner.y}});
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        card.indices = {0, 1, 2, 0, 2, 3};
        return MakeMesh(std::move(card));
    }();
    return mesh;
}

// Piece must have m_renderer, and m_sendCurve if it is a CurrencySender or m_bounceCurve if not.
// The test is made at compile time, so neither type needs the other's curve.
template <class Piece>
void BuildWorldPiece(Object& root)
{
    auto& piece = root.Add<Piece>();
    auto& renderer = root.Add<MeshRenderer>();
    renderer.m_mesh = CardMesh();
    renderer.m_material = {.shader = "unlit", .blend = Blend::Alpha, .isTwoSided = true};
    renderer.m_castsShadow = false;
    piece.m_renderer = renderer;
    if constexpr (std::is_same_v<Piece, CurrencySender>) {
        // Rises to 1 at half time and is back at 0 at the end.
        piece.m_sendCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
    } else {
        // Three bounces, each lower than the last.
        piece.m_bounceCurve = {{0, 0},         {0.36f, 1}, {0.54f, 0.78f}, {0.72f, 1},
                               {0.82f, 0.93f}, {0.91f, 1}, {0.95f, 0.98f}, {1, 1}};
    }
}

// A plain child and not a UI node, because these pieces are drawn by mesh renderers in the world.
template <class Pool, class Piece>
void AddPiecePool(Object& parent)
{
    Object& node = parent.AddChild(std::string(TypeName(typeid(Pool))));
    node.Add<Pool>().m_poolPrefab = {"Piece", BuildWorldPiece<Piece>};
}

}  // namespace

void AddWorldDisplays(Object& parent)
{
    Object& canvas = Ui::AddCanvas(parent, "WorldDisplays", SortOrder::kWorldDisplays);
    // Off until the pools are complete: AddPool sets a pool's prefab only after Add has returned,
    // and no pool on this canvas should start without one.
    canvas.SetActive(false);
    // Under the bubbles and tags, which it would otherwise cover.
    AddPool<InteractiveMarkerPool>(canvas, BuildInteractiveMarker);
    AddPool<SpeechBubblePool>(canvas, BuildSpeechBubble);
    AddPool<MinigameDisplayPool>(canvas, BuildMinigameBubble);
    AddPool<QuestBubbleDisplayPool>(canvas, BuildQuestBubble);
    AddPool<BuyAllDisplayPool>(canvas, BuildPriceTag);
    // Uses the same builder as the pool above, so a change to the price tag shows in both.
    AddPool<WorldSwapDisplayPool>(canvas, BuildPriceTag);
    AddPool<CollectAllDisplayPool>(canvas, BuildCollectAll);
    AddPool<RollMeDisplayPool>(canvas, BuildRollMe);
    AddPool<CurrencyDisplayPool>(canvas, BuildCurrencyTag);
    AddPool<WarehouseDisplayPool>(canvas, BuildWarehouse);
    AddPool<HealthBarDisplayPool>(canvas, BuildHealthBar);
    canvas.SetActive(true);

    // Its order of 10 puts it in front of the interface at 0, while the widgets' canvas at -10
    // lies behind it.
    Object& icons = Ui::AddCanvas(parent, "FlyingIcons", SortOrder::kFlyingIcons);
    AddPool<CurrencyUISpawnerPool>(icons, BuildFlyingIcon);
    AddPiecePool<CurrencySenderPool, CurrencySender>(parent);
    AddPiecePool<CurrencySpawnerPool, CurrencySpawner>(parent);
}

}  // namespace Quillo::Content
