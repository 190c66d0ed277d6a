/*
 * Opens the store page for skins the way a store point does and checks previewing, buying,
 * equipping and leaving. Open() raises the interaction event with the table of one content type,
 * Select() taps an item's button, and the look is then read from the player's own skin or vehicle.
 * A selection is a preview: it changes what the player wears but not what is saved as equipped, so
 * leaving has to put the equipped look back. The save starts with 1000 in cash, against which
 * purchases are checked.
 */
#include "engine/scene/object.h"
#include "game/activities/interactions/collection_interact_behaviour.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick.h"
#include "game/characters/player/player_afk.h"
#include "game/characters/player/player_character.h"
#include "game/characters/skins/character_skin.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/app/game_manager.h"
#include "game/ui/main_scene/collection/collection_panel.h"
#include "game/ui/main_scene/collection/skin_btn.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::CollectionPanel;
using Scene::MainScene::UI::MainSceneUIManager;
using enum UnlockableContentType;

constexpr int kBurglar = 1;    ///< A skin for 250.
constexpr int kBaller = 3;     ///< A skin for 600.
constexpr int kEnforcer = 14;  ///< A skin for three videos.

class CollectionPanelTest : public GameTest {
protected:
    void SetUp() override { Start(R"(--unlock 0 --save {"currencyDictionary":{"keys":[0],"values":[1000]}})"); }

    /// As a store point does, with a copy of the whole table of that type; and waits for the page.
    void Open(UnlockableContentType type)
    {
        const UnlockableContentInfo& table = ApplicationManager::Assets().unlockableContentInfoArray[int(type)];
        CollectionInteractEvent::onCollectionInteract.Raise({table});
        Do("wait 1");
    }

    static CollectionPanel& Panel() { return FindInScene<MainSceneUIManager>()->GetPanel<CollectionPanel>(); }
    static PlayerCharacter& Player() { return *GameManager::Player(); }
    // Returns the game data's own item by reference. Tests rely on its address, so it must not be
    // copied.
    static const UnlockableContent& Item(UnlockableContentType type, int index)
    {
        return Datas().GetUnlockableContent(type, index);
    }
    static std::string Worn(UnlockableContentType type)
    {
        // The name of the object in the scene, which shows the look the player has now and not the
        // one that is saved.
        return type == VEHICLE_SKIN ? Player().GetVehicle()->GetObject().Name()
                                    : Player().characterSkin->GetObject().Name();
    }
    /// Taps the button of that item on the page shown.
    void Select(UnlockableContentType type, int index)
    {
        for (const Handle<SkinBtn>& button : Panel().SkinButtons()) {
            // Compared by address: a button points at the item in the game data, although the
            // event carried a copy of the table. The search covers the buttons of the page shown,
            // so an item on another page fails the test.
            if (button->Content() == &Item(type, index))
                return (void)Do(fmt::format("tap {}", button->GetObject().Name()));
        }
        FAIL() << "no button for item " << index;
    }
    static bool Shows(const Handle<UI::PushButton>& button) { return button->GetObject().IsActive(); }
    static bool Shows(const Handle<Object>& object) { return object->IsActive(); }
};

TEST_F(CollectionPanelTest, BothWaysOutPutTheEquippedLookBackAndEndThePreview)
{
    struct Case {
        UnlockableContentType type;
        int previewed;
        float yaw;
        std::string_view leave;
    };
    // Each type of item is left in both ways, by the back key and by the close button, since
    // either could miss a step of the clean-up.
    for (const Case& store :
         {Case{VEHICLE_SKIN, 6, 230, "back"}, Case{VEHICLE_SKIN, 6, 230, "tap CollectionCloseBtn"},
          Case{CHARACTER_SKIN, kBurglar, 180, "back"}, Case{CHARACTER_SKIN, kBurglar, 180, "tap CollectionCloseBtn"}}) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(store.type), store.leave));
        const std::string equipped = Worn(store.type);
        Open(store.type);
        // Riding is forced for vehicles alone, because a vehicle can be previewed only with the
        // player on it.
        EXPECT_EQ(Player().inShopPreview, store.type == VEHICLE_SKIN);
        EXPECT_EQ(Player().IsForceRiding, store.type == VEHICLE_SKIN);
        // The dot product of two unit directions is 1 when they agree, which avoids comparing
        // angles that wrap round at 360. A tolerance of 0.001 allows about 2.6 degrees.
        EXPECT_NEAR(glm::dot(Player().GetTransform().Forward(), FromEuler({0, store.yaw, 0}) * kForward), 1, 1e-3);
        if (store.type == VEHICLE_SKIN)
            EXPECT_TRUE(Player().IsRiding());

        Select(store.type, store.previewed);
        // The preview must really have changed the look, or finding the equipped one after leaving
        // would prove nothing.
        EXPECT_EQ(Worn(store.type), Item(store.type, store.previewed).contentToLoad.Name());
        Do(store.leave);
        Do("wait 1");
        EXPECT_EQ(Worn(store.type), equipped);
        EXPECT_FALSE(Player().inShopPreview);
        EXPECT_FALSE(Player().IsForceRiding);
        EXPECT_FALSE(Panel().GetObject().IsActive());
        // The page's buttons are gone after closing, so the next visit starts from an empty list.
        EXPECT_EQ(Panel().SkinButtons().size(), 0u);
    }
}

TEST_F(CollectionPanelTest, TheSelectedItemTappedAgainPutsTheEquippedOneBackAndEmptiesTheBottom)
{
    const std::string equipped = Worn(CHARACTER_SKIN);
    Open(CHARACTER_SKIN);
    Select(CHARACTER_SKIN, kBurglar);
    EXPECT_TRUE(Shows(Panel().m_buyBtn));
    // The second tap on the same item takes the selection back.
    Select(CHARACTER_SKIN, kBurglar);
    EXPECT_EQ(Worn(CHARACTER_SKIN), equipped);
    EXPECT_EQ(Panel().PreviewButton(), nullptr);
    // With no button selected, the preview content falls back to the equipped item and is not
    // null.
    EXPECT_EQ(Panel().PreviewContent(), &Datas().GetCurrentUnlockableContent(CHARACTER_SKIN));
    // Objects and buttons are brought to one handle type, so a single loop can check the whole
    // bottom row.
    for (const Handle<Object>& control :
         {Handle<Object>(Panel().m_buyBtn->GetObject()), Handle<Object>(Panel().m_equipBtn->GetObject()),
          Panel().m_equippedGO, Handle<Object>(Panel().m_freeRVBtn->GetObject()), Panel().m_missionDetailContainer})
        EXPECT_FALSE(Shows(control)) << control->Name();
}

TEST_F(CollectionPanelTest, AFreeItemSaysSoAndAnItemOwnedMeanwhileIsNotPaidFor)
{
    // Changed before Open(), which passes on a copy of the table as it is at that moment.
    ApplicationManager::Assets().unlockableContentInfoArray[0].unlockableContentArray[kBurglar].price = 0;
    Open(CHARACTER_SKIN);
    Select(CHARACTER_SKIN, kBurglar);
    EXPECT_EQ(Panel().m_buyBtn->Text(), "FREE");

    Select(CHARACTER_SKIN, kBaller);
    EXPECT_EQ(Panel().m_buyBtn->Text(), "600");
    // The item becomes owned by another way while its price is still on the button. A press must
    // then charge nothing; paying the 600 would leave 400.
    Datas().UnlockContent(Item(CHARACTER_SKIN, kBaller));
    Panel().OnClickBuyBtn();
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 1000u);
}

TEST_F(CollectionPanelTest, WhileAPageFillsTheOldPagesControlsDoNothing)
{
    Open(CHARACTER_SKIN);
    Select(CHARACTER_SKIN, kBurglar);
    Panel().OnClickRightArrow();
    // The page takes time to fill. Both asserts hold the test to that moment: the new page is
    // unfinished and the old page's buy button can still be seen.
    ASSERT_TRUE(Panel().IsBuildingPage());
    ASSERT_TRUE(Shows(Panel().m_buyBtn));
    // The handlers are called directly, as a press on the old controls would do. Buying the item
    // selected before would leave 750 and unlock it.
    Panel().OnClickBuyBtn();
    Panel().OnClickEquip();
    Panel().OnClickFreeRVBtn();
    Do("wait 1");
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 1000u);
    EXPECT_FALSE(Datas().IsContentUnlocked(Item(CHARACTER_SKIN, kBurglar)));
    EXPECT_EQ(Datas().GetCurrentUnlockableContentID(CHARACTER_SKIN), 0);
    // No video was started either, so the third handler did nothing as well.
    EXPECT_EQ(Do("events")["videos"], Drive::Json::array());
}

TEST_F(CollectionPanelTest, TimeInTheStoreIsNoIdlingAndAVideoCountsOneViewWithTheJoystickStillHeld)
{
    Open(CHARACTER_SKIN);
    // Time spent choosing is not idling.
    RunFor(ApplicationManager::Config().game.timeBeforeAfkInSeconds + 1);
    EXPECT_FALSE(Player().m_characterAFK->IsAFK());
    Select(CHARACTER_SKIN, kEnforcer);
    EXPECT_EQ(Panel().m_freeRVBtn->Text(), "FREE 0/3");
    Do("tap FreeRVBtn");
    Do("wait 4");
    // One finished video counts as one view of the three needed, so the item is not unlocked yet.
    EXPECT_EQ(Panel().m_freeRVBtn->Text(), "FREE 1/3");
    // The video's end must not give the joystick back while the store is open; that is left to
    // closing the store, checked below.
    EXPECT_FALSE(InputControllers::InputManager::ActiveJoystick()->canInput);
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(InputControllers::InputManager::ActiveJoystick()->canInput);
}

}  // namespace
}  // namespace Quillo
