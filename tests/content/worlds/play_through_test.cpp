/*
 * Checks the worlds' content in two ways: by a model that plays through the map data, and by tests
 * on the running game with a whole world open. Playthrough opens tiles, claims cities and advances
 * the guides until a pass changes nothing, and the PlayThrough test then reports the tile or step
 * that got stuck. OpenWorld starts the game once per world and test and holds the spawned
 * stations, traders, benches, quests, clips and effects against the map and the assets. The last
 * test compares sound keys with the library's data and needs no game.
 */
#include "content/worlds/world_map.h"
#include "engine/animation/animator.h"
#include "engine/base/containers.h"
#include "engine/base/data.h"
#include "engine/navigation/nav_mesh.h"
#include "game/activities/interactions/city_boss_interact_behavior.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_steps.h"
#include "game/characters/behavior_tree/effect_leaves.h"
#include "game/characters/behavior_tree/tree.h"
#include "game/characters/cops/cop_character.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/app/game_manager.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/presentation/effects/fx_spawner.h"
#include "game/presentation/sound/animation_event_callback.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_librairy_info.h"
#include "game/world/tasks/task_animation.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"
#include "support/game_test.h"

#include <map>
#include <set>

// Whether the worlds as written can be played to their end: a player who opens what he can, claims each city whose
// boss stands on an open tile and follows the objective chain or the tutorial, opens every tile but the coming-soon
// ones.

namespace Quillo::Content {
namespace {

using Kind = MapCondition::Kind;
using Objective = ObjectiveInfo::Type;
using Chapter = TutorialChapter::Type;

// Which of the two leads the player in a run. Conditions that wait for the other one pass freely,
// so each guide is tested alone.
enum class Guide { Objectives, Tutorial };

bool Named(const std::vector<MapLine>& lines, std::string_view name)
{
    return std::ranges::any_of(lines, [&](const MapLine& line) { return line.name == name; });
}

// The city is an index into the map's cities, and at() throws if a tile carries one out of range.
std::string TileName(const WorldMap& map, const MapTile& tile)
{
    return fmt::format("{} tile {} {}", map.cities.at(size_t(tile.city)).name, tile.position.x, tile.position.y);
}

/// One player's progress through both worlds.
class Playthrough {
public:
    /// `workReach`: how far a warehouse's workers go from its tile.
    Playthrough(Guide guide, const GameAssets& assets, Int2 workReach)
        : m_guide(guide),
          m_maps(WorldMaps()),
          m_objectives(assets.objectiveScriptable.objectiveList),
          m_chapters(assets.tutorialChapterList),
          m_open(m_maps.size()),
          m_workReach(workReach)
    {
        // The seed of the whole run: with no tile open, IsLoaded would be false everywhere and
        // nothing could follow. The spawn tile counts as led to, although no objective has to name
        // it.
        m_reached.insert(0);
        Open(0, *m_maps[0].Find(m_maps[0].spawn));
        m_ledTo.insert({0, m_maps[0].spawn.x, m_maps[0].spawn.y});
    }

    /// Until nothing more opens.
    void PlayToTheEnd()
    {
        // Runs to a fixed point. Open tiles, reached worlds and both guide positions only ever
        // grow and are bounded, so the loop ends. A tile opened early in a pass already counts for
        // those after it, which changes the number of passes but not what is open at the end.
        for (bool moved = true; moved;) {
            moved = false;
            for (int world : std::set(m_reached)) {
                for (const MapTile& tile : m_maps[size_t(world)].tiles) {
                    if (!IsOpen(world, tile.position) && IsLoaded(world, tile.position) && Passes(world, tile)) {
                        Open(world, tile);
                        moved = true;
                    }
                }
            }
            // Fly stands first on purpose: written as `moved || Fly()`, the flight would be
            // skipped in each pass that had opened a tile.
            moved = Fly() || moved;
            // Strictly in order: an objective that could be met waits behind one that cannot.
            // Follow runs before the index moves on, because it names the current objective in its
            // report and must see just the tiles led to so far.
            while (m_objective < m_objectives.size() && IsMet(m_objectives[m_objective])) {
                Follow(m_objectives[m_objective]);
                ++m_objective;
                moved = true;
            }
            // Chapters advance whichever guide is chosen; Passes ignores the count when the
            // objectives lead.
            while (m_chapter < m_chapters.size() && IsMet(m_chapters[m_chapter])) {
                ++m_chapter;
                moved = true;
            }
        }
    }

    bool IsOpen(int world, Int2 tile) const { return m_open[size_t(world)].contains({tile.x, tile.y}); }
    // Both the number of objectives met and the index of the one being waited for, so it equals
    // the list's size when the chain is done.
    size_t ObjectivesMet() const { return m_objective; }
    /// The objectives that have a worker hired or collected from while no station of his stands on a tile that the
    /// chain has led to: he would stand idle.
    const std::vector<std::string>& IdleWorkers() const { return m_idleWorkers; }
    size_t ChaptersMet() const { return m_chapter; }

    /// What keeps a tile shut, for a failure.
    std::string Obstacle(int world, const MapTile& tile) const
    {
        // Goes from the widest cause to the narrowest, and the first that applies hides the
        // others: an unreached world has no open tiles, so its conditions would say nothing
        // useful.
        if (!m_reached.contains(world))
            return "its world is never reached";
        if (!IsLoaded(world, tile.position))
            return "no tile beside it opens";
        std::string why;
        // Lists the failing links of every OR group, though opening one group would do. A tile
        // that waits for 12 tiles or for tile 3 4 gives "needs 12 open tiles; needs tile 3 4".
        for (const MapCondition& link : tile.unlock) {
            if (!Passes(world, link))
                why += fmt::format("{}{}", why.empty() ? "" : "; ", Describe(link));
        }
        return why;
    }

private:
    std::string Describe(const MapCondition& link) const
    {
        switch (link.kind) {
        case Kind::TileAmount: return fmt::format("needs {} open tiles", link.amount);
        case Kind::TileUnlocked: return fmt::format("needs tile {} {}", link.tile.x, link.tile.y);
        case Kind::CityClaimed: return fmt::format("needs city {} of world {} claimed", link.city, link.world);
        case Kind::TutorialChapter:
            return fmt::format("needs tutorial chapter {}, but the tutorial stops at {}", link.chapter, m_chapter);
        case Kind::ObjectiveChapter:
            return fmt::format("needs objective {}, but the chain stops at {}", link.chapter, m_objective);
        // Prices always pass, so when Obstacle asks, what lands here is a coming-soon link.
        default: return "cannot pass";
        }
    }

    // Opening a tile also grants what it brings, at once: the claim of its city if the boss starts
    // there, and the tools that its callbacks unlock. Later conditions and chapters read these
    // sets, so a tile must be opened through here and not by an insert into m_open.
    void Open(int world, const MapTile& tile)
    {
        m_open[size_t(world)].insert({tile.position.x, tile.position.y});
        // The fight is not played out: a boss on an open tile counts as beaten and the city as
        // claimed.
        if (Named(tile.onStart, "SpawnCityBoss"))
            m_claimed.insert({world, tile.city});
        for (const std::vector<MapLine>* lines : {&tile.onStart, &tile.onUnlocked}) {
            for (const MapLine& line : *lines) {
                if ((line.name == "UnlockTool" || line.name == "CheckIfToolIsAlreadyUnlock") && !line.arguments.empty())
                    m_tools.insert(line.arguments[0]);
            }
        }
    }

    /// What the player has done once the objective is met: he has opened the tile it names, or met the worker it
    /// names, who must find work on a tile that the chain has opened by then.
    void Follow(const ObjectiveInfo& objective)
    {
        const int world = objective.worldIndex;
        const Int2 tile = objective.tilePosition;
        if (objective.objectiveType == Objective::UnlockTile)
            m_ledTo.insert({world, tile.x, tile.y});
        // Hiring and collecting keep their loot in different fields of the objective, so the type
        // decides which one is read.
        const bool hires = objective.objectiveType == Objective::UpgradeWarehouse;
        if (!hires && objective.objectiveType != Objective::CollectWarehouse)
            return;
        const Currency::Type loot =
            hires ? objective.warehouseCurrencyTypeToUpgrade : objective.warehouseCurrencyTypeToCollect;
        // Work is looked for in a rectangle around the warehouse's tile, corners included: with a
        // reach of 1 1, tile 3 4 covers x 2 to 4 and y 3 to 5. The tile must also be in m_ledTo;
        // one that the player could have opened but was never sent to does not count.
        const auto hasWork = [&](const MapTile& around) {
            const Int2 offset = around.position - tile;
            return std::abs(offset.x) <= m_workReach.x && std::abs(offset.y) <= m_workReach.y &&
                   m_ledTo.contains({world, around.position.x, around.position.y}) &&
                   std::ranges::any_of(around.features, [&](const MapLine& line) {
                       // The second argument of a station line is its loot. Stations marked
                       // ForWorkers and ordinary ones both count as work.
                       return line.name == "station" && line.arguments.size() > 1 && line.Text(1) == NameOf(loot);
                   });
        };
        if (std::ranges::none_of(m_maps[size_t(world)].tiles, hasWork))
            m_idleWorkers.push_back(fmt::format("objective {} ({} of {} at tile {} {})", m_objective,
                                                NameOf(objective.objectiveType), NameOf(loot), tile.x, tile.y));
    }

    // A tile is there to be opened once one neighbour is open. Spawn tiles do not depend on this,
    // since they go straight through Open.
    bool IsLoaded(int world, Int2 position) const
    {
        return std::ranges::any_of(TilemapUtilities::kNeighbourSteps,
                                   [&](Int2 step) { return IsOpen(world, position + step); });
    }

    size_t OpenCount(int world) const { return m_open[size_t(world)].size(); }

    bool Passes(int world, const MapCondition& link) const
    {
        // Money is not modelled, so the three price kinds always pass. TileAmount counts the open
        // tiles of the tile's own world, spawn included, while CityClaimed names its world and can
        // wait for a city elsewhere. Chapter numbers count finished steps: a link with chapter 3
        // passes once steps 0, 1 and 2 are met.
        switch (link.kind) {
        case Kind::ZonePrice:
        case Kind::CustomPrice:
        case Kind::AutomaticPrice: return true;
        case Kind::TileAmount: return OpenCount(world) >= link.amount;
        case Kind::TileUnlocked: return IsOpen(world, link.tile);
        case Kind::CityClaimed: return m_claimed.contains({link.world, link.city});
        case Kind::TutorialChapter: return m_guide == Guide::Objectives || m_chapter >= size_t(link.chapter);
        case Kind::ObjectiveChapter: return m_guide == Guide::Tutorial || m_objective >= size_t(link.chapter);
        case Kind::ComingSoon: return false;
        }
        return false;
    }

    /// An OR of AND groups.
    bool Passes(int world, const MapTile& tile) const
    {
        // A link with orNext closes its AND group, and so does the last link. For "A and B or C"
        // with A true, B false and C true, the group is false after B, starts afresh as true, and
        // C alone then opens the tile.
        bool group = true;
        for (size_t index = 0; index < tile.unlock.size(); ++index) {
            group = group && Passes(world, tile.unlock[index]);
            if (tile.unlock[index].orNext || index + 1 == tile.unlock.size()) {
                if (group)
                    return true;
                // Without the reset, one failed group would spoil all the groups after it.
                group = true;
            }
        }
        // Reached with links only when every group failed, and then false; a tile without
        // conditions is open to anyone who gets beside it.
        return tile.unlock.empty();
    }

    /// Flights onward wait for the end of the objective chain when it is the guide. True if a world is reached.
    bool Fly()
    {
        const size_t reached = m_reached.size();
        // Walks a copy, so a world reached during this call has its own helicopters looked at in
        // the next one.
        for (int world : std::set(m_reached)) {
            for (const MapTile& tile : m_maps[size_t(world)].tiles) {
                if (!IsOpen(world, tile.position))
                    continue;
                for (const MapLine& line : tile.features) {
                    // A flight marked "back" leads to no new world, and a helicopter line without
                    // arguments names no target.
                    if (line.name != "helicopter" || line.arguments.empty() || line.Has("back"))
                        continue;
                    const int target = line.Integer(0);
                    // Arriving at the last objective is enough: of 40 objectives, 39 must be met.
                    // Adding 1 on the left also keeps an empty chain right, where size() - 1 would
                    // wrap around to a huge number.
                    const bool allowed = m_guide == Guide::Tutorial || m_objective + 1 >= m_objectives.size();
                    // The insert comes last, so a world is recorded only when the flight is
                    // allowed and the target exists. It succeeds once per world, and with it the
                    // spawn tile opens, from which the other tiles follow.
                    if (allowed && target >= 0 && size_t(target) < m_maps.size() && m_reached.insert(target).second)
                        Open(target, *m_maps[size_t(target)].Find(m_maps[size_t(target)].spawn));
                }
            }
        }
        return m_reached.size() > reached;
    }

    bool HasOpenTile(int world, const std::function<bool(const MapTile&)>& match) const
    {
        return std::ranges::any_of(m_maps[size_t(world)].tiles,
                                   [&](const MapTile& tile) { return IsOpen(world, tile.position) && match(tile); });
    }

    bool IsMet(const ObjectiveInfo& objective) const
    {
        const int world = objective.worldIndex;
        // The reached test must come first, because IsOpen indexes m_open by the world without a
        // check of its own.
        const bool hasTile = m_reached.contains(world) && IsOpen(world, objective.tilePosition);
        bool met = true;
        switch (objective.objectiveType) {
        // Amounts of loot or money are not counted, only whether the place is open. A goal in the
        // Tile currency is the exception: it compares the world's number of open tiles. A default
        // position stands for no particular tile and is met at once.
        case Objective::CollectCurrency:
            met = objective.currencyTypeToCollect == Currency::Type::Tile
                      ? m_reached.contains(world) && OpenCount(world) >= objective.currencyAmountToCollect
                      : objective.tilePosition == Int2() || hasTile;
            break;
        // A bike needs no tile, so such an objective is met wherever the player is.
        case Objective::Interact: met = objective.isBike || hasTile; break;
        case Objective::UpgradeTool: met = true; break;
        // A negative gang index means that anybody will do. Otherwise an open tile of the city
        // with that index must spawn people, at its start or on being unlocked.
        case Objective::HitPeople:
            met = objective.peopleToHitGangIndex < 0 ||
                  HasOpenTile(
                      world,
                      [&](const MapTile& tile) {
                          return tile.city == objective.peopleToHitGangIndex &&
                                 (Named(tile.onStart, "SpawnAI") || Named(tile.onUnlocked, "SpawnAI"));
                      });
            break;
        case Objective::ClaimCity: met = m_claimed.contains({world, objective.gangIndex}); break;
        default: met = hasTile; break;
        }
        return met;
    }

    // Chapters carry no world: their tiles are looked up in world 0. Tools are compared by name,
    // because the maps write them as text.
    bool IsMet(const TutorialChapter& chapter) const
    {
        switch (chapter.type) {
        case Chapter::UnlockTool: return m_tools.contains(std::string(NameOf(chapter.toolTypeToUnlock)));
        case Chapter::UpgradeTool: return true;
        default: return IsOpen(0, chapter.tileCoords);
        }
    }

    Guide m_guide;
    // These three are references to data kept elsewhere, so the assets passed to the constructor
    // must outlive this object.
    const std::vector<WorldMap>& m_maps;
    const std::vector<ObjectiveInfo>& m_objectives;
    const std::vector<TutorialChapter>& m_chapters;
    // Indexed by world and sized once in the constructor; each set holds the positions of the open
    // tiles.
    std::vector<std::set<std::pair<int, int>>> m_open;
    std::set<int> m_reached;
    // Pairs of world and city, so city 0 of one world is not taken for city 0 of the other.
    std::set<std::pair<int, int>> m_claimed;
    std::set<std::string> m_tools;
    size_t m_objective = 0;
    size_t m_chapter = 0;
    Int2 m_workReach;
    /// The tiles that the chain has had opened, by world.
    std::set<std::tuple<int, int, int>> m_ledTo;
    std::vector<std::string> m_idleWorkers;
};

}  // namespace
}  // namespace Quillo::Content

namespace Quillo {
namespace {

using Content::Guide;
using Content::MapTile;
using Content::TileName;
using Content::WorldMap;
using Content::WorldMaps;

class PlayThrough : public GameTest, public testing::WithParamInterface<Guide> {};

TEST_P(PlayThrough, EveryTileButTheComingSoonOnesOpensInTheOrderOfPlayAndTheGuideComesToItsEnd)
{
    Start();
    const GameAssets& assets = ApplicationManager::Assets();
    // Searched among inactive objects too, since this start unlocks nothing and the warehouse may
    // stand on a tile that is still shut. The reach of the one found is used for all warehouses.
    const WarehouseBehaviour* warehouse = FindInScene<WarehouseBehaviour>(Search::IncludeInactive);
    ASSERT_NE(warehouse, nullptr);
    Content::Playthrough play(GetParam(), assets, warehouse->WorkReach());
    play.PlayToTheEnd();
    for (size_t world = 0; world < WorldMaps().size(); ++world) {
        const WorldMap& map = WorldMaps()[world];
        for (const MapTile& tile : map.tiles) {
            // One coming-soon link anywhere in the conditions exempts the tile, even if another OR
            // group could open it.
            if (std::ranges::count(tile.unlock, Content::MapCondition::Kind::ComingSoon, &Content::MapCondition::kind))
                continue;
            EXPECT_TRUE(play.IsOpen(int(world), tile.position))
                << TileName(map, tile) << " of world " << world << " never opens: " << play.Obstacle(int(world), tile);
        }
    }
    // Only the guide of this run has to come to its end; the other may stop anywhere.
    if (GetParam() == Guide::Objectives) {
        const std::vector<ObjectiveInfo>& chain = assets.objectiveScriptable.objectiveList;
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(play.ObjectivesMet(), chain.size())
            << "the chain stops at objective " << play.ObjectivesMet() << ", "
            << (play.ObjectivesMet() < chain.size() ? NameOf(chain[play.ObjectivesMet()].objectiveType) : "");
        for (const std::string& idle : play.IdleWorkers())
            ADD_FAILURE() << idle << " leaves the worker with no station on a tile that the chain has opened";
    } else {
        const std::vector<TutorialChapter>& chapters = assets.tutorialChapterList;
        ASSERT_FALSE(chapters.empty());
        EXPECT_EQ(play.ChaptersMet(), chapters.size())
            << "the tutorial stops at chapter " << play.ChaptersMet() << ", "
            << (play.ChaptersMet() < chapters.size() ? NameOf(chapters[play.ChaptersMet()].type) : "");
    }
}

// Names the cases by guide, so a failure says Objectives or Tutorial in place of 0 or 1.
INSTANTIATE_TEST_SUITE_P(Guides, PlayThrough, testing::Values(Guide::Objectives, Guide::Tutorial),
                         [](const auto& info) { return info.param == Guide::Objectives ? "Objectives" : "Tutorial"; });

/// With the whole of a world open, as a player who has got everywhere finds it.
class OpenWorld : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // Doubled braces come out single: world 1 gives --unlock 1 --save {"currentWorldIndex":1}.
        // Both numbers must be the same world, or the player would start in one world with the
        // other unlocked.
        Start(fmt::format(R"(--unlock {0} --save {{"currentWorldIndex":{0}}})", GetParam()));
        RunFor(1);
    }

    const WorldMap& Map() const { return WorldMaps().at(size_t(GetParam())); }

    // Goes by where the part stands now, not by the tile whose map entry made it, so a part placed
    // over a border belongs to the neighbour.
    static Int2 TileOf(const Component& part)
    {
        return TilemapUtilities::WorldPosToTilePos(part.GetTransform().Position());
    }

    template <class T>
    static std::vector<T*> On(Int2 tile)
    {
        std::vector<T*> found = FindAllInScene<T>();
        std::erase_if(found, [tile](const T* each) { return TileOf(*each) != tile; });
        return found;
    }

    /// Water, or a tile that only comes later, is not a place.
    bool IsPlace(Int2 position) const
    {
        const MapTile* tile = Map().Find(position);
        // An absent tile gives false before its conditions are read.
        return tile && std::ranges::count(tile->unlock, Content::MapCondition::Kind::ComingSoon,
                                          &Content::MapCondition::kind) == 0;
    }

    static std::string LootName(Currency::Type loot) { return std::string(NameOf(loot)); }
};

TEST_P(OpenWorld, EveryLootKindIsRobbedAndSoldInItsWorld)
{
    std::set<Currency::Type> robbed;
    std::set<Currency::Type> robbedByWorkers;
    std::set<Currency::Type> stored;
    std::set<Currency::Type> sold;
    // Worker stations are kept apart, because their loot reaches the player only through a
    // warehouse that accepts it.
    for (const TaskBehaviour* station : FindAllInScene<TaskBehaviour>())
        (station->taskOnlyForAI ? robbedByWorkers : robbed).insert(station->currencyTypeRewarded);
    for (const WarehouseBehaviour* warehouse : FindAllInScene<WarehouseBehaviour>())
        stored.insert(warehouse->acceptedCurrencies.begin(), warehouse->acceptedCurrencies.end());
    for (const TradeBehaviour* trader : FindAllInScene<TradeBehaviour>()) {
        for (const Trade& trade : trader->m_tradeList)
            sold.insert(trade.baseCurrencyType);
    }
    // An empty list would let the loop below pass without a single check.
    ASSERT_FALSE(Map().currencies.empty());
    for (const Currency::Type loot : Map().currencies) {
        // Loot counts as robbed if the player can rob it himself, or if workers rob it and some
        // warehouse of the world stores it. Where in the world these stand is not compared.
        EXPECT_TRUE(robbed.contains(loot) || (robbedByWorkers.contains(loot) && stored.contains(loot)))
            << LootName(loot) << " is robbed nowhere in world " << GetParam()
            << (robbedByWorkers.contains(loot) ? " (only by workers, and no warehouse takes it)" : "");
        EXPECT_TRUE(sold.contains(loot)) << LootName(loot) << " is sold nowhere in world " << GetParam();
    }
}

TEST_P(OpenWorld, EveryStationTraderPostBenchAndInteractionCanBeWalkedToFromTheSpawn)
{
    const Vec3 start = GameManager::Player()->GetTransform().Position();
    int checked = 0;
    const auto walk = [&](std::string_view what, const Component& part, Vec3 goal) {
        ++checked;
        const NavPath path = NavMesh::FindPath(start, goal);
        // Asks for a complete path whose last corner lies within 0.6 of the goal on the ground
        // plane. The test for empty corners must stay ahead of back(), which may not be called on
        // an empty list.
        const bool arrives = path.status == PathStatus::Complete && !path.corners.empty() &&
                             Distance(Flat(path.corners.back()), Flat(goal)) < 0.6f;
        const Int2 tile = TileOf(part);
        EXPECT_TRUE(arrives) << what << " " << part.GetObject().Name() << " on tile " << tile.x << " " << tile.y
                             << " at " << goal.x << " " << goal.z << " cannot be walked to";
    };
    // Aims at the spot where a character stands to work, which need not be the station's own
    // position.
    for (const TaskBehaviour* station : FindAllInScene<TaskBehaviour>())
        walk("station", *station, station->aiTransformTarget()->Position());
    for (const TradeBehaviour* trader : FindAllInScene<TradeBehaviour>())
        walk("trader", *trader, trader->GetTransform().Position());
    for (const CopCharacter* cop : FindAllInScene<CopCharacter>())
        walk("the post of", *cop, cop->GetTransform().Position());
    for (const ToolUpgradeBehaviour* bench : FindAllInScene<ToolUpgradeBehaviour>())
        walk("bench", *bench, bench->GetTransform().Position());
    for (const AInteractBehaviour* point : FindAllInScene<AInteractBehaviour>()) {
        // Where a point has a trigger for the player, that is the place he must reach; otherwise
        // the point's own position serves.
        const Transform& zone =
            point->m_interactPlayerTrigger ? point->m_interactPlayerTrigger->GetTransform() : point->GetTransform();
        walk("interaction", *point, zone.Position());
    }
    // Keeps the test from passing on a scene in which next to nothing was found.
    EXPECT_GE(checked, 20);
}

TEST_P(OpenWorld, EveryToolThatItsStationsUseIsUpgradedAtABenchOfTheWorld)
{
    std::set<ToolType> used;
    for (const TaskBehaviour* station : FindAllInScene<TaskBehaviour>())
        used.insert(station->toolType());
    std::set<ToolType> upgraded;
    for (const ToolUpgradeBehaviour* bench : FindAllInScene<ToolUpgradeBehaviour>())
        upgraded.insert(bench->m_toolList.begin(), bench->m_toolList.end());
    // A world whose stations shared one or two tools would make the comparison below nearly empty.
    EXPECT_GE(used.size(), 3u);
    for (const ToolType tool : used)
        EXPECT_TRUE(upgraded.contains(tool))
            << NameOf(tool) << " works stations of world " << GetParam() << ", but no bench of that world upgrades it";
}

/// A launch, the home button and a declined bribe put the player down on a tile by the same rule; a station or a
/// building over the tile's own point must not wall him in.
TEST_P(OpenWorld, EveryTileIsArrivedOnWhereThePlayerCanWalkAway)
{
    PlayerCharacterMovement& movement = GameManager::Player()->Movement();
    // Taken once, before the first teleport, so each arrival is joined to the original start and
    // not to the tile visited just before.
    const Vec3 start = GameManager::Player()->GetTransform().Position();
    int checked = 0;
    for (const MapTile& tile : Map().tiles) {
        if (!IsPlace(tile.position))
            continue;
        ++checked;
        movement.Teleport(tile.position, false);
        // Lets a few frames pass, so that the position read is the one he settles at and a bench
        // beneath him has had time to trigger.
        RunFor(0.05);
        const Vec3 arrival = GameManager::Player()->GetTransform().Position();
        const NavPath path = NavMesh::FindPath(start, arrival);
        // The path is sought from the start to the arrival. A tolerance of 0.3, half that of the
        // walking test, keeps a point beyond a nearby wall from passing as reached.
        const bool leaves = path.status == PathStatus::Complete && !path.corners.empty() &&
                            Distance(Flat(path.corners.back()), Flat(arrival)) < 0.3f;
        // The search for a free spot must not push him over the border onto the next tile.
        EXPECT_EQ(TilemapUtilities::WorldPosToTilePos(arrival), tile.position);
        EXPECT_TRUE(leaves) << "the player is put down on tile " << tile.position.x << " " << tile.position.y << " at "
                            << arrival.x << " " << arrival.z << ", walled in";
        // A bench's popup would open at once and cover the way out.
        for (const ToolUpgradeBehaviour* bench : FindAllInScene<ToolUpgradeBehaviour>())
            EXPECT_FALSE(bench->IsTriggered())
                << "the player is put down on tile " << tile.position.x << " " << tile.position.y << " at a tool bench";
    }
    EXPECT_GE(checked, 40);
}

TEST_P(OpenWorld, EveryObjectiveAndChapterNamesWhatStandsOnItsTile)
{
    using Type = ObjectiveInfo::Type;
    // Without a loot any station on the tile will do. Those reserved for workers are left out,
    // since the player cannot do the objective there.
    const auto robs = [](Int2 tile, std::optional<Currency::Type> loot) {
        return std::ranges::any_of(On<TaskBehaviour>(tile), [&](const TaskBehaviour* station) {
            return !station->taskOnlyForAI && (!loot || station->currencyTypeRewarded == *loot);
        });
    };
    // One matching trade among a trader's list is enough, and without a loot any trader on the
    // tile counts.
    const auto buys = [](Int2 tile, std::optional<Currency::Type> loot) {
        return std::ranges::any_of(On<TradeBehaviour>(tile), [&](const TradeBehaviour* trader) {
            return !loot || std::ranges::count(trader->m_tradeList, *loot, &Trade::baseCurrencyType) > 0;
        });
    };
    const auto stores = [](Int2 tile, Currency::Type loot) {
        return std::ranges::any_of(On<WarehouseBehaviour>(tile), [&](const WarehouseBehaviour* warehouse) {
            return std::ranges::count(warehouse->acceptedCurrencies, loot) > 0;
        });
    };
    const auto isLoot = [&](Currency::Type type) { return std::ranges::count(Map().currencies, type) > 0; };

    const std::vector<ObjectiveInfo>& chain = ApplicationManager::Assets().objectiveScriptable.objectiveList;
    for (size_t index = 0; index < chain.size(); ++index) {
        const ObjectiveInfo& objective = chain[index];
        if (objective.worldIndex != GetParam())
            continue;
        const Int2 tile = objective.tilePosition;
        const std::string what =
            fmt::format("objective {} ({}) at tile {} {}", index, NameOf(objective.objectiveType), tile.x, tile.y);
        // Other objectives may leave their position unset, so the tile is checked only when an
        // arrow points to it or the tile itself is to be unlocked.
        const bool usesTile = objective.useArrowIndicator || objective.objectiveType == Type::UnlockTile;
        EXPECT_TRUE(!usesTile || IsPlace(tile)) << what << " names no tile of the world";
        switch (objective.objectiveType) {
        case Type::Task: EXPECT_TRUE(robs(tile, std::nullopt)) << what << " has no station"; break;
        case Type::Sell: EXPECT_TRUE(buys(tile, std::nullopt)) << what << " has no trader"; break;
        case Type::UpgradeTrade:
            EXPECT_TRUE(buys(tile, objective.tradeTypeToUpgrade))
                << what << " has no trader of " << LootName(objective.tradeTypeToUpgrade);
            break;
        case Type::UpgradeWarehouse:
        case Type::CollectWarehouse:
            EXPECT_TRUE(stores(tile, objective.warehouseCurrencyTypeToCollect))
                << what << " has no warehouse of " << LootName(objective.warehouseCurrencyTypeToCollect);
            break;
        case Type::CollectCurrency:
            // Currencies that are not loot of this world, such as Tile, have no station to look
            // for and are passed over.
            if (isLoot(objective.currencyTypeToCollect))
                EXPECT_TRUE(robs(tile, objective.currencyTypeToCollect))
                    << what << " has no station of " << LootName(objective.currencyTypeToCollect);
            break;
        case Type::Interact:
            EXPECT_TRUE(objective.isBike || !On<AInteractBehaviour>(tile).empty()) << what << " has no interaction";
            break;
        case Type::ClaimCity:
            // The cast to an unsigned type makes a negative index huge, so it fails here: a claim
            // must name a real city.
            EXPECT_LT(size_t(objective.gangIndex), Map().cities.size()) << what;
            EXPECT_FALSE(On<CityBossInteractBehavior>(tile).empty()) << what << " has no boss";
            break;
        // Compared as signed numbers on purpose: -1, which stands for anybody, is below the number
        // of cities and passes.
        case Type::HitPeople: EXPECT_LT(objective.peopleToHitGangIndex, int(Map().cities.size())) << what; break;
        default: break;
        }
    }
    // The tutorial is played in world 0, so its chapters are compared with that scene alone.
    if (GetParam() != 0)
        return;
    using Chapter = TutorialChapter::Type;
    const std::vector<TutorialChapter>& chapters = ApplicationManager::Assets().tutorialChapterList;
    for (size_t index = 0; index < chapters.size(); ++index) {
        const TutorialChapter& chapter = chapters[index];
        const Int2 tile = chapter.tileCoords;
        const std::string what =
            fmt::format("tutorial chapter {} ({}) at tile {} {}", index, NameOf(chapter.type), tile.x, tile.y);
        switch (chapter.type) {
        case Chapter::UnlockTile: EXPECT_TRUE(IsPlace(tile)) << what << " names no tile of the world"; break;
        case Chapter::Task: EXPECT_TRUE(robs(tile, std::nullopt)) << what << " has no station"; break;
        case Chapter::Sell:
        case Chapter::UpgradeTrade: EXPECT_TRUE(buys(tile, std::nullopt)) << what << " has no trader"; break;
        case Chapter::UpgradeWarehouse: EXPECT_FALSE(On<WarehouseBehaviour>(tile).empty()) << what; break;
        default: break;
        }
    }
}

TEST_P(OpenWorld, EveryQuestNamesTilesAndLootOfItsWorld)
{
    const std::vector<QuestInteractBehavior*> givers = FindAllInScene<QuestInteractBehavior>();
    // The number of quest givers is fixed for both worlds; a giver added to or removed from a map
    // changes it.
    EXPECT_EQ(givers.size(), 2u);
    for (const QuestInteractBehavior* giver : givers) {
        for (const std::shared_ptr<Quest>& quest : giver->quests) {
            ASSERT_FALSE(quest->questSteps.empty()) << quest->globalQuestDescription;
            std::vector<Int2> tiles;
            // Each kind of step keeps its places in a field of its own, so the casts gather them
            // into one list. A step type without a cast here goes unchecked, and a new one that
            // names tiles needs its own.
            for (const std::unique_ptr<QuestStep>& step : quest->questSteps) {
                if (const auto* gather = dynamic_cast<const GatheringQuestStep*>(step.get()))
                    EXPECT_TRUE(std::ranges::count(Map().currencies, gather->RequiredType()))
                        << "\"" << quest->globalQuestDescription << "\" asks for " << LootName(gather->RequiredType())
                        << ", which is not loot of world " << GetParam();
                if (const auto* kill = dynamic_cast<const KillingQuestStep*>(step.get()))
                    tiles.insert(tiles.end(), kill->tilesPosToSpawnObjs.begin(), kill->tilesPosToSpawnObjs.end());
                if (const auto* pickups = dynamic_cast<const GatherMultipleOBJQuestStep*>(step.get()))
                    tiles.insert(tiles.end(), pickups->tilesPosToSpawnObjs.begin(), pickups->tilesPosToSpawnObjs.end());
                if (const auto* visit = dynamic_cast<const GoToNPCQuestStep*>(step.get()))
                    tiles.push_back(visit->spawnTileCoord);
                if (const auto* wreck = dynamic_cast<const BeatCarQuestStep*>(step.get()))
                    tiles.push_back(wreck->m_tileSpawnPos);
                if (const auto* theft = dynamic_cast<const StealCarQuestStep*>(step.get()))
                    tiles.push_back(theft->m_tileSpawnPos);
            }
            for (const Int2& tile : tiles)
                EXPECT_TRUE(IsPlace(tile)) << "\"" << quest->globalQuestDescription << "\" sends the player to tile "
                                           << tile.x << " " << tile.y << ", which is no tile of world " << GetParam();
        }
    }
}

TEST_P(OpenWorld, EveryClipEventIsHeardByThoseWhoPlayItAndEveryEffectKeyIsKnown)
{
    // Of each clip, each event is heard by one at least of those who play it: in the city, and in each minigame
    // while it is played. Many figures carry clips that they never play, such as the fists of a fan.
    std::map<std::pair<std::string, std::string>, bool> heard;
    const auto listen = [&heard] {
        const std::vector<CharacterSkin*> skins = FindAllInScene<CharacterSkin>();
        for (Animator* animator : FindAllInScene<Animator>()) {
            const AnimationEventCallback* listener = nullptr;
            for (const CharacterSkin* skin : skins) {
                // Finds the skin that drives this animator; an animator without one keeps a null
                // listener and can still be heard through its own subscribers.
                if (skin->animator.Get() == animator && skin->EventListener())
                    listener = skin->EventListener();
            }
            for (const Clip* clip : animator->Controller().clips) {
                for (const ClipEvent& event : clip->events) {
                    // Two ways to be heard: a subscriber on the animator itself, or the skin's
                    // listener saying that it handles the event.
                    const bool hears =
                        animator->OnClipEvent(event.name).Count() > 0 || (listener && listener->Handles(event));
                    // The argument is part of the key, so two events of one name with different
                    // arguments must each find a listener.
                    const std::string named = event.argument.empty() ? event.name : event.name + " " + event.argument;
                    // A new key starts at false, so an event that nobody hears is still recorded
                    // and reported at the end.
                    heard[{clip->name, named}] |= hears;
                }
            }
        }
    };
    listen();
    // Minigames run one after the other. Listening happens three seconds in, while the game's own
    // subscribers are there, and each is cancelled and given three seconds to wind down before the
    // next begins.
    for (AMinigameBehaviour* minigame : FindAllInScene<AMinigameBehaviour>()) {
        minigame->StartMinigame();
        RunFor(3);
        listen();
        minigame->OnCancelMinigameCalled();
        RunFor(3);
    }
    EXPECT_FALSE(heard.empty());
    for (const auto& [event, hears] : heard)
        EXPECT_TRUE(hears) << "the event " << event.second << " of the clip " << event.first << " is heard by no one";

    // Effects asked for by name: by the stations when a run is done, and by the characters' minds.
    const FxSpawner* spawner = FxSpawner::Instance();
    ASSERT_NE(spawner, nullptr);
    std::vector<const BehaviorTree::Node*> nodes;
    for (const BehaviorTree::Tree* tree : FindAllInScene<BehaviorTree::Tree>()) {
        if (tree->Root())
            nodes.push_back(tree->Root());
    }
    int effects = 0;
    // Walks every tree with an explicit stack. The plain pointers hold because the trees own their
    // nodes and the game does not run during the walk.
    while (!nodes.empty()) {
        const BehaviorTree::Node* node = nodes.back();
        nodes.pop_back();
        for (const BehaviorTree::NodePtr& child : node->Children())
            nodes.push_back(child.get());
        if (const auto* effect = dynamic_cast<const BehaviorTree::PlayEffect*>(node)) {
            ++effects;
            EXPECT_TRUE(Contains(spawner->keys, effect->EffectName()))
                << "a character's mind asks for the effect " << effect->EffectName() << ", which is not there";
        }
    }
    // Shows that the walk really came upon effect nodes and did not pass for want of any.
    EXPECT_GT(effects, 0);
    for (const TaskAnimation* animation : FindAllInScene<TaskAnimation>()) {
        // An entry with an empty name asks for no effect.
        for (const TaskAnimation::StringTFM& effect : animation->m_taskDoneFxList)
            EXPECT_TRUE(effect.fxName.empty() || Contains(spawner->keys, effect.fxName))
                << animation->GetObject().Name() << " asks for the effect " << effect.fxName << ", which is not there";
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, OpenWorld, testing::Values(0, 1));

TEST(SoundKeys, EveryKeyThatCodeAsksForAndEveryCitysThemeIsInTheLibrary)
{
    const auto library = Data::Load("data/sounds.json").As<SoundLibrairyInfo>();
    const std::vector<std::string_view> names = SoundKeys::Names();
    std::vector<std::string> wanted(names.begin(), names.end());
    for (size_t world = 0; world < WorldMaps().size(); ++world) {
        // Theme keys are built from indexes, so a city added to a map needs a sound of its own:
        // the first city of the second world asks for WorldTheme1_0.
        for (size_t city = 0; city < WorldMaps()[world].cities.size(); ++city)
            wanted.push_back(fmt::format("WorldTheme{}_{}", world, city));
    }
    // Guards against a key list that has come out nearly empty, which the loop would accept.
    EXPECT_GE(wanted.size(), 50u);
    for (const std::string& key : wanted)
        EXPECT_NE(library.FindKey(key), nullptr) << "the sound library has no " << key;
}

}  // namespace
}  // namespace Quillo
