/*
 * Checks the card that announces a new tool, a cash win or a collectible, from its texts and icons
 * to the save and the joystick. The first test opens it through the tool callback, the others
 * through the UI manager, and Init then fills the open card. The type of Init's argument chooses
 * the form: ToolType, uint64_t or CollectibleType. Forms are told apart by parallel arrays of
 * titles and icon groups, indexed by UnlockedItemType.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/tiles/tile_callbacks_methods.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::ItemUnlockPopup;
using Scene::MainScene::UI::MainSceneUIManager;
using Type = ItemUnlockPopup::UnlockedItemType;

class ItemUnlockPopupTest : public GameTest {
protected:
    void SetUp() override
    {
        Start(R"(--save {"haveCompleteTutorial":true})");
        ItemUnlockPopup::onItemUnlockPopupClosed.Add(this, [this] { ++m_closed; });
    }

    ItemUnlockPopup& Card() const { return FindInScene<MainSceneUIManager>()->GetPopup<ItemUnlockPopup>(); }
    ItemUnlockPopup& Open()
    {
        ItemUnlockPopup& card = FindInScene<MainSceneUIManager>()->OpenPopup<ItemUnlockPopup>();
        Do("wait 0.1");
        return card;
    }

    /// The index of the one title that shows, and whether its icon group alone shows with it.
    static int ShownForm(const ItemUnlockPopup& card)
    {
        // Stays -1 if no title shows, which matches no form.
        int shown = -1;
        for (size_t index = 0; index < card.m_titleGOArray.size(); ++index) {
            const bool title = card.m_titleGOArray[index]->IsActiveSelf();
            EXPECT_EQ(card.m_iconContainerGOArray[index]->IsActiveSelf(), title) << index;
            if (title) {
                // Fails on a second title: with 0 and 2 both showing, `shown` is already 0 when
                // the loop reaches 2.
                EXPECT_EQ(shown, -1);
                shown = int(index);
            }
        }
        return shown;
    }

    int m_closed = 0;
};

TEST_F(ItemUnlockPopupTest, ANewToolIsRecordedAsTheCardFillsAndOnlyOnce)
{
    // Makes the counts below stand for the crowbar alone.
    Datas().toolsObtained.Clear();
    TileCallbacksMethods::onUnlockTool.Raise(ToolType::Crowbar);
    Do("wait 1");
    ItemUnlockPopup& card = Card();
    ASSERT_TRUE(card.GetObject().IsActive());
    EXPECT_EQ(ShownForm(card), int(Type::TOOL));
    const GameAssets::ToolAsset& crowbar = ApplicationManager::Assets().toolAssetDictionary.At(ToolType::Crowbar);
    EXPECT_EQ(card.m_descriptionText->Text(), crowbar.toolUseDescription);
    EXPECT_EQ(card.m_toolIcon->m_sprite.texture, crowbar.sprite.texture);
    EXPECT_EQ(card.CloseButton()->Text(), "GOT IT!");
    EXPECT_EQ(Datas().toolsObtained.Count(), 1);

    // The opening has already filled the card once, so this second fill with the same tool must
    // not add a duplicate.
    card.Init(ToolType::Crowbar);
    EXPECT_EQ(Datas().toolsObtained.Count(), 1);
    Do("tap RewardCardBtn");
    Do("wait 0.5");
    EXPECT_FALSE(card.GetObject().IsActive());
    EXPECT_EQ(m_closed, 1);
}

TEST_F(ItemUnlockPopupTest, ACashWinShowsItsAmountWithItsSuffix)
{
    struct Case {
        uint64_t amount;
        const char* text;
    };
    // Amounts below a thousand stay whole, 1234 keeps two decimals, and 25.6M carries no trailing
    // zero. Zero still gets its plus sign.
    const Case cases[] = {{0, "+0"}, {950, "+950"}, {1234, "+1.23K"}, {25'600'000, "+25.6M"}};
    ItemUnlockPopup& card = Open();
    for (const auto& [amount, text] : cases) {
        card.Init(amount);
        EXPECT_EQ(card.m_moneyText->Text(), text) << amount;
    }
    EXPECT_EQ(ShownForm(card), int(Type::SOFT));
    EXPECT_EQ(card.Description(), "The beginning of great wealth!");
    EXPECT_EQ(card.CloseButton()->Text(), "CLAIM");
}

TEST_F(ItemUnlockPopupTest, ACollectibleShowsItsEntryAndAMissingEntryABlank)
{
    ItemUnlockPopup& card = Open();
    // A reference to the live dictionary, so the removal below is what the card sees on its next
    // Init.
    auto& entries = ApplicationManager::Assets().collectibleAchievementAssetDictionary;
    card.Init(CollectibleType::MIAMI);
    EXPECT_EQ(ShownForm(card), int(Type::ACHIEVEMENT_COLLECTIBLE));
    EXPECT_EQ(card.Description(), entries.At(CollectibleType::MIAMI).description);
    EXPECT_EQ(card.CloseButton()->Text(), "COLLECT");

    // Without an entry the card stays blank, and a tool is recorded all the same.
    entries.Remove(CollectibleType::MIAMI);
    ApplicationManager::Assets().toolAssetDictionary.Remove(ToolType::Gun);
    // Comes before the Init calls that miss their entries, so that the errors they log count as
    // expected.
    Do("expect-error no entry");
    card.Init(CollectibleType::MIAMI);
    // The card held the Miami description a moment ago, so an empty text shows that the old one
    // was cleared and not just left.
    EXPECT_EQ(card.Description(), "");
    EXPECT_FALSE(card.m_collectibleIcon->m_sprite);
    card.Init(ToolType::Gun);
    EXPECT_EQ(card.Description(), "");
    EXPECT_FALSE(card.m_toolIcon->m_sprite);
    EXPECT_TRUE(Datas().toolsObtained.Contains(ToolType::Gun));
}

TEST_F(ItemUnlockPopupTest, TheCardHoldsTheJoystickWhileItShowsAndGivesItBackAsSoonAsItBeginsToGo)
{
    // Looks the joystick up at each call, so it reads the state of that moment.
    const auto canWalk = [] { return InputControllers::InputManager::ActiveJoystick()->canInput; };
    ItemUnlockPopup& card = Open();
    EXPECT_FALSE(canWalk());
    card.Close(1, false);
    Do("wait 0.1");
    EXPECT_TRUE(canWalk());
    // The card is still active while the joystick already answers, so control returned at the
    // start of the closing and not at its end.
    EXPECT_TRUE(card.GetObject().IsActive());
}

}  // namespace
}  // namespace Quillo
