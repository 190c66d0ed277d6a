#include "content/kit/ui.h"
#include "content/screens/fading_screen.h"
#include "content/screens/overlay_panels.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/icons.h"
#include "game/ui/main_scene/map/minimap.h"
#include "game/ui/main_scene/settings/settings_elements.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr Vec2 kTile{Minimap::kTileSize, Minimap::kTileSize};
constexpr float kMarkSize = 92;
constexpr Vec2 kPagerSize{1016, 210};
constexpr float kPagerBottom = Ui::kSafeBottom + 20;
// The map's card: under the counters and the corner's buttons, over the pager and the flight, within the sides.
constexpr float kFrameTop = 600;
constexpr float kFrameBottom = kPagerBottom + kPagerSize.y + 230;
constexpr float kFrameSide = 40;
// The sea inside the card's ink line, clear of its lip.
constexpr Insets kSeaInsets{18, 32, 18, 18};
constexpr float kSeaRadius = 40;

/// A mark fills its tile's square from the lower left corner, which the panel places.
void BuildMark(Object& root)
{
    Ui::Place(root, Ui::Pinned(Anchor::kBottomLeft, {}, kTile).Pivoted(Anchor::kBottomLeft));
    auto& view = root.Add<MapIconView>();
    const Ui::OutlinedIcon mark = Ui::AddOutlinedIcon(root, {}, Ui::Centered(Vec2(kMarkSize)));
    view.icon = mark.icon;
    view.outline = mark.outline;
}

/// The player's pin covers his own tile's mark rather than a neighbour's, which may be a pad that he can pay.
RectTransform& AddPlayerMarker(Object& map)
{
    Object& marker =
        Ui::AddNode(map, "PlayerMarker", Ui::Pinned(Anchor::kBottomLeft, {}, kTile).Pivoted(Anchor::kBottomLeft));
    Ui::AddBox(marker, "Ring", Palette::kGold.WithAlpha(0.45f), Ui::Inked(Ui::kRound, 5), Ui::Centered(Vec2(96)));
    Object& pin = Ui::AddNode(marker, "Pin", Ui::Centered(Vec2(112), {0, 10}));
    Ui::AddOutlinedIcon(pin, "marker", Ui::Filling());
    Ui::AddBounce(pin, 0.12f);
    return marker.Get<RectTransform>();
}

/// The map lies on a card in the room that the counters, the corner and the pager leave, cut to the world's sea
/// inside the card's edge, so that none of its rows passes under them.
void AddMap(MapPanel& panel, Object& root)
{
    // The city all but hidden behind, so that its boards do not read through round the card.
    Ui::AddDimmer(root).m_color.a = 0.9f;
    Object& frame = Ui::AddCard(root, "Frame", Ui::Filling({kFrameSide, kFrameBottom, kFrameSide, kFrameTop}));
    // It stands over the dimmed city as a popup does.
    Ui::MarkBoard(frame, Board::Layer::Popup);
    panel.m_waterMask =
        Ui::AddBox(frame, "Water", Palette::kDeepWater, {.radius = kSeaRadius}, Ui::Filling(kSeaInsets));
    Object& sea = panel.m_waterMask->GetObject();
    sea.Add<RectMask>().m_cornerRadius = kSeaRadius;
    Image& map = Ui::AddPicture(sea, {}, Ui::Centered(Vec2(1900)));
    map.GetObject().SetName("Map");
    panel.m_mapImage = map;
    panel.m_tileEdges = Ui::AddPicture(map.GetObject(), {}, Ui::Filling());
    panel.m_tileEdges->GetObject().SetName("TileEdges");
    Object& marks = Ui::AddNode(map.GetObject(), "Marks");
    panel.m_smallImgContainer = marks;
    panel.m_iconTemplate = {"Mark", BuildMark};
    panel.m_toUnlockSprite = Icons::Get("lock");
    panel.m_playerIconTransform = AddPlayerMarker(map.GetObject());
}

/// The world's name between the arrows, on a card at the bottom, and the flight above it.
void AddPager(MapPanel& panel, Object& root)
{
    Object& card = Ui::AddCard(root, "Pager", Ui::Pinned(Anchor::kBottom, {0, kPagerBottom}, kPagerSize));
    const Vec2 arrow = Vec2(Ui::kTouchSize + 20);
    panel.m_previewPreviousWorldBtn =
        Ui::AddIconButton(card, "PreviousWorldBtn", Ui::kBlue, "arrow_left", Ui::Pinned(Anchor::kLeft, {20, 0}, arrow));
    panel.m_previewNextWorldBtn =
        Ui::AddIconButton(card, "NextWorldBtn", Ui::kBlue, "arrow_right", Ui::Pinned(Anchor::kRight, {-20, 0}, arrow));
    panel.m_previewName = Ui::AddText(card, "", Ui::kCardHeading.Sized(56), Ui::Filling({200, 16, 200, 16}));

    const Ui::Spot flight = Ui::Pinned(Anchor::kBottom, {0, kPagerBottom + kPagerSize.y + 40}, {560, 150});
    panel.m_fastTravelBtn = Ui::AddButton(root, "FastTravelBtn", Ui::kGreen, "Fly there", flight, "helicopter");
    panel.m_fastTravelBtn->m_isBouncing = true;
}

/// A quick switch of the vibration, for a player who feels it while browsing the map.
void AddVibrateButton(Object& parent, const Ui::Spot& spot)
{
    UI::PushButton& button = Ui::AddIconButton(parent, "VibrateBtn", Ui::kBlue, "vibration", spot);
    auto& vibrate = button.GetObject().Add<VibrateButton>();
    vibrate.m_pushButton = button;
    vibrate.m_image = button.m_icons.front();
    vibrate.m_vibration = Icons::Get("vibration");
    vibrate.m_noVibration = Icons::Get("vibration_off");
}

void AddCorner(MapPanel& panel, Object& root)
{
    const Ui::Spot column = Ui::Pinned(Anchor::kTopRight, {-Ui::kSafeSide, -Ui::kSafeTop},
                                       {Ui::kSquareButtonSize.x, 3 * Ui::kSquareButtonSize.y + 2 * Ui::kTouchGap});
    Object& buttons = Ui::AddColumn(root, "Corner", column).GetObject();
    const Ui::Spot square = Ui::Centered(Ui::kSquareButtonSize);
    panel.m_closeButton = Ui::AddIconButton(buttons, "MapCloseBtn", Ui::kRed, "close", square);
    panel.m_achievementBtn = Ui::AddIconButton(buttons, "MapAchievementBtn", Ui::kGold, "trophy", square);
    AddVibrateButton(buttons, square);
}

}  // namespace

MapPanel& AddMapPanel(Object& layer)
{
    auto& panel = AddFadingScreen<MapPanel>(layer, "MapPanel", 0.3f);
    Object& root = panel.GetObject();
    AddMap(panel, root);
    AddPager(panel, root);
    AddCorner(panel, root);
    panel.m_blockClickGO = Ui::AddBlocker(root);
    return panel;
}

}  // namespace Quillo::Content
