/*
 * Mirrors the character's inventory as columns of items that are created once, hidden, and
 * afterwards only switched on and off. SetUpCR waits for the level and the character, builds the
 * columns, counts the stock and then starts listening to the inventory. Each change passes through
 * OnCurrencyChanged to Resize, which shows the right number of items and keeps m_stackOrder, the
 * list of currencies on show; OrganizeStacks turns places in that list into positions. Resize
 * looks its column up with At, so it must only be given currencies that have one.
 */
#include "game/world/currency/stack_manager.h"

#include "engine/base/saturate.h"
#include "engine/motion/tweens.h"
#include "game/characters/player/player_character.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/currency/currency_model.h"
#include "game/world/currency/inventory.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

constexpr float kScaleTime = 0.5f;
constexpr float kShowDelay = 0.3f;
constexpr Vec3 kLandingSquash{1.5f, 0.7f, 1.5f};
constexpr float kLandingTime = 0.3f;
/// Middle, right, left.
constexpr std::array kColumnSides{0.0f, 1.0f, -1.0f};

/// Whether the stations of the present world yield it. There is no present world while one is being swapped.
bool IsOfPresentWorld(Currency::Type type)
{
    if (!GameManager::levelLoaded)
        return false;
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    return tilemap && Contains(tilemap->tilemapCurrencies, type);
}

void PlayLanding(Object& item, Vec3 scale)
{
    // The resting scale is passed in because an item caught in the middle of a landing has a
    // different one. Killing that landing first keeps two tweens from pulling at the same scale.
    Tweens::Kill(&item);
    item.SetLocalScale(scale * kLandingSquash);
    Tweens::Scale(&item, scale, kLandingTime).SetEase(Ease::OutBack);
}

}  // namespace

void StackManager::OnCreate()
{
    GameDatas::onStackingVisibilityUpdated.Add(this, &StackManager::OnStackingVisibilityOptionChanged);
    PlayerCharacter::onRide.Add(this, &StackManager::OnPlayerRideVehicle);
}

void StackManager::OnStart()
{
    // Hide and Show scale evenly, so x stands for all three axes.
    m_originalScale = GetTransform().LocalScale().x;
    GameDatas::WhenInitialized({this, [this] { StartRoutine(SetUpCR()); }});
}

Routine StackManager::SetUpCR()
{
    while (!GameManager::levelLoaded || !character || !character->IsInitialized())
        co_await NextFrame();

    // Until this line characterIsPlayer is false and UsesStacking answers for a worker, so the
    // test below has to come after it.
    characterIsPlayer = dynamic_cast<PlayerCharacter*>(character.Get()) != nullptr;
    if (!UsesStacking())
        co_return;

    if (characterIsPlayer)
        GameManager::onWorldChange.Add(this, &StackManager::ResetStacks);
    CreateStacks();
    ResetStacks();
    character->m_characterInventory->onCurrencyChange.Add(this, &StackManager::OnCurrencyChanged);
    OnStackingVisibilityOptionChanged();
}

bool StackManager::UsesStacking() const
{
    const GameConfig::IdleArcade& config = ApplicationManager::Config().idleArcade;
    return characterIsPlayer ? config.useStackingForPlayer : config.useStackingForWorkers;
}

void StackManager::CreateStacks()
{
    for (const auto& [type, asset] : ApplicationManager::Assets().currencyAssetDictionary) {
        if (!asset.stackable || !asset.stackPrefab)
            continue;

        Stack& stack = m_stacks[type];
        stack.holder = GetObject().AddChild(fmt::format("{} stack", NameOf(type)));
        stack.holder->SetEuler({0, character->GetTransform().Euler().y, 0});
        stack.itemScale = asset.stackPrefab.Prototype().GetTransform().LocalScale();
        MeshRef card;  // The items of a column of cards share one.
        for (int index = 0; index < m_maxStackSize; ++index) {
            const auto dress = [&](CurrencyModel& item) {
                item.GetObject().SetActive(false);
                item.GetTransform().SetLocalPosition(kUp * (m_yOffset * float(index)));
                // The sine of the squared index looks random but is the same every time. With
                // m_untidiness at 10, items 0, 1 and 2 turn by 0, 8.4 and -7.6 degrees.
                item.GetTransform().Rotate(kUp * (m_untidiness * std::sin(float(index * index))));
                if (asset.stackPrefabIs2DItem)
                    ShowOnCard(*item.meshRenderer, asset.sprite, card);
            };
            stack.items.emplace_back(asset.stackPrefab.Instantiate(stack.holder, dress).GetObject());
        }
    }
}

void StackManager::ResetStacks()
{
    for (const auto& [type, stack] : m_stacks)
        PrepareStack(type);
    OrganizeStacks();
}

void StackManager::PrepareStack(Currency::Type type)
{
    // A currency of another world is counted as 0, which hides its column and frees its place,
    // though the inventory still holds it.
    Resize(type, IsOfPresentWorld(type) ? character->m_characterInventory->GetCurrency(type) : 0);
}

void StackManager::OnCurrencyChanged(Currency::Type type, uint64_t newValue)
{
    const Stack* stack = m_stacks.Find(type);
    if (!stack || !IsOfPresentWorld(type))
        return;

    const int sizeBefore = stack->size;
    Resize(type, newValue);
    // Only items that have just appeared land. When the column shrinks, or is already full, the
    // loop does not run.
    for (int index = sizeBefore; index < stack->size; ++index)
        PlayLanding(*stack->items[index], stack->itemScale);
    if (sizeBefore == 0 || stack->size == 0)
        OrganizeStacks();
}

void StackManager::Resize(Currency::Type type, uint64_t amount)
{
    // A currency already in the order keeps its place. One that ran out and comes back goes to the
    // end.
    if (amount == 0)
        RemoveFirst(m_stackOrder, type);
    else if (!Contains(m_stackOrder, type))
        m_stackOrder.push_back(type);

    Stack& stack = m_stacks.At(type);
    // The smaller value is taken in 64 bits, before the cast, so a huge amount cannot overflow the
    // int.
    const int size = int(std::min<uint64_t>(amount, stack.items.size()));
    // Touches only the items between the old and the new size: going from 5 to 8 switches on items
    // 5, 6 and 7, and going back switches off the same three.
    for (int index = std::min(size, stack.size); index < std::max(size, stack.size); ++index)
        stack.items[index]->SetActive(index < size);
    stack.size = size;
}

void StackManager::OrganizeStacks()
{
    for (size_t place = 0; place < m_stackOrder.size(); ++place) {
        // Place 4 is in row 1 on the right, which at an offset of 0.3 puts it at (0.3, 0, -0.3).
        const size_t row = place / kColumnSides.size();
        const float side = kColumnSides[place % kColumnSides.size()];
        m_stacks.At(m_stackOrder[place]).holder->SetLocalPosition(Vec3(side, 0, -float(row)) * m_xOffset);
    }
}

void StackManager::OnStackingVisibilityOptionChanged()
{
    // Workers ignore the option. The test also makes events that arrive before the set-up do
    // nothing, and it is what allows the static_cast below, since SetUpCR sets characterIsPlayer
    // by a dynamic_cast.
    if (!characterIsPlayer || !UsesStacking())
        return;

    const auto& player = static_cast<const PlayerCharacter&>(*character);
    const Vehicle* ridden = player.IsRiding() ? player.GetVehicle() : nullptr;
    const bool isVisible = ApplicationManager::Datas().isStackingVisible() && (!ridden || ridden->allowStacking);
    for (const auto& [type, stack] : m_stacks)
        stack.holder->SetActive(isVisible);
}

FollowingUtility StackManager::GetFollowingUtility(Currency::Type currency) const
{
    if (!UsesStacking() && character)
        return character->GetTransform();
    // A currency that has no column leaves and lands at this object itself.
    const Stack* stack = m_stacks.Find(currency);
    return stack ? *stack->holder : GetTransform();
}

void StackManager::Hide()
{
    // Also cancels a Show that is still waiting out its delay and would otherwise grow the stacks
    // back.
    Tweens::Kill(&GetTransform());
    Tweens::Scale(&GetTransform(), 0.0f, kScaleTime);
}

void StackManager::Show()
{
    Tweens::Kill(&GetTransform());
    Tweens::Scale(&GetTransform(), m_originalScale, kScaleTime).SetDelay(kShowDelay);
}

}  // namespace Quillo
