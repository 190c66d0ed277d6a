/*
 * Plays the city map through scripted taps, touches and simulated time, then compares the panel's
 * picture, marks and buttons with the minimap asset behind them. The helpers join three spaces,
 * tiles, the asset's own pixels and the screen, so that a test can ask where a given tile is
 * drawn. A test launches the game with Start before it opens the map, because the panel is looked
 * up in the running scene. Marks follow the state at the moment of opening, so tests that change
 * cash or interactions go back and open the map again to see the effect.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/icons.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/core/app/game_manager.h"
#include "game/ui/color/extended_color.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/main_scene/map/map_panel.h"
#include "game/ui/main_scene/map/minimap.h"
#include "game/ui/top_bar/currency_counter.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/world_plan.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::GamePanel;
using Scene::MainScene::UI::MapPanel;

// Takes both colours as points in four dimensions, so a single tolerance covers the errors of the
// four channels together, alpha included. A blend that settles on a colour may miss it by a
// rounding error, which exact equality would refuse.
void ExpectColor(Color actual, Color expected)
{
    EXPECT_NEAR(glm::distance(Vec4(actual.r, actual.g, actual.b, actual.a),
                              Vec4(expected.r, expected.g, expected.b, expected.a)),
                0, 1e-4f);
}

/// An interaction that offers nothing, to stand on a tile.
class Kiosk final : public AInteractBehaviour {
    void Init() override {}
};

/// The canvas rectangle that a tile's square of the shown world covers, as drawn.
Rect OnScreen(const MapPanel& panel, Int2 tile)
{
    // The index is not checked here, so call this while the panel previews a world that has a
    // minimap.
    const Minimap& world = *ApplicationManager::Assets().minimaps[size_t(panel.PreviewIndex())];
    const Rect picture = panel.m_mapImage->GetObject().Get<RectTransform>().ScreenRect();
    // Screen pixels for one pixel of the asset: a picture 1000 wide that covers 500 on the screen
    // gives 0.5. The width alone decides, which holds as long as the picture keeps its
    // proportions.
    const float perUnit = picture.Size().x / world.pixelSize.x;
    const Vec2 lowerLeft = picture.min + world.PlaceOf(tile) * perUnit;
    return {lowerLeft, lowerLeft + Minimap::kTileSize * perUnit};
}

class Map : public GameTest {
protected:
    // Inactive objects are searched too, so the panel is found also while its object is switched
    // off.
    static MapPanel& Panel() { return *FindInScene<MapPanel>(Search::IncludeInactive); }
    static Transform& Picture() { return Panel().m_mapImage->GetTransform(); }
    static Vec2 Where() { return Vec2(Picture().LocalPosition()); }
    // The x axis stands for the whole zoom, which holds while the picture is scaled evenly.
    static float Scale() { return Picture().LocalScale().x; }

    void Open()
    {
        Do("tap MapBtn");
        // Half a simulated second lets the opening finish before a test reads positions from it.
        RunFor(0.5);
    }
};

TEST_F(Map, OneFingerDragsTheMapOnlyWhenItStartsNearTheCentre)
{
    Start("--unlock 0");
    Open();
    // The map keeps under the finger.
    const Vec2 start = Where();
    // Read through the screen rectangle as well as the local position, so the drag is checked in
    // two independent ways.
    const Vec2 spawn = OnScreen(Panel(), {0, 0}).min;
    Do("touch down 0 540 1170");
    Do("touch move 0 640 1100");
    EXPECT_EQ(Where(), start + Vec2(100, -70));
    EXPECT_EQ(OnScreen(Panel(), {0, 0}).min, spawn + Vec2(100, -70));
    // Measured from where the finger came down, not from the last move: 600 - 540 = 60 and 1250 -
    // 1170 = 80.
    Do("touch move 0 600 1250");
    EXPECT_EQ(Where(), start + Vec2(60, 80));
    Do("touch up 0 600 1250");

    const Vec2 dragged = Where();
    Do("touch down 0 540 1700");  // 530 pixels above the centre.
    Do("touch move 0 700 1500");
    Do("touch up 0 700 1500");
    EXPECT_EQ(Where(), dragged);

    // However far the finger goes, the map keeps 100 of its units on the screen.
    Do("touch down 0 540 1170");
    Do("touch move 0 5000 -5000");
    Do("touch up 0 5000 -5000");
    // The limit is half the picture less 100, so a picture 1000 wide may shift by 400. The finger
    // went right and down, hence the signs in the next line.
    const Vec2 half = Panel().m_mapImage->GetObject().Get<RectTransform>().Size() * 0.5f - 100.0f;
    EXPECT_EQ(Where(), Vec2(half.x, -half.y));
}

TEST_F(Map, TwoFingersZoomBetweenHalfAndTwiceAndTheMarksGoWhenItIsSmall)
{
    Start("--unlock 0");
    Open();
    EXPECT_EQ(Scale(), 1);
    Object& marks = *Panel().m_smallImgContainer;
    EXPECT_TRUE(marks.IsActive());

    // The fingers stand at 490 and 590, so their middle is (540, 1170), the point from which a
    // one-finger drag is accepted, and each is 50 pixels from it.
    Do("touch down 0 490 1170");
    Do("touch down 1 590 1170");
    // The spread from the middle grows by 5 pixels in a frame of 1/60 s: 5 * 1.5 / 60.
    Do("touch move 1 600 1170");
    // Fingers at 490 and 600 are 55 from their middle instead of 50, so the scale goes from 1 to 1
    // + 0.125.
    EXPECT_NEAR(Scale(), 1.125f, 1e-4f);
    // The half spread jumps from 55 to 205, which would add 150 * 1.5 / 60 = 3.75. The scale has
    // to stop at its upper bound.
    Do("touch move 1 900 1170");
    EXPECT_EQ(Scale(), MapPanel::kMaxScale);
    // Now the half spread falls from 205 to 15, far more than is needed to reach the lower bound
    // from the upper one.
    Do("touch move 1 520 1170");
    EXPECT_EQ(Scale(), MapPanel::kMinScale);
    EXPECT_FALSE(marks.IsActive());
    Do("touch up 1 520 1170");
    Do("touch up 0 490 1170");

    // A pinch whose middle lies far from the centre does nothing.
    Do("touch down 0 100 1900");
    Do("touch down 1 200 1900");
    // The spread grows fivefold, from 100 to 500, so an accepted pinch would have enlarged the
    // map. An unchanged smallest scale shows that it was refused.
    Do("touch move 1 600 1900");
    EXPECT_EQ(Scale(), MapPanel::kMinScale);
}

TEST_F(Map, TheCurrentWorldOpensAroundThePlayerInItsFrameAndAnotherWorldWholeAndSmall)
{
    // On the shorter screen, where the room is least.
    Start("--size 540x960");
    Open();
    MapPanel& panel = Panel();
    EXPECT_EQ(panel.m_previewName->Text(), "Brokelin\nNew Vork");
    EXPECT_TRUE(panel.m_playerIconTransform->GetObject().IsActive());
    // The player's tile, (0, 0), at scale 1 in the middle of the sea that the map is cut to.
    const Minimap& world = *ApplicationManager::Assets().minimaps[0];
    EXPECT_EQ(Scale(), 1);
    // A place is measured from the picture's lower left corner, but the local position moves its
    // centre. With a picture 200 wide, a tile 10 wide and its corner at 120, the shift is 100 -
    // 120 - 5 = -25, which brings the tile's middle to the centre.
    EXPECT_EQ(Where(), world.pixelSize * 0.5f - world.PlaceOf({0, 0}) - Minimap::kTileSize / 2);
    const Rect sea = panel.m_waterMask->GetRect().ScreenRect();
    const Rect spawn = OnScreen(panel, {0, 0});
    // The same centring seen on the screen, where canvas scaling may leave a fraction of a pixel;
    // hence the tolerance of 1.
    EXPECT_NEAR(spawn.Center().x, sea.Center().x, 1);
    EXPECT_NEAR(spawn.Center().y, sea.Center().y, 1);
    EXPECT_TRUE(panel.m_waterMask->GetObject().Find<RectMask>());
    // No row of it passes under a counter.
    for (const Handle<CurrencyCounter>& counter : MoneyTopCanvas::Instance()->m_leftCurrencyCounterArray) {
        // Entries may be empty or switched off, and those cover nothing. Screen y grows upwards,
        // so the sea's top edge must lie below the counter's bottom edge.
        if (counter && counter->GetObject().IsActive())
            EXPECT_LT(sea.max.y, counter->GetObject().Get<RectTransform>().ScreenRect().min.y);
    }
    // World 0 is the one the player stands in and the first in the list, so there is neither a
    // flight to offer nor a world before it.
    EXPECT_FALSE(panel.m_fastTravelBtn->GetObject().IsActive());
    EXPECT_FALSE(panel.m_previewPreviousWorldBtn->GetObject().IsActive());
    EXPECT_FALSE(panel.m_smallImgContainer->Children().empty());

    Do("tap NextWorldBtn");
    EXPECT_EQ(panel.PreviewIndex(), 1);
    EXPECT_EQ(panel.m_previewName->Text(), "Las Vagos\nMiami Visity");
    EXPECT_FALSE(panel.m_playerIconTransform->GetObject().IsActive());
    EXPECT_EQ(Where(), Vec2(0));
    EXPECT_EQ(Scale(), MapPanel::kMinScale);
    EXPECT_FALSE(panel.m_previewNextWorldBtn->GetObject().IsActive());
    // Never visited: no flight.
    EXPECT_FALSE(panel.m_fastTravelBtn->GetObject().IsActive());

    // A world that has no picture shows none, and nothing breaks.
    panel.LoadMinimap(7);
    EXPECT_FALSE(panel.m_mapImage->GetObject().IsActive());
    EXPECT_EQ(panel.m_previewName->Text(), "");
    // Loading a world with a picture must switch the image on again after the empty preview has
    // switched it off.
    panel.LoadMinimap(0);
    EXPECT_TRUE(panel.m_mapImage->GetObject().IsActive());
}

TEST_F(Map, ATileThatOpensPaintsItsPixelAndAnAffordablePadBlinks)
{
    // Launched without --unlock, because the test needs the tile at (1, 0) still locked.
    Start();
    Open();
    MapPanel& panel = Panel();
    const Minimap& world = *ApplicationManager::Assets().minimaps[0];
    const Tilemap& tilemap = *GameManager::CurrentTilemap();
    const Int2 neighbour{1, 0};
    Tile& tile = *tilemap.FindTile(neighbour);
    ASSERT_FALSE(tile.IsUnlocked());
    const auto pixel = [&] {
        const Int2 at = world.PixelOf(neighbour);
        // Pixels are stored row by row: in a texture 64 wide, (3, 2) is entry 2 * 64 + 3 = 131.
        // The lambda reads the texture afresh at each call, so it sees a later unlock.
        return world.mapTexture->Pixels()[size_t(at.y * world.mapTexture->Size().x + at.x)];
    };
    EXPECT_EQ(pixel(), Color32(Minimap::kLockedColor));
    const auto padColor = [&] {
        for (const Object* mark : panel.m_smallImgContainer->Children()) {
            // Marks that are already doomed may still be listed among the children and would give
            // an old colour.
            if (mark->Name() == "NotUnlocked" && !mark->IsDoomed())
                return mark->Get<MapIconView>().icon->m_color;
        }
        // Without a pad mark the result is clear, which matches neither white nor green, so a
        // missing mark fails the test.
        return kClear;
    };
    RunFor(0.6);
    ExpectColor(padColor(), kWhite);

    // Cash that arrives while the map is open starts no blink; on the next opening the pad blinks green.
    ApplicationManager::SetCurrency(Currency::Type::Soft, 1'000'000, FeedbackFlags::None);
    RunFor(0.6);
    ExpectColor(padColor(), kWhite);
    Do("back");
    RunFor(0.5);
    Open();
    // Together with the wait inside Open this is 0.6 s after the tap, when the blink is at its
    // green; 0.6 s later it is back at white.
    RunFor(0.1);
    ExpectColor(padColor(), ExtendedColor::LawnGreen);
    RunFor(0.6);
    ExpectColor(padColor(), kWhite);

    Do("back");
    RunFor(0.5);
    // The map has been closed by now, so the pixel must change with the unlock itself and not with
    // the next opening.
    tile.Unlock(true);
    EXPECT_EQ(pixel(), Color32(tile.m_tileColor));
}

TEST_F(Map, AnInteractionThatAsksToBeOnTheMapMarksAnOpenTileThatHasNoStation)
{
    Start("--unlock 0");
    Tile* plain = nullptr;
    for (const auto& [position, planned] : ApplicationManager::Assets().Levels()[0].plan.tiles) {
        // The first check is for a tile with no icon function, the second for a function that
        // yields no icon. Such a tile has no mark of its own that could hide the kiosk's.
        if (!planned.mapIcon || !planned.mapIcon()) {
            plain = GameManager::CurrentTilemap()->FindTile(position);
            break;
        }
    }
    ASSERT_NE(plain, nullptr);
    const auto addKiosk = [&](std::string name, bool shown) {
        Object& stand = plain->GetObject().AddChild(std::move(name));
        // The stand stays inactive to the end, and the tile counts its interaction all the same.
        stand.SetActive(false);
        auto& kiosk = stand.Add<Kiosk>();
        kiosk.sprite = Icons::Get("store");
        kiosk.displayOnMinimap = shown;
    };
    // Marks are recognised by name, since a mark bears the name of the object whose interaction it
    // shows.
    const auto marked = [&](std::string_view name) {
        return std::ranges::any_of(Panel().m_smallImgContainer->Children(),
                                   [&](const Object* mark) { return mark->Name() == name && !mark->IsDoomed(); });
    };

    // Order matters: the hidden kiosk goes on first, so it is the tile's first interaction and
    // keeps the second off the map.
    addKiosk("HiddenKiosk", false);
    addKiosk("Kiosk", true);
    plain->UpdateLinkedInteractions();
    Open();
    // Only the first interaction of a tile counts, and this one keeps off the map.
    EXPECT_FALSE(marked("HiddenKiosk"));
    EXPECT_FALSE(marked("Kiosk"));

    Do("back");
    RunFor(0.5);
    plain->GetObject().FindDescendant("HiddenKiosk")->Destroy();
    // Gives the destroyed stand time to leave the tile before its interactions are gathered again.
    RunFor(0.1);
    plain->UpdateLinkedInteractions();
    Open();
    EXPECT_TRUE(marked("Kiosk"));
}

TEST_F(Map, TheMapButtonShowsItsBadgeWhileTheCashCoversTheCheapestPad)
{
    Start();
    GamePanel& game = *FindInScene<GamePanel>();
    Object& badge = *game.m_mapBtn->m_notificationParent;
    const uint64_t cheapest = Datas().lowestTilePriceAvailable();
    ASSERT_TRUE(Datas().hasAvailablePriceCondition());
    // The badge's own switch is read, so the outcome does not depend on whether its parents are
    // shown.
    EXPECT_FALSE(badge.IsActiveSelf());

    // Cash equal to the price is enough, and one less is not. No time passes between the change
    // and the check, so the badge must follow at once.
    ApplicationManager::SetCurrency(Currency::Type::Soft, cheapest, FeedbackFlags::None);
    EXPECT_TRUE(badge.IsActiveSelf());
    // Loot changes nothing; less cash than the pad hides it again.
    ApplicationManager::SetCurrency(Currency::Type::Wallet, 0, FeedbackFlags::None);
    EXPECT_TRUE(badge.IsActiveSelf());
    // Needs a price above 0, since 0 - 1 would wrap to the largest uint64_t.
    ApplicationManager::SetCurrency(Currency::Type::Soft, cheapest - 1, FeedbackFlags::None);
    EXPECT_FALSE(badge.IsActiveSelf());
}

}  // namespace
}  // namespace Quillo
