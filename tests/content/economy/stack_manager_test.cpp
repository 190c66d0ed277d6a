/*
 * Tests the stack of loot on the player's back against the amounts of currency held. The fixture
 * gives four kinds of loot a stackable prefab, names them on the present tilemap and hangs a
 * StackManager under the player. The tests change an amount or the world and read the columns
 * straight from the scene, with no frame in between, so the stack has to follow such a change at
 * once.
 */
#include "content/kit/model.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/world/currency/currency_model.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/tiles/tilemap.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Type = Currency::Type;
// Four kinds, because a row holds three columns and the fourth has to begin the second row.
constexpr std::array kLoot{Type::Wallet, Type::Tire, Type::Phone, Type::Laptop};

/// A stack on the player's back for four kinds of loot of this world.
class Stacks : public GameTest {
protected:
    void SetUp() override
    {
        Start();
        // Static, so the mesh is built once and shared by the set-ups that follow.
        static const MeshRef item = [] {
            Content::Model model;
            model.Box({0.3f, 0.1f, 0.2f}, kWhite);
            return MakeMesh(model.Build());
        }();
        for (const Type type : kLoot) {
            GameAssets::CurrencyAsset& asset = ApplicationManager::Assets().currencyAssetDictionary.At(type);
            asset.stackable = true;
            asset.stackPrefab = Template<CurrencyModel>("Item", [](Object& root) {
                auto& renderer = root.Add<MeshRenderer>();
                renderer.m_mesh = item;
                root.Add<CurrencyModel>().meshRenderer = renderer;
            });
        }
        GameManager::CurrentTilemap()->tilemapCurrencies.assign(kLoot.begin(), kLoot.end());

        // The stack comes last, when the assets and the tilemap already name its loot, and gets
        // two frames to set itself up.
        PlayerCharacter& player = *GameManager::Player();
        m_stack = player.GetObject().AddChild("Test stack").Add<StackManager>();
        m_stack->character = player;
        Frames(2);
    }

    static void Hold(Type type, uint64_t amount) { ApplicationManager::SetCurrency(type, amount, FeedbackFlags::None); }

    Object& HolderOf(Type type) const
    {
        return *m_stack->GetObject().FindDescendant(fmt::format("{} stack", NameOf(type)));
    }

    // Counts the pieces that are switched on, since a hidden piece can still be a child of its
    // column.
    int Shown(Type type) const
    {
        const auto& items = HolderOf(type).Children();
        return int(std::count_if(items.begin(), items.end(), [](const auto& item) { return item->IsActiveSelf(); }));
    }

    float Side(Type type) const { return HolderOf(type).LocalPosition().x; }
    // Rows run towards negative z at the same spacing as the columns: a z of minus one m_xOffset
    // is row 1.
    float Row(Type type) const { return -HolderOf(type).LocalPosition().z / m_stack->m_xOffset; }

    Handle<StackManager> m_stack;
};

TEST_F(Stacks, AColumnShowsUpToTwentyOfWhatIsHeld)
{
    // UINT64_MAX shows that the cap comes before a narrowing to int, which would turn it into -1.
    for (const auto& [held, shown] :
         std::initializer_list<std::pair<uint64_t, int>>{{35, 20}, {25, 20}, {12, 12}, {0, 0}, {UINT64_MAX, 20}}) {
        Hold(Type::Wallet, held);
        EXPECT_EQ(Shown(Type::Wallet), shown) << held;
    }
    EXPECT_EQ(HolderOf(Type::Wallet).Children().size(), 20u);
}

TEST_F(Stacks, ColumnsStandInRowsOfThreeInTheOrderTheyCame)
{
    for (const Type type : kLoot)
        Hold(type, 3);
    const float x = m_stack->m_xOffset;
    EXPECT_EQ(Side(Type::Wallet), 0);
    EXPECT_EQ(Side(Type::Tire), x);
    EXPECT_EQ(Side(Type::Phone), -x);
    EXPECT_EQ(Side(Type::Laptop), 0);
    EXPECT_EQ(Row(Type::Laptop), 1);

    // Without the tire, the phone moves up to second place and the laptop to third. The tire then
    // comes back as the newest, in fourth place.
    Hold(Type::Tire, 0);
    EXPECT_EQ(Side(Type::Phone), x);
    EXPECT_EQ(Side(Type::Laptop), -x);
    EXPECT_EQ(Row(Type::Laptop), 0);

    Hold(Type::Tire, 1);
    EXPECT_EQ(Side(Type::Tire), 0);
    EXPECT_EQ(Row(Type::Tire), 1);
}

TEST_F(Stacks, OnlyTheLootOfThePresentWorldIsShown)
{
    Hold(Type::Wallet, 5);
    Hold(Type::Tire, 5);
    GameManager::CurrentTilemap()->tilemapCurrencies = {Type::Tire};
    GameManager::onWorldChange.Raise();
    EXPECT_EQ(Shown(Type::Wallet), 0);
    EXPECT_EQ(Shown(Type::Tire), 5);
    EXPECT_EQ(Side(Type::Tire), 0);

    Hold(Type::Wallet, 8);
    EXPECT_EQ(Shown(Type::Wallet), 0);
}

TEST_F(Stacks, FlightsLandAtTheFootOfTheirColumn)
{
    EXPECT_EQ(m_stack->GetFollowingUtility(Type::Wallet).GetPosition(), HolderOf(Type::Wallet).Position());
    // Soft has no column here, so its flights go to the stack itself.
    EXPECT_EQ(m_stack->GetFollowingUtility(Type::Soft).GetPosition(), m_stack->GetTransform().Position());
}

}  // namespace
}  // namespace Quillo
