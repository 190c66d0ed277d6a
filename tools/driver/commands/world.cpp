/*
 * Answers `world` with one JSON snapshot: the places of the level, the player, the open tiles, the
 * objective and the tutorial's chapter. Each PlaceKind constant ties a component type to the name
 * of a kind and, for nearly all, to a Describe function that tells its particulars; World takes
 * the places from Places::All and adds the rest itself. The functions here only read the game and
 * keep nothing between calls, so an answer holds for the moment of asking.
 */
#include "driver/core/driver.h"
#include "driver/core/places.h"
#include "game/activities/fights/boss/beat_boss_step.h"
#include "game/activities/fights/boss/boss_fight_manager.h"
#include "game/activities/interactions/buy_all_interact_behaviour.h"
#include "game/activities/interactions/city_boss_interact_behavior.h"
#include "game/activities/interactions/collect_all_interact_behaviour.h"
#include "game/activities/interactions/collectible_interact_behavior.h"
#include "game/activities/interactions/collection_interact_behaviour.h"
#include "game/activities/interactions/roll_me_interaction.h"
#include "game/activities/interactions/world_interact_behaviour.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/activities/offers/ad_event.h"
#include "game/activities/offers/world_ad_behaviour.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_manager.h"
#include "game/activities/quests/quest_props.h"
#include "game/activities/tutorial/tutorial_manager.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/cops/cop_character.h"
#include "game/characters/cops/cop_tree.h"
#include "game/characters/fighters/killable_character_health.h"
#include "game/characters/guards/guard_character.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_quest.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/props/crushable_character.h"
#include "game/characters/worker/worker_character.h"
#include "game/core/app/game_manager.h"
#include "game/ui/arrows/indicator_arrow_3d.h"
#include "game/world/currency/inventory.h"
#include "game/world/pickups/collectible.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo::Drive {
namespace {

Json DescribePad(CurrencyTileUnlocker& pad)
{
    // The enum's value is the index, so the names must stand in the order of the enum and change
    // along with it. The same holds for the other tables of names below.
    constexpr const char* kTypes[] = {"Pay", "Goal", "ComingSoon"};
    return {{"type", At(kTypes, int(pad.GetCurrencyUnlockerType()))}, {"amount", pad.CurrentAmount()}};
}

Json DescribeStation(TaskBehaviour& station)
{
    constexpr const char* kStates[] = {"Ready", "Doing", "Done"};
    // The place to stand is the target of the AI, which is dereferenced without a test: a station
    // must have one.
    return {{"currency", std::string(NameOf(station.currencyTypeRewarded))},
            {"state", At(kStates, int(station.TaskStatus()))},
            {"robbery", station.GetObject().Name()},
            {"forWorkers", station.taskOnlyForAI},
            {"stand", Places::Whereabouts(*station.aiTransformTarget())["position"]}};
}

Json DescribeTrader(TradeBehaviour& trader)
{
    // Starts as an array, since a trader without trades would otherwise answer null instead of an
    // empty list.
    Json buys = Json::array();
    for (const Trade& trade : trader.m_tradeList)
        buys.push_back(NameOf(trade.baseCurrencyType));
    return {{"trading", trader.TradeStatus() == TradeBehaviour::TradeState::Trading}, {"buys", buys}};
}

Json DescribeWarehouse(WarehouseBehaviour& warehouse)
{
    Json stock = Json::object();
    // Goes by what the warehouse accepts, not by what it holds, so a currency out of stock is
    // listed too.
    for (const Currency::Type currency : warehouse.acceptedCurrencies)
        stock[std::string(NameOf(currency))] = warehouse.inventory().GetCurrency(currency);
    return {{"stock", stock}, {"workers", warehouse.currentWorkerAmount()}};
}

/// A street offer, with the cash that it offers once it is set up.
Json DescribeOffer(AWorldAdBehaviour& offer)
{
    // There is no event until the offer is set up, and the amount is then 0.
    const IAdEvent* event = offer.AdEvent().get();
    return {{"amount", event ? event->GetAdCurrencyValue().amount : 0}};
}

/// The prize wheel, with the prize of its last spin.
Json DescribeWheel(RollMeInteractBehaviour& wheel) { return {{"prize", wheel.RewardValue()}}; }

Json DescribeWorker(WorkerCharacter& worker)
{
    return {{"currency", NameOf(worker.workerCurrency())}, {"level", worker.level}};
}

/// The state of his tree, by the names of the guard's states, which extend the cop's.
Json DescribeLaw(CopCharacter& cop)
{
    constexpr const char* kStates[] = {"None",          "Patrolling", "Chasing", "LookingToPatrol",
                                       "CatchedTarget", "GoingBack"};
    const BehaviorTree::Tree* tree = cop.m_behaviorTree;
    // Stays null for a cop without a linked tile; otherwise it becomes the pair [x, y] of that
    // tile.
    Json home;
    if (cop.linkedTile)
        home = {cop.linkedTile->position.x, cop.linkedTile->position.y};
    // The cast tells a guard from a plain cop. Without a tree the state falls back to index 0,
    // which reads "None".
    return {{"guard", dynamic_cast<const GuardCharacter*>(&cop) != nullptr},
            {"home", home},
            {"state", At(kStates, tree ? tree->GetState() : 0)},
            {"holding", cop.catchingTarget() != nullptr},
            {"yaw", cop.GetTransform().Euler().y}};
}

// No code here refers to these constants again: constructing them, before `main` gets to run a
// command, is what introduces each kind. A new kind needs such a constant and, if it has something
// of its own to tell, a function that returns a JSON object.
const PlaceKind<CurrencyTileUnlocker> kPads("pad", DescribePad);
const PlaceKind<TaskBehaviour> kStations("station", DescribeStation);
const PlaceKind<Collectible> kPickups("pickup");
const PlaceKind<AWorldAdBehaviour> kOffers("offer", DescribeOffer);
const PlaceKind<RollMeInteractBehaviour> kWheels("wheel", DescribeWheel);
const PlaceKind<TradeBehaviour> kTraders("trader", DescribeTrader);
const PlaceKind<WarehouseBehaviour> kWarehouses("warehouse", DescribeWarehouse);
const PlaceKind<WorkerCharacter> kWorkers("worker", DescribeWorker);
const PlaceKind<CopCharacter> kCops("cop", DescribeLaw);

// Tells the life points as they stand and the death flag as a field of its own, so a reader need
// not infer one from the other.
Json DescribeStreetPerson(KillableCharacterHealth& person)
{
    return {{"health", NameOf(person.healthType)}, {"life", person.currentLifePoints}, {"dead", person.isDead}};
}

const PlaceKind<KillableCharacterHealth> kStreetPeople("fighter", DescribeStreetPerson);

Json DescribeBystander(CrushableCharacter& bystander) { return {{"crushed", bystander.hasBeenCrushed}}; }

const PlaceKind<CrushableCharacter> kBystanders("bystander", DescribeBystander);

/// Where the player stands to be offered what a point offers.
Json ZoneOf(const Handle<PlayerTrigger>& zone)
{
    // A point without a trigger answers null, so the key is present in either case and a reader
    // has to test its value.
    return zone ? Places::Whereabouts(zone->GetTransform())["position"] : Json();
}

Json DescribeBoss(CityBossInteractBehavior& boss)
{
    // These three keys are there for every boss. The ones about the fight are added below only if
    // the boss has a fight manager, so a missing "fighting" is not the same as false.
    Json place{
        {"world", boss.WorldIndex()}, {"city", boss.CityIndex()}, {"challenge", ZoneOf(boss.m_interactPlayerTrigger)}};
    if (const BossFightManager* fight = boss.m_bossFightManager.Get()) {
        place["fighting"] = fight->FightHasStarted();
        place["over"] = fight->FightIsOver();
        const BossFightStep* step = fight->CurrentStep();
        // Empty between steps or before the first, whenever the fight has no current step.
        place["step"] = step ? step->GetObject().Name() : "";
        // Looks through all the steps, not just the current one, so the place of the duel and its
        // hits are told even while another step runs. With several such steps the last one wins,
        // as each overwrites the same two keys.
        for (const Handle<BossFightStep>& each : fight->m_fightSteps) {
            if (const auto* duel = dynamic_cast<const BeatBossStep*>(each.Get())) {
                place["duel"] = Places::Whereabouts(duel->GetTransform())["position"];
                place["hits"] = duel->Hits();
            }
        }
    }
    return place;
}

Json DescribeHelicopter(WorldInteractBehaviour& helicopter)
{
    return {{"target", helicopter.m_targetWorldIndex}, {"boarding", ZoneOf(helicopter.m_interactPlayerTrigger)}};
}

Json DescribeHiddenCollectible(CollectibleInteractBehavior& point)
{
    // The collection and the index together tell which collectible this is; "shown" is its present
    // state.
    return {{"collection", NameOf(point.m_collectible.collectibleType)},
            {"index", point.m_collectible.index},
            {"shown", point.IsShown()}};
}

Json DescribeStore(CollectionInteractBehaviour& store) { return {{"zone", ZoneOf(store.m_interactPlayerTrigger)}}; }

Json DescribeBench(ToolUpgradeBehaviour& bench)
{
    // An array from the start, so a bench without tools answers an empty list and not null.
    Json tools = Json::array();
    for (const ToolType tool : bench.m_toolList)
        tools.push_back(NameOf(tool));
    return {{"tools", tools}};
}

/// A buyer or a collector, with where the player stands to deal.
template <class Dealer>
Json DescribeDealer(Dealer& dealer)
{
    // Works for any type with an m_interactPlayerTrigger. The two kinds of dealer below use it
    // without needing a common base class.
    return {{"zone", ZoneOf(dealer.m_interactPlayerTrigger)}};
}

const PlaceKind<ToolUpgradeBehaviour> kBenches("bench", DescribeBench);
const PlaceKind<BuyAllInteractBehaviour> kBuyers("buyer", DescribeDealer<BuyAllInteractBehaviour>);
const PlaceKind<CollectAllInteractBehaviour> kCollectors("collector", DescribeDealer<CollectAllInteractBehaviour>);
const PlaceKind<CityBossInteractBehavior> kBosses("boss", DescribeBoss);
const PlaceKind<WorldInteractBehaviour> kHelicopters("helicopter", DescribeHelicopter);
const PlaceKind<CollectibleInteractBehavior> kHiddenCollectibles("collectible", DescribeHiddenCollectible);
const PlaceKind<CollectionInteractBehaviour> kStores("store", DescribeStore);

Json DescribeQuestGiver(QuestInteractBehavior& giver)
{
    constexpr const char* kStates[] = {"Ready", "Running", "NoMore"};
    const QuestManager* manager = QuestManager::Instance().Get();
    const QuestStep* step = QuestManager::CurrentStep();
    // The giver's own facts, told whether or not his quest is the one under way.
    Json place{{"giver", giver.giverIndex},
               {"quest", giver.questIndex()},
               {"cooldown", giver.isInCooldown()},
               {"zone", ZoneOf(giver.m_interactPlayerTrigger)}};
    // The manager tracks one current quest, so its state and step are told only for the giver it
    // belongs to. The other givers lack these four keys, rather than repeating the progress of a
    // quest that is not theirs.
    if (manager && manager->activeQuestGiver() == &giver) {
        place["state"] = At(kStates, int(manager->currentQuestState()));
        const PlayerQuest* quests = QuestManager::Quests();
        // The stored index is lowered by one: 3 answers 2, and 1 answers 0. Without a step or the
        // player's quests the answer is -1.
        place["step"] = step && quests ? quests->currentQuestStepIndex() - 1 : -1;
        // The bare number of the enum, not a name, with -1 for no step. A change to the order of
        // that enum changes what scripts read here.
        place["stepKind"] = step ? int(step->m_stepType) : -1;
        place["timer"] = step ? step->m_currentTimerValue : 0;
    }
    return place;
}

Json DescribeQuestPickup(OBJToGather& pickup) { return {{"collected", pickup.hasBeenCollected()}}; }

Json DescribeWreck(DestroyableCarHealth& car)
{
    // Hits and life are separate counts of the car, and neither is worked out from the other here.
    return {{"hits", car.takenHits()}, {"destroyed", car.hasBeenDestroyed()}, {"life", car.currentLifePoints}};
}

Json DescribeMeeting(GoToQuestZone& meeting) { return {{"visited", meeting.hasPlayerEntered()}}; }

Json DescribeBreakIn(StealableVehicle& vehicle)
{
    // Progress and outcome are read separately, so a script can wait on "stolen" without knowing
    // what progress counts as finished.
    return {{"progress", vehicle.currentStealProgress()}, {"stolen", vehicle.hasBeenStealed()}};
}

Json DescribeArrow(IndicatorArrow3D& arrow) { return {{"markerOnly", arrow.showOnlyOnTarget}}; }

const PlaceKind<QuestInteractBehavior> kQuestGivers("giver", DescribeQuestGiver);
const PlaceKind<OBJToGather> kQuestPickups("questPickup", DescribeQuestPickup);
const PlaceKind<DestroyableCarHealth> kWrecks("wreck", DescribeWreck);
const PlaceKind<GoToQuestZone> kMeetings("meeting", DescribeMeeting);
const PlaceKind<StealableVehicle> kBreakIns("breakIn", DescribeBreakIn);
const PlaceKind<IndicatorArrow3D> kArrows("arrow", DescribeArrow);

Json OpenTiles(const Tilemap& tilemap)
{
    // Gives a list of pairs such as [[0, 0], [1, 0]], in the order in which the tilemap holds its
    // tiles. Tiles that have not appeared are left out, so their absence is the only sign that
    // they are closed.
    Json open = Json::array();
    for (const auto& [position, tile] : tilemap.tiles) {
        if (tile->Appeared())
            open.push_back({position.x, position.y});
    }
    return open;
}

/// What the objective's card and arrow tell: the goal and where it is.
Json ObjectiveShown()
{
    const ObjectiveManager* manager = FindInScene<ObjectiveManager>();
    const ObjectiveInfo* objective = manager ? manager->ActiveObjective() : nullptr;
    // An empty return is a JSON null, by which World knows to leave the key out. Past this test
    // the manager exists too, since the objective came from it.
    if (!objective)
        return {};
    Json shown{{"type", NameOf(objective->objectiveType)},
               {"tile", {objective->tilePosition.x, objective->tilePosition.y}},
               {"reached", manager->IsObjectiveValid()}};
    using Type = ObjectiveInfo::Type;
    // The objective has separate fields for each type, and only those that belong to the present
    // type are told. "currency" and "amount" are thus filled from different fields, and a reader
    // needs "type" to know what they mean.
    switch (objective->objectiveType) {
    case Type::CollectCurrency:
        shown["currency"] = NameOf(objective->currencyTypeToCollect);
        shown["amount"] = objective->currencyAmountToCollect;
        break;
    case Type::CollectWarehouse:
        shown["currency"] = NameOf(objective->warehouseCurrencyTypeToCollect);
        shown["amount"] = objective->warehouseCurrencyAmountToCollect;
        break;
    case Type::UpgradeTrade: shown["currency"] = NameOf(objective->tradeTypeToUpgrade); break;
    case Type::UpgradeWarehouse: shown["currency"] = NameOf(objective->warehouseCurrencyTypeToUpgrade); break;
    case Type::UpgradeTool: shown["tool"] = NameOf(objective->toolTypeToUpgrade); break;
    case Type::Interact: shown["bike"] = objective->isBike; break;
    case Type::HitPeople:
        shown["people"] = NameOf(objective->peopleType);
        shown["amount"] = objective->peopleAmountToHit;
        break;
    // The number told as the city is the objective's gang index.
    case Type::ClaimCity: shown["city"] = objective->gangIndex; break;
    // Other types have no more to tell than their type, tile and whether they are reached.
    default: break;
    }
    return shown;
}

/// The tutorial's chapter, as its guide and arrow tell it.
Json ChapterShown()
{
    const TutorialManager* manager = FindInScene<TutorialManager>();
    const TutorialChapter* chapter = manager ? manager->CurrentChapter() : nullptr;
    // Null when there is no manager or no current chapter, with the same effect in World as for
    // the objective.
    if (!chapter)
        return {};
    return {{"type", NameOf(chapter->type)},
            {"tile", {chapter->tileCoords.x, chapter->tileCoords.y}},
            {"tool", NameOf(chapter->toolTypeToUnlock)}};
}

Json World(Driver& driver, Arguments&)
{
    driver.GetPhone().Host();
    Json answer{{"places", Places::All()}};
    if (const PlayerCharacter* player = GameManager::Player()) {
        // Has to come before the other player keys: it assigns the whole object, and would wipe
        // out whatever had been put there earlier.
        answer["player"] = Places::Whereabouts(player->GetTransform());
        answer["player"]["riding"] = player->IsRiding();
        answer["player"]["caught"] = player->CopCatchingCharacter() != nullptr;
        // A count kept by the class and not by this player, so it stands beside "player" in the
        // answer and not within it.
        answer["copsChasing"] = int(PlayerCharacter::copsChasingCount);
        answer["player"]["fighting"] = player->IsFighting;
        // Life and death are left out if the player's object has no such component.
        if (const PlayerHealth* health = player->GetObject().Find<PlayerHealth>()) {
            answer["player"]["life"] = health->currentLifePoints;
            answer["player"]["dead"] = health->isDead;
        }
    }
    // The level's index and its open tiles come together, or not at all while there is no current
    // tilemap.
    if (const Tilemap* tilemap = GameManager::CurrentTilemap()) {
        answer["index"] = GameManager::Instance()->CurrentLevelIndex();
        answer["tiles"] = OpenTiles(*tilemap);
    }
    // A null is not passed on: the key is missing when no objective is active, so a script tests
    // for its presence.
    if (Json objective = ObjectiveShown(); !objective.is_null())
        answer["objective"] = std::move(objective);
    if (Json chapter = ChapterShown(); !chapter.is_null())
        answer["chapter"] = std::move(chapter);
    return answer;
}

const Command kWorld("world", World);

}  // namespace
}  // namespace Quillo::Drive
