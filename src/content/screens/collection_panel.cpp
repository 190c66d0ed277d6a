/*
 * Builds the store sheet for skins: a grid of items with page dots, arrows and a row of controls
 * below it. AddCollectionPanel makes the frame and hands the panel a template whose builder,
 * BuildItem, assembles a single item. The helpers store handles to the parts on the panel or the
 * item, and most of an item's state marks start hidden, so that none shows before its state is
 * chosen. Siblings added later draw over earlier ones, so the order of the calls decides what
 * covers what.
 */
#include "content/effects/stock_effects.h"
#include "content/kit/ui.h"
#include "content/screens/overlay_panels.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/ui/color/quillo_image.h"
#include "game/ui/main_scene/collection/skin_btn.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr Vec2 kItemSize{206, 214};
constexpr int kColumns = 4;
constexpr float kItemGap = 18;
constexpr float kItemRadius = 34;
constexpr float kBadgeSize = 64;
constexpr float kSheetWidth = 1030;
constexpr float kControlsHeight = 150;
constexpr float kDotsHeight = 50;
// Three rows and the two gaps between them: 3 * 214 + 2 * 18 = 678. With four columns that is room
// for 12 items.
constexpr float kGridHeight = kItemSize.y * 3 + kItemGap * 2;
constexpr Color kLockVeil = Color::Hex(0x1F2240, 0.35f);
constexpr std::string_view kMissionText = "Win it in missions!";

// Returns its argument, so that a part can be built, hidden and stored in one expression.
Object& Hide(Object& object)
{
    object.SetActive(false);
    return object;
}

/// A round badge in a corner of the item, over its edge.
Object& AddCornerBadge(Object& parent, std::string name, Vec2 corner, Color color, std::string_view icon)
{
    // Pulls the badge 20 pixels back towards the item's middle on both axes. With y pointing up,
    // the bottom right corner (1, 0) gives (-20, 20) and the top left (0, 1) gives (20, -20).
    const Vec2 inward{corner.x > 0.5f ? -20.0f : 20.0f, corner.y > 0.5f ? -20.0f : 20.0f};
    Image& disc = Ui::AddBox(parent, std::move(name), color, Ui::Chunky(Ui::kRound, 6),
                             Ui::Astride(corner, inward, Vec2(kBadgeSize)));
    Ui::AddIcon(disc.GetObject(), icon, Ui::Filling(Insets::All(10)));
    return Hide(disc.GetObject());
}

// Lays the rearmost parts of the face: a hidden plate for each rarity, then the glow. It has to
// run before AddStateMarks, or these would cover the picture.
void AddRarityLook(SkinBtn& item, Object& face)
{
    const GameAssets& assets = ApplicationManager::Assets();
    // The colour table is read with the plate's index, so it needs at least as many entries as
    // m_backArray.
    for (size_t rarity = 0; rarity < item.m_backArray.size(); ++rarity) {
        BoxStyle style = Ui::Chunky(kItemRadius - 6, 0);
        style.outline = 0;
        item.m_backArray[rarity] = Hide(
            Ui::AddBox(face, fmt::format("Back{}", rarity), assets.rarityPrimaryColorArray[rarity], style).GetObject());
    }
    // Behind the picture, a glow of the rarity's deeper shade.
    item.m_iconStrokeArray = {Ui::AddGlow(face, kWhite, Ui::Centered(Vec2(230), {0, 6}))};
}

// One hollow, hidden frame for each rarity: white, rare, epic and legendary, the last thicker at
// 12 against 7. The position in m_strokeArray picks the colour, so that array must not outgrow the
// four colours.
void AddStrokes(SkinBtn& item, Object& body)
{
    // Negative insets push the frame 2 pixels out past the body on each side.
    const Ui::Spot around = Ui::Filling(Insets::All(-2));
    const std::array<Color, 4> colors{kWhite, Palette::kRare, Palette::kEpic, Palette::kLegendary};
    for (size_t i = 0; i < item.m_strokeArray.size(); ++i) {
        BoxStyle style{.radius = kItemRadius, .outline = i == 3 ? 12.0f : 7.0f, .isHollow = true};
        style.outlineColor = colors[i];
        Image& stroke = Ui::AddBox(body, fmt::format("Stroke{}", i), colors[i], style, around);
        item.m_strokeArray[i] = Hide(stroke.GetObject());
    }
}

// The pictures and the lock veil go on the face, inside the card's outline. The badges go on the
// body, since they hang over its corners.
void AddStateMarks(SkinBtn& item, UI::PushButton& button, Object& face, Object& body)
{
    // The picture twice: in colour, and in grey under the lock.
    button.m_icons.emplace_back(Ui::AddPicture(face, {}, Ui::Filling(Insets::All(8))));
    // The grey copy has a node of its own, so it can be hidden apart from the coloured one. It
    // enters m_icons after the coloured picture, and that position is what tells the two apart in
    // the list.
    Object& greyed = Ui::AddNode(face, "Greyscale");
    auto& grey = greyed.Add<QuilloImage>();
    grey.m_preservesAspect = true;
    grey.grayscale = 1;
    Ui::Place(greyed, Ui::Filling(Insets::All(8)));
    button.m_icons.emplace_back(grey);
    item.m_greyscaleLockContainer = Hide(greyed);
    item.m_lockedOverGO = Hide(Ui::AddBox(face, "LockVeil", kLockVeil, {.radius = kItemRadius - 6}).GetObject());

    item.m_unlockedContainer = AddCornerBadge(body, "Owned", Anchor::kBottomRight, Ui::kGreen, "check");
    // The lock is a child of the veil and so shows and hides with it. AddCornerBadge returns a
    // hidden badge; without SetActive(true) the veil would come up with no lock. The veil must be
    // stored before this line, which uses it as the parent.
    AddCornerBadge(*item.m_lockedOverGO, "Lock", Anchor::kTopRight, Palette::kInk, "lock").SetActive(true);
    item.m_rvCache = AddCornerBadge(body, "Video", Anchor::kBottomLeft, Ui::kGold, "video");
    item.m_trophyCache = AddCornerBadge(body, "Trophy", Anchor::kTopLeft, Ui::kPurple, "trophy");
    item.m_missionContainer = Hide(
        Ui::AddText(body, "MISSION", Ui::kCaption.Sized(Ui::kSmallestType), Ui::BottomBand(14, 44, 50)).GetObject());
}

void AddEffects(SkinBtn& item, Object& body)
{
    // Green in an ink line, apart from every rarity's stroke.
    Object& highlight = Ui::AddNode(body, "Highlight", Ui::Filling(Insets::All(-18)));
    // The ink band is 18 thick and the green ring, inset by 4, is 10 thick, which leaves 18 - 4 -
    // 10 = 4 pixels of ink on its inner side as well. The radii, 52 and 52 - 4 = 48, keep the
    // corners concentric.
    Ui::AddBox(highlight, "Ink", Palette::kInk, {.radius = kItemRadius + 18, .outline = 18, .isHollow = true});
    Ui::AddBox(highlight, "Ring", Palette::kCash, {.radius = kItemRadius + 14, .outline = 10, .isHollow = true},
               Ui::Filling(Insets::All(4)));
    item.m_highlightStrokeGO = Hide(highlight);
    auto& sparkle = AddParticles(body.AddChild("LegendaryFX"), Effects::InterfaceSparkle(), DrawSpace::Interface);
    // The item keeps the emitter's object, so switching that object on is enough to start the
    // sparkle.
    sparkle.m_playsOnEnable = true;
    item.m_legendaryFX = sparkle.GetObject();
    item.m_unlockFx = Hide(Ui::AddGlow(body, Palette::kLamplight, Ui::Centered(Vec2(420))).GetObject());
    item.m_unlockPS = AddParticles(body.AddChild("UnlockBurst"), Effects::InterfaceBurst(), DrawSpace::Interface);
}

// Builder behind the panel's item template. The button comes first because the other parts hang on
// its face and on the object of its animation transform.
void BuildItem(Object& root)
{
    Ui::Place(root, Ui::Centered(kItemSize));
    auto& item = root.Add<SkinBtn>();
    UI::PushButton& button = Ui::AddBlankButton(root, "ItemBtn", Palette::kCard, Ui::Filling(), kItemRadius);
    item.m_pushBtn = button;
    Object& face = Ui::FaceOf(button);
    Object& body = button.m_animationTransform->GetObject();

    AddRarityLook(item, face);
    AddStateMarks(item, button, face, body);
    AddStrokes(item, body);
    AddEffects(item, body);
}

/// Under the grid, the page dots; beside the bottom controls, the arrows.
void AddPager(CollectionPanel& panel, Object& sheet)
{
    // The controls band runs from 10 to 160 above the bottom edge. The dots start at 150 + 34 =
    // 184, which leaves 24 between them.
    panel.m_pagePointManager =
        Ui::AddPageDots(sheet, Ui::Pinned(Anchor::kBottom, {0, kControlsHeight + 34}, {560, kDotsHeight}));
    const Ui::Spot band = Ui::BottomBand(10, kControlsHeight);
    Object& arrows = Ui::AddNode(sheet, "Arrows", band);
    panel.m_leftArrowBtn = Ui::AddIconButton(arrows, "LeftArrowBtn", Ui::kBlue, "arrow_left",
                                             Ui::Pinned(Anchor::kLeft, {}, Vec2(Ui::kTouchSize)));
    panel.m_rightArrowBtn = Ui::AddIconButton(arrows, "RightArrowBtn", Ui::kBlue, "arrow_right",
                                              Ui::Pinned(Anchor::kRight, {}, Vec2(Ui::kTouchSize)));
}

/// The one control for the item in preview.
void AddBottomControls(CollectionPanel& panel, Object& sheet)
{
    // Shares the arrows' band, but is inset at each side by an arrow's width plus 16, so a wide
    // control can't slip under an arrow's touch area.
    LayoutGroup& row = Ui::AddRow(sheet, "Controls", Ui::BottomBand(10, kControlsHeight, Ui::kTouchSize + 16));
    Object& controls = row.GetObject();
    panel.m_rectTransformsToRebuild = {row};
    const Ui::Spot button = Ui::Centered(Ui::kButtonSize);
    panel.m_equipBtn = Ui::AddButton(controls, "EquipBtn", Ui::kBlue, "Wear", button);
    // The label starts empty: the price depends on the item in preview.
    panel.m_buyBtn = Ui::AddButton(controls, "BuyBtn", Ui::kGreen, "", button, "cash");
    panel.m_buyBtn->m_btnType = UI::PushButton::BtnType::Claim;
    panel.m_freeRVBtn = Ui::AddVideoButton(controls, "FreeRVBtn", "FREE", button);

    Object& equipped =
        Ui::AddBox(controls, "Equipped", Palette::kCardShade, Ui::Inked(Ui::kRound, 5), Ui::Centered({440, 110}))
            .GetObject();
    Object& tag = Ui::AddRow(equipped, "Tag", Ui::Filling(), 14).GetObject();
    Ui::AddIcon(tag, "check", Ui::Centered(Vec2(70)));
    Ui::AddFittedText(tag, "Wearing", Ui::kCardHeading.Sized(50));
    panel.m_equippedGO = equipped;

    Object& mission = Ui::AddWell(controls, "Mission", Ui::Centered({600, 120}));
    Object& line = Ui::AddRow(mission, "Line", Ui::Filling(), 16).GetObject();
    Ui::AddIcon(line, "trophy", Ui::Centered(Vec2(80)));
    Ui::AddFittedText(line, kMissionText, Ui::kCardHeading.Sized(44));
    panel.m_missionDetailContainer = mission;
}

}  // namespace

CollectionPanel& AddCollectionPanel(Object& layer)
{
    Object& root = Ui::AddNode(layer, "CollectionPanel");
    auto& panel = root.Add<CollectionPanel>();
    // Hands over a name and a builder; no item is built at this point.
    panel.m_skinBtnTemplate = {"SkinBtn", BuildItem};

    // 678 + 50 + 150 + 250 = 1128. The slide offset below uses the same sum, so it follows when a
    // part's height changes.
    constexpr float kSheetHeight = kGridHeight + kDotsHeight + kControlsHeight + 250;
    Object& sheet = Ui::AddContainer(panel, "Sheet", Ui::Filling(), {0, -kSheetHeight});
    const Ui::Dialog dialog = Ui::AddDialog(
        sheet, "Store", Palette::kEpic, Ui::Pinned(Anchor::kBottom, {0, Ui::kSafeBottom}, {kSheetWidth, kSheetHeight}));
    panel.m_closeBtn = Ui::AddCloseButton(dialog.card, "CollectionCloseBtn");

    // The rect has no width of its own: the column count breaks the rows, and the top alignment
    // centres them. A full row takes 4 * 206 + 3 * 18 = 878 of the sheet's 1030.
    LayoutGroup& grid =
        Ui::AddGrid(dialog.body, "Grid", Ui::Pinned(Anchor::kTop, {0, -6}, {0, kGridHeight}), kColumns, kItemGap);
    grid.m_alignment = Anchor::kTop;
    panel.m_skinBtnParent = grid.GetObject();
    AddPager(panel, dialog.body);
    AddBottomControls(panel, dialog.body);
    panel.m_equipPS =
        AddParticles(dialog.body.AddChild("EquipBurst", {0, 120, 0}), Effects::InterfaceBurst(), DrawSpace::Interface);
    return panel;
}

}  // namespace Quillo::Content
