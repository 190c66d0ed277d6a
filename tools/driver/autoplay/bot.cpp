/*
 * Plays the game unattended through the driver, until the time is up or the milestones are
 * reached. Each turn of Play looks at the game, lets AnswerScreen deal with whatever covers it,
 * and otherwise tries the goals in order until one returns true, meaning that it used the turn.
 * Look replaces m_sight, so pointers into it are stale after anything that looks, such as Ride or
 * StandUntil; goals copy what they need first. Goals steer later turns through shared notes:
 * places to avoid, times of visits, the wanted upgrade line and the wish to interact.
 */
#include "driver/autoplay/bot.h"

#include "driver/core/driver.h"
#include "driver/core/steering.h"

namespace Quillo::Drive::Autoplay {
namespace {

// In world units. The tile's index times this gives its centre.
constexpr float kTileSize = 9;
/// How far from a tile's centre the player stands to pay for the neighbour beyond that edge.
constexpr float kPayReach = 4.2f;
/// Where a tap punches the boss in the duel, in canvas pixels.
constexpr Vec2 kPunchSpot{540, 700};

constexpr double kAvoidance = 90;     ///< Seconds that a place where the player got stuck is left alone.
constexpr double kRevisit = 300;      ///< Seconds between two visits to one trader, warehouse or bench.
constexpr double kBossRetry = 120;    ///< Seconds before a boss is challenged again after a lost fight.
constexpr uint64_t kLootToSell = 10;  ///< Carried loot that is worth the walk to a trader, in a small city.
// Counted over all kinds of loot that a warehouse holds.
constexpr uint64_t kStockToCollect = 40;
// FlyOn stays until the player has this much cash.
constexpr uint64_t kTravelMoney = 1000;

// Play accepts one of these as the point to stop at, and IsDone asks for all of them.
const std::string_view kMilestones[] = {"firstSale", "firstTile", "firstWorker", "city0",
                                        "city1",     "city2",     "city3",       "allTiles"};

/// The popups and cards that hold the game, with the button that answers each when nothing better does.
const std::string_view kDismissals[] = {
    "TutoTipBtn",  "RewardCardBtn",    "AdFreeBtn",           "RateNeverBtn",        "QuitMinigameBtn",
    "CollectBtn",  "ClaimBtn",         "AchievementClaimBtn", "QuestCancelBtn",      "CloseBtn",
    "MapCloseBtn", "SettingsCloseBtn", "CollectionCloseBtn",  "AchievementsCloseBtn"};

float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

// Rounding to whole units lets a place be found again although its coordinates differ slightly
// between looks: (4.2, 8.9) gives {4, 9}.
std::pair<int, int> Key(Vec3 place) { return {int(std::lround(place.x)), int(std::lround(place.z))}; }

// Tile (2, -1) has its centre at x = 18, z = -9.
Vec3 CentreOf(Int2 tile) { return {float(tile.x) * kTileSize, 0, float(tile.y) * kTileSize}; }

bool IsOn(const Json& place, Int2 tile) { return Sight::TileOf(place) == tile; }

}  // namespace

Bot::Bot(Driver& driver) : m_driver(driver), m_phone(driver.GetPhone()) {}

// Ends at the time limit, when all milestones are reached, at the given milestone or when the
// phone stops. An empty milestone matches nothing, so it sets no extra stop.
Json Bot::Play(double seconds, std::string_view milestone)
{
    if (!milestone.empty() && !std::ranges::count(kMilestones, milestone))
        throw CommandError("there is no milestone {}", milestone);
    // The order is the priority. Fleeing comes before everything, and robbing, which earns the
    // loot for the rest, is what remains when nothing better can be done.
    static constexpr Goal kGoals[] = {&Bot::Escape,          &Bot::FightBoss,     &Bot::FlyOn,
                                      &Bot::FollowObjective, &Bot::Sell,          &Bot::PayForTile,
                                      &Bot::CollectStock,    &Bot::VisitUpgrades, &Bot::Rob};
    m_phone.Host();
    // Before the world shows, as when a script begins with the bot, it starts the game as `start` does.
    if (!m_driver.Ask(Arguments({"world"})).contains("player"))
        m_driver.Ask(Arguments({"start"}));
    // Set before the first look, because looking stamps milestones and waits with the time since
    // this moment.
    m_start = m_phone.GetClock().SteadySeconds();
    Look();
    m_lastCash = m_sight.Cash();
    while (Now() < seconds && !IsDone() && !m_milestones.contains(milestone) && m_phone.IsRunning()) {
        // Compared again at the end of the turn to tell whether any time has passed in it.
        const double turn = Now();
        Look();
        if (!AnswerScreen()) {
            // A wish to interact that the screen did not take up in this turn lapses here. A goal
            // below may set it again, and AnswerScreen acts on it in the next turn.
            m_wantsInteraction = false;
            // With nothing to do, the player waits for a station to be ready again.
            if (std::ranges::none_of(kGoals, [this](Goal goal) { return (this->*goal)(); }))
                Wait(1);
        }
        // A turn in which nothing could be done still lets the game run.
        if (Now() == turn)
            Wait(0.5);
    }
    // Catches milestones that the last turn reached.
    if (m_phone.IsRunning())
        Look();
    return {{"done", IsDone()},
            {"seconds", std::lround(Now())},
            {"milestones", m_milestones},
            {"longestWait", std::lround(m_longestWait)},
            {"longestWaitEnded", std::lround(m_longestWaitEnd)},
            {"tiles", {m_sight.UnlockedTiles(0), m_sight.UnlockedTiles(1)}}};
}

// Answering the screen.

bool Bot::AnswerScreen()
{
    // Returns true when the screen took the turn, even if that only meant waiting, and no goal is
    // tried then. The checks run from the special cases to the general ones, so a button that
    // needs thought is handled before the list of plain dismissals.
    for (const Json* boss : m_sight.PlacesOf("boss")) {
        if ((*boss).value("step", "") == "Duel" && m_sight.Shows("TAP TO PUNCH")) {
            m_phone.Tap(kPunchSpot);
            Wait(0.1);
            return true;
        }
    }
    if (m_sight.IsEnabled("ClaimObjectiveBtn"))
        return Tap("ClaimObjectiveBtn");
    // When the offer is free, this is skipped and the dismissals below take AdFreeBtn.
    if (m_sight.Button("AdNoThanksBtn") && !m_sight.Button("AdFreeBtn")) {
        // A paid offer can be declined only after a while.
        if (m_sight.IsEnabled("AdNoThanksBtn") && Tap("AdNoThanksBtn"))
            return true;
        // Waiting counts as an answer, so that no goal tries to walk while the offer is up.
        Wait(0.5);
        return true;
    }
    if (m_sight.IsShown("UpgradeCloseBtn"))
        return BuyUpgrades();
    // What is free is accepted even when no goal asked for it.
    if (m_sight.Button("InteractFreeBtn"))
        return Tap("InteractFreeBtn");
    // Any other interaction is accepted only when a goal came here for it. Otherwise it is closed
    // below.
    if (m_sight.Button("InteractBtn") && m_wantsInteraction) {
        // Cleared before the tap, so one wish leads to one tap.
        m_wantsInteraction = false;
        return Tap("InteractBtn");
    }
    if (m_sight.Button("InteractCloseBtn")) {
        // Noted under the spot where the player stands, rounded by Key.
        m_avoided[Key(m_sight.Player())] = Now() + kAvoidance;
        return Tap("InteractCloseBtn");
    }
    // Stops at the first button that is enabled and takes the tap. When a tap is refused, the next
    // name is tried.
    if (std::ranges::any_of(kDismissals,
                            [this](std::string_view name) { return m_sight.IsEnabled(name) && Tap(name); }))
        return true;
    // Something covers the city that no button answers: the back key goes back to it.
    if (m_sight.IsShown("FixedJoystick") && !m_sight.Button("FixedJoystick") && !m_sight.IsShown("AdNoThanksBtn")) {
        m_phone.Press(Key::Back);
        Wait(0.5);
        return true;
    }
    return false;
}

/// Buys the first line that can be paid for, one level at a time, and closes the popup when none is left.
bool Bot::BuyUpgrades()
{
    for (int line = 0; line < 4; ++line) {
        const std::string name = fmt::format("UpgradeBtn{}", line);
        // With a wanted line, only that one is bought. Without one, any line will do, unless the
        // cash is being kept for the objective's upgrade.
        const bool isWanted = m_wantedLine ? *m_wantedLine == line : !SavesUp();
        if (isWanted && m_sight.IsEnabled(name) && Tap(name)) {
            // One purchase ends the turn, so the next look brings the new cash and buttons before
            // more is bought. The popup stays open and the wanted line stays set.
            Wait(0.3);
            return true;
        }
    }
    // Dropped before closing, so that it does not limit what is bought at the next place.
    m_wantedLine.reset();
    // A lesson may cover the way out: the back key closes the popup as well.
    if (!Tap("UpgradeCloseBtn")) {
        m_phone.Press(Key::Back);
        Wait(0.5);
    }
    return true;
}

// Goals.

/// A chased player rides away from the cops, over the open tiles, until they give up.
bool Bot::Escape()
{
    if (!IsChased())
        return false;
    Vec3 chasers{0};
    int count = 0;
    for (const Json* cop : m_sight.PlacesOf("cop")) {
        if ((*cop)["state"] == "Chasing") {
            chasers += Sight::PositionOf(*cop);
            ++count;
        }
    }
    // The middle of all chasing cops: two of them at x = 0 and x = 10 count as one at x = 5.
    chasers /= float(std::max(count, 1));
    const Vec3 player = m_sight.Player();
    std::optional<Vec3> refuge;
    for (const Json& open : m_sight.world["tiles"]) {
        const Vec3 centre = CentreOf({open[0].get<int>(), open[1].get<int>()});
        const float reach = FlatDistance(centre, player);
        // Only tiles within 22.5 units are considered, which keeps each leg short. If the chase
        // goes on, the next turn picks a new refuge.
        if (reach > 2.5f * kTileSize || IsAvoided(centre))
            continue;
        // Of the tiles in reach, the one furthest from the chasers wins.
        if (!refuge || FlatDistance(centre, chasers) > FlatDistance(*refuge, chasers))
            refuge = centre;
    }
    if (!refuge)
        return false;
    // This may look again, so from here on only the copied refuge is used.
    Ride(true);
    int frames = 0;
    WalkTo(*refuge, [&] {
        // Only every twentieth call looks at the game. The others let the walk go on at once.
        if (++frames % 20)
            return false;
        Look();
        return !IsChased();
    });
    // The turn counts as used even when the walk failed. WalkTo has then marked this refuge as
    // avoided, so the next turn picks another.
    return true;
}

bool Bot::FightBoss()
{
    const std::vector<const Json*> bosses = m_sight.PlacesOf("boss");
    // Also covers the pause after a lost fight or a failed walk.
    if (bosses.empty() || Now() < m_nextBossTry)
        return false;
    const Json boss = *bosses.front();  // A copy: riding looks again.
    if (boss.value("over", false))
        return false;
    // Another objective comes before the boss. Without any objective, he is fought.
    const Json* objective = m_sight.Objective();
    if (objective && (*objective)["type"] != "ClaimCity")
        return false;
    if (m_sight.world["player"].value("dead", false)) {
        m_nextBossTry = Now() + kBossRetry;
        return false;
    }
    Ride(false);
    if (!boss.value("fighting", false)) {
        // Set before the walk, so that AnswerScreen accepts the challenge in the next turn when
        // its button shows.
        m_wantsInteraction = true;
        if (!WalkTo(Sight::PositionOf(boss, "challenge")))
            m_nextBossTry = Now() + kBossRetry;
        Wait(0.5);
        return true;
    }
    // The waves come to him at the challenge; the duel is fought on its own spot.
    const bool isDuel = boss.value("step", "") == "Duel";
    const Vec3 spot = Sight::PositionOf(boss, isDuel ? "duel" : "challenge");
    // The duel needs the exact spot, within half a unit, while 3 units will do for the waves.
    if (FlatDistance(spot, m_sight.Player()) > (isDuel ? 0.5f : 3.0f))
        WalkTo(spot);
    // Holding the turn while the fight lasts keeps later goals from leading the player away.
    Wait(0.5);
    return true;
}

bool Bot::FlyOn()
{
    const std::vector<const Json*> helicopters = m_sight.PlacesOf("helicopter");
    if (helicopters.empty())
        return false;
    // There are two worlds with two cities each: world 1 has cities 2 and 3.
    const int world = m_sight.WorldIndex();
    // NoteMilestones sets these marks. The player leaves only when this world is finished and the
    // other is not, so he does not shuttle between two finished ones.
    const bool here = m_worldDone[size_t(world)];
    const bool there = m_worldDone[size_t(1 - world)];
    const bool claimed = m_sight.IsClaimed(2 * world) && m_sight.IsClaimed(2 * world + 1);
    // Some cash goes along, for the first tiles over there.
    if (!here || there || !claimed || m_sight.Cash() < kTravelMoney)
        return false;
    // Taken before Ride, which may look again and replace the helicopter's entry.
    const Vec3 boarding = Sight::PositionOf(*helicopters.front(), "boarding");
    Ride(true);
    m_wantsInteraction = true;
    WalkTo(boarding);
    Wait(0.5);
    return true;
}

bool Bot::FollowObjective()
{
    // Without an objective, the chapter is followed in its place. Returning false leaves the turn
    // to the goals further down, which often earn what the objective needs.
    const Json* objective = m_sight.Objective();
    if (!objective)
        objective = m_sight.Chapter();
    if (!objective || objective->value("reached", false))
        return false;
    const std::string type = (*objective)["type"];
    const Int2 tile = Sight::TileOf(*objective);
    const std::string loot = objective->value("currency", "");
    // Soft and Tile are not looted from stations here, so objectives that collect them go on to
    // other goals.
    const bool isLoot = type == "CollectCurrency" && loot != "Soft" && loot != "Tile";
    // Three kinds of objective end at a station on the given tile: a task, a sale with nothing to
    // sell, and the collecting of loot.
    if (type == "Task" || (type == "Sell" && Loot() == 0) || isLoot) {
        // The objective's station is robbed even under a guard's eyes.
        std::vector<const Json*> stations;
        for (const Json* station : m_sight.PlacesOf("station")) {
            // For loot the station must also yield the right kind. Stations meant for workers are
            // left out.
            if (IsOn(*station, tile) && (*station)["state"] == "Ready" && !(*station)["forWorkers"].get<bool>() &&
                (!isLoot || (*station)["currency"] == loot))
                stations.push_back(station);
        }
        const Json* station = Nearest(stations, "stand");
        // With no station ready this is false, so the wait is filled by other goals.
        return station && Rob(*station);
    }
    if (type == "Interact" && !objective->value("bike", false)) {
        for (const std::string_view kind : {"buyer", "collector"}) {
            for (const Json* dealer : m_sight.PlacesOf(kind)) {
                // A dealer is visited only with something to hand over. With empty hands, later
                // goals such as Rob get the turn.
                if (IsOn(*dealer, tile) && Loot() > 0)
                    return Interact(*dealer, "zone");
            }
        }
        return false;
    }
    if (type == "UpgradeTrade" || type == "UpgradeWarehouse")
        return UpgradeAt(type == "UpgradeTrade" ? "trader" : "warehouse", tile, loot);
    // The third argument names the popup line to buy: the loot for a trader or warehouse, the tool
    // for a bench.
    if (type == "UpgradeTool")
        return UpgradeAt("bench", tile, (*objective)["tool"].get<std::string>());
    if (type == "HitPeople")
        return HitPeople((*objective)["people"].get<std::string>());
    // A warehouse fills through its workers, so the worker for this loot has to be bought before
    // there is anything to collect.
    if (type == "CollectWarehouse" && !HiresFor(loot))
        return UpgradeAt("warehouse", tile, loot);
    if (type == "CollectWarehouse") {
        for (const Json* warehouse : m_sight.PlacesOf("warehouse")) {
            // Its workers fill it meanwhile.
            if (!IsOn(*warehouse, tile) || IsAvoided(Sight::PositionOf(*warehouse)) ||
                (*warehouse)["stock"].value(loot, 0) == 0)
                continue;
            // Three seconds on the spot, with no early end except a popup.
            if (WalkTo(Sight::PositionOf(*warehouse)))
                StandUntil(3, [] { return false; });
            return true;
        }
    }
    // Types not handled above end here too. UnlockTile, for one, is met by PayForTile.
    return false;
}

bool Bot::Sell()
{
    const Json* objective = m_sight.Objective();
    const bool asked = objective && (*objective)["type"] == "Sell";
    const uint64_t loot = Loot();
    // The bigger the city, the further the walk, and the bigger the load that is worth it.
    const uint64_t worthIt = kLootToSell + m_sight.world["tiles"].size() / 8;
    // With 80 open tiles the load has to reach 10 + 10 = 20. An objective to sell, or having no
    // cash at all, makes any load worth the walk.
    if (loot == 0 || (loot < worthIt && !asked && m_sight.Cash() > 0))
        return false;
    const Json* trader = NearestTrader();
    if (!trader)
        return false;
    // A copy, because the condition below still reads it after StandUntil has looked again and
    // replaced the trader's entry.
    const std::vector<std::string> buys = (*trader)["buys"];
    // The turn is used even so. The trader is now avoided, and the next turn can choose another.
    if (!WalkTo(Sight::PositionOf(*trader)))
        return true;
    // Leaves as soon as nothing that this trader buys is left, or after 8 seconds.
    StandUntil(
        8, [&] { return std::ranges::all_of(buys, [&](const std::string& kind) { return m_sight.Held(kind) == 0; }); });
    return true;
}

bool Bot::PayForTile()
{
    const Json* objective = m_sight.Objective();
    // A pad on the way to the objective's tile comes first, then the cheapest. When the objective
    // is to unlock a tile, that tile's own pad replaces either choice below.
    const Json* pad = objective ? PadTowards(Sight::TileOf(*objective)) : nullptr;
    if (!pad)
        pad = CheapestPad();
    if (objective && (*objective)["type"] == "UnlockTile") {
        for (const Json* wanted : m_sight.PlacesOf("pad")) {
            if (Sight::TileOf(*wanted) == Sight::TileOf(*objective) && (*wanted)["type"] == "Pay")
                pad = wanted;
        }
    }
    // While saving up, a pad may take at most half of the cash: with 500 in hand, one for 250 is
    // paid and one for 251 is not.
    if (!pad || (*pad)["amount"].get<uint64_t>() > m_sight.Cash())
        return false;
    // The objective's upgrade is saved up for.
    if (SavesUp() && 2 * (*pad)["amount"].get<uint64_t>() > m_sight.Cash())
        return false;
    // The spot and the tile are plain values, so they outlast the looks below, while `pad` does
    // not.
    const std::optional<Vec3> spot = PaySpot(*pad);
    const Int2 tile = Sight::TileOf(*pad);
    if (!spot || !WalkTo(*spot))
        return false;
    // Standing at the edge pays bit by bit, so it goes on until the tile opens, the cash is gone
    // or 12 seconds have passed.
    StandUntil(12, [&] { return m_sight.IsOpen(tile) || m_sight.Cash() == 0; });
    return true;
}

bool Bot::CollectStock()
{
    for (const Json* warehouse : m_sight.PlacesOf("warehouse")) {
        uint64_t stock = 0;
        for (const auto& [loot, amount] : (*warehouse)["stock"].items())
            stock += amount.get<uint64_t>();
        const Vec3 place = Sight::PositionOf(*warehouse);
        // The prefix keeps these visits apart from those for upgrades, so collecting here does not
        // put off buying here.
        const std::string key = fmt::format("stock {} {}", Key(place).first, Key(place).second);
        if (stock < kStockToCollect || IsAvoided(place) || Now() < m_lastVisit[key] + 60)
            continue;
        // Noted before the walk, so a failed attempt also waits its minute.
        m_lastVisit[key] = Now();
        if (WalkTo(place))
            StandUntil(3, [] { return false; });
        return true;
    }
    return false;
}

/// Goes by the nearest trader, warehouse or bench not seen for a while: their popups offer what is new to buy.
bool Bot::VisitUpgrades()
{
    const Json* pad = CheapestPad();
    // A tile that the cash already covers matters more than browsing for upgrades.
    if (pad && (*pad)["amount"].get<uint64_t>() <= m_sight.Cash())
        return false;
    std::vector<const Json*> due;
    for (const std::string_view kind : {"warehouse", "bench", "trader"}) {
        for (const Json* place : m_sight.PlacesOf(kind)) {
            const Vec3 position = Sight::PositionOf(*place);
            const std::string key = fmt::format("{} {}", Key(position).first, Key(position).second);
            // A place without an entry counts as visited at time 0, so these rounds begin after
            // the first 300 seconds.
            if (!IsAvoided(position) && Now() >= m_lastVisit[key] + kRevisit)
                due.push_back(place);
        }
    }
    const Json* place = Nearest(due);
    if (!place)
        return false;
    // No line is named, so BuyUpgrades may take whatever the cash covers.
    return UpgradeAt((*place)["kind"].get<std::string>(), Sight::TileOf(*place));
}

bool Bot::Rob()
{
    std::vector<const Json*> ready;
    for (const Json* station : m_sight.PlacesOf("station")) {
        const Vec3 stand = Sight::PositionOf(*station, "stand");
        // A margin of 2 units keeps clear of cops who may turn or come closer during the walk.
        if ((*station)["state"] == "Ready" && !(*station)["forWorkers"].get<bool>() && !IsAvoided(stand) &&
            !IsWatched(stand, 2))
            ready.push_back(station);
    }
    // Loot that some trader in sight buys comes first.
    std::vector<const Json*> sellable;
    for (const Json* station : ready) {
        if (IsSellable((*station)["currency"].get<std::string>()))
            sellable.push_back(station);
    }
    // When no trader in sight buys what the ready stations hold, the nearest of them is robbed
    // anyway.
    const Json* station = Nearest(sellable.empty() ? ready : sellable, "stand");
    return station && Rob(*station);
}

/// The station is a copy: every look replaces what the last one saw.
bool Bot::Rob(const Json station)
{
    const Vec3 stand = Sight::PositionOf(station, "stand");
    const std::string robbery = station["robbery"];
    // If a cop watched the spot from the start, the robbery was chosen in spite of him, and his
    // look is no reason to leave.
    const bool wasWatched = IsWatched(stand, 0.5f);
    Ride(true);
    // True, because the walk took time. WalkTo has noted the spot as avoided.
    if (!WalkTo(stand))
        return true;
    // The station is known again by its kind and by standing nearest to where it was.
    const auto state = [&]() -> std::string {
        std::vector<const Json*> same;
        for (const Json* each : m_sight.PlacesOf("station")) {
            if ((*each)["robbery"] == robbery)
                same.push_back(each);
        }
        const Json* found = Nearest(same, "stand");
        // A station that is no longer in sight counts as finished.
        return found ? (*found)["state"].get<std::string>() : "Done";
    };
    // The last moment at which the station was not ready. When it stays ready for 3 seconds with
    // the player beside it, the robbery is not starting and he gives up.
    double readySince = Now();
    bool isSeen = false;
    StandUntil(40, [&] {
        const std::string now = state();
        if (now != "Ready")
            readySince = Now();
        // A cop who comes into sight is not waited for.
        isSeen = !wasWatched && IsWatched(stand, 0.5f);
        return now == "Done" || Now() > readySince + 3 || isSeen;
    });
    // After being seen he may return in 10 seconds, as the cop will move on. A station that is
    // still ready did not respond, so it is left alone for the full 90.
    if (isSeen)
        m_avoided[Key(stand)] = Now() + 10;
    else if (state() == "Ready")
        m_avoided[Key(stand)] = Now() + kAvoidance;
    return true;
}

// Objectives that need a place of their own.

bool Bot::HitPeople(std::string_view people)
{
    std::vector<const Json*> targets;
    for (const Json* fighter : m_sight.PlacesOf("fighter")) {
        // The objective's kind of people is matched against the fighter's `health` entry.
        if ((*fighter)["health"] == people && !(*fighter)["dead"].get<bool>())
            targets.push_back(fighter);
    }
    const Json* target = Nearest(targets);
    if (!target)
        return false;
    // Passers-by are run over; gangs are fought on foot.
    const Vec3 position = Sight::PositionOf(*target);
    // This may look again and make `target` stale, which is why the position was copied first.
    Ride(people == "PEDESTRIAN");
    WalkTo(position);
    Wait(1);
    return true;
}

bool Bot::Interact(const Json& place, std::string_view member)
{
    const Vec3 zone = Sight::PositionOf(place, member);
    if (IsAvoided(zone))
        return false;
    // Only the wish is set here. AnswerScreen taps the button in the next turn, and the wait below
    // gives it up to 2 seconds to appear.
    m_wantsInteraction = true;
    WalkTo(zone);
    StandUntil(2, [this] { return m_sight.Button("InteractFreeBtn") || m_sight.Button("InteractBtn"); });
    return true;
}

bool Bot::UpgradeAt(std::string_view kind, Int2 tile, std::string_view line)
{
    for (const Json* place : m_sight.PlacesOf(kind)) {
        const Vec3 position = Sight::PositionOf(*place);
        // The same key as in VisitUpgrades, so a visit for an objective also counts as a regular
        // one.
        const std::string key = fmt::format("{} {}", Key(position).first, Key(position).second);
        // The pause of 20 seconds keeps an objective that cannot be paid yet from sending the
        // player back at once, and leaves turns for earning.
        if (!IsOn(*place, tile) || IsAvoided(position) || Now() < m_lastVisit[key] + 20)
            continue;
        // Noted before the walk, so that a failed one is not repeated straight away.
        m_lastVisit[key] = Now();
        // The popup's lines come in the order of what the place lists.
        m_wantedLine.reset();
        if (!line.empty()) {
            int index = 0;
            // A list gives its entries as string values, while an object such as the stock gives
            // the loot as its key. The comparison below takes whichever applies.
            for (const auto& [name, value] : (*place)[kind == "bench"    ? "tools"
                                                      : kind == "trader" ? "buys"
                                                                         : "stock"]
                                                 .items()) {
                // In a list of "a" and "b", the line "b" gets index 1 and so the button
                // UpgradeBtn1. A name that is not found leaves no wanted line.
                if ((value.is_string() ? value.get<std::string>() : name) == line)
                    m_wantedLine = index;
                ++index;
            }
        }
        if (WalkTo(position))
            StandUntil(5, [this] { return m_sight.IsShown("UpgradeCloseBtn"); });
        // If the popup did not open, the wish must not linger and restrict the next popup, which
        // may belong to another place.
        if (!m_sight.IsShown("UpgradeCloseBtn"))
            m_wantedLine.reset();
        return true;
    }
    return false;
}

// Acting.

void Bot::Look()
{
    // Everything that was read from the previous sight by pointer or reference is stale after this
    // line.
    m_sight = Sight::Take(m_driver);
    NoteMilestones();
    NoteAffordable();
}

void Bot::Wait(double seconds) { m_phone.Wait(seconds); }

bool Bot::Tap(std::string_view button)
{
    // A refused tap becomes false, so callers can try another button or the back key.
    try {
        m_driver.Ask(Arguments({"tap", std::string(button)}));
        Wait(0.2);
        return true;
    } catch (const CommandError&) {
        return false;
    }
}

bool Bot::WalkTo(Vec3 goal, const std::function<bool()>& isInterrupted)
{
    // Errors of the walk stop here. The return value tells the caller, and the goal is avoided for
    // 90 seconds, which makes the next turn choose something else.
    try {
        Drive::WalkTo(m_phone, goal, isInterrupted);
        return true;
    } catch (const CommandError&) {
        m_avoided[Key(goal)] = Now() + kAvoidance;
        return false;
    }
}

void Bot::Ride(bool riding)
{
    // Nothing is tapped when the player already rides or walks as asked. After a tap, the new look
    // shows the change, so callers must copy what they need before.
    if (m_sight.IsRiding() != riding && Tap("VehicleBtn"))
        Look();
}

bool Bot::StandUntil(double seconds, const std::function<bool()>& condition)
{
    // Looks about four times a second. The result is true only when the condition was met; the end
    // of the time, a popup or a stopped phone gives false.
    const double end = Now() + seconds;
    while (Now() < end && m_phone.IsRunning()) {
        Wait(0.25);
        Look();
        // The condition is tested after a fresh look, so it must not use pointers taken before the
        // call.
        if (condition())
            return true;
        // Whatever pops up is answered first.
        if (m_sight.Button("UpgradeCloseBtn") || m_sight.Button("InteractCloseBtn") ||
            m_sight.Button("AdNoThanksBtn") || m_sight.Button("RewardCardBtn") ||
            m_sight.IsEnabled("ClaimObjectiveBtn"))
            return false;
    }
    return false;
}

// Judging.

double Bot::Now() const { return m_phone.GetClock().SteadySeconds() - m_start; }

bool Bot::IsAvoided(Vec3 place) const
{
    // Entries are not removed. They simply stop counting once their time has passed.
    const auto found = m_avoided.find(Key(place));
    return found != m_avoided.end() && found->second > Now();
}

bool Bot::IsWatched(Vec3 place, float spare) const
{
    constexpr float kSight = 6;      ///< Units.
    constexpr float kHalfCone = 35;  ///< Degrees.
    for (const Json* cop : m_sight.PlacesOf("cop")) {
        const std::string state = (*cop)["state"];
        // A cop who is chasing, has caught someone or is holding is busy, and does not count as a
        // watcher.
        if (state == "Chasing" || state == "CatchedTarget" || (*cop)["holding"].get<bool>())
            continue;
        const Vec3 position = Sight::PositionOf(*cop);
        const Vec3 toPlace = Flat(place - position);
        // `spare` widens every limit. With 2, the sight reaches 8 units and the half cone is 55
        // degrees; with 0.5, it is 6.5 units and 40 degrees.
        if (Length(toPlace) > kSight + spare)
            continue;
        const float yaw = Radians((*cop)["yaw"].get<float>());
        // A yaw of 0 faces along z, and 90 degrees faces along x.
        const Vec3 facing{std::sin(yaw), 0, std::cos(yaw)};
        // Rounding can push the product slightly past 1, where the arccosine is not a number, so
        // it is clamped.
        const float angle = Degrees(std::acos(std::clamp(Dot(Normalized(toPlace), facing), -1.0f, 1.0f)));
        // Very close by, the direction does not matter: within 1 + spare units even a cop facing
        // away counts.
        if (Length(toPlace) < 1 + spare || angle < kHalfCone + 10 * spare)
            return true;
    }
    return false;
}

bool Bot::IsChased() const
{
    return std::ranges::any_of(m_sight.PlacesOf("cop"), [](const Json* cop) { return (*cop)["state"] == "Chasing"; });
}

std::optional<Vec3> Bot::PaySpot(const Json& pad) const
{
    const Int2 tile = Sight::TileOf(pad);
    std::optional<Vec3> best;
    for (const Int2& step : {Int2{1, 0}, Int2{-1, 0}, Int2{0, 1}, Int2{0, -1}}) {
        const Int2 neighbour = tile + step;
        // The player has to stand on open ground, so only open neighbours offer a spot.
        if (!m_sight.IsOpen(neighbour))
            continue;
        // From the neighbour's centre back towards the pad's tile. For tile (0, 0) and the
        // neighbour (1, 0) that is x = 9 - 4.2 = 4.8, just short of the edge at 4.5.
        const Vec3 spot = CentreOf(neighbour) - Vec3(float(step.x), 0, float(step.y)) * kPayReach;
        if (IsAvoided(spot))
            continue;
        if (!best || FlatDistance(spot, m_sight.Player()) < FlatDistance(*best, m_sight.Player()))
            best = spot;
    }
    // Empty when no open neighbour is left, or when all their spots are avoided. The pad choices
    // below then skip this pad.
    return best;
}

const Json* Bot::CheapestPad() const
{
    const Json* cheapest = nullptr;
    for (const Json* pad : m_sight.PlacesOf("pad")) {
        // Pads that ask for nothing or cannot be reached are left out, so the result is a real
        // price with a spot to pay it from.
        if ((*pad)["type"] != "Pay" || (*pad)["amount"].get<uint64_t>() == 0 || !PaySpot(*pad))
            continue;
        if (!cheapest || (*pad)["amount"].get<uint64_t>() < (*cheapest)["amount"].get<uint64_t>())
            cheapest = pad;
    }
    return cheapest;
}

/// The pad that the cash covers nearest to a tile that is not open yet, as a player opens the way an arrow shows.
const Json* Bot::PadTowards(Int2 goal) const
{
    // The way is open already, so the caller falls back to the cheapest pad.
    if (m_sight.IsOpen(goal))
        return nullptr;
    const Json* nearest = nullptr;
    // Measured in tiles and in a straight line, without regard to whether the tiles between are
    // open.
    const auto distance = [goal](const Json* pad) { return Length(Vec2(Sight::TileOf(*pad) - goal)); };
    for (const Json* pad : m_sight.PlacesOf("pad")) {
        if ((*pad)["type"] != "Pay" || (*pad)["amount"].get<uint64_t>() > m_sight.Cash() || !PaySpot(*pad))
            continue;
        if (!nearest || distance(pad) < distance(nearest))
            nearest = pad;
    }
    return nearest;
}

uint64_t Bot::Loot() const
{
    // A set, so that loot bought by two traders counts once: 5 pieces stay 5. Loot that no trader
    // in sight buys is left out of the sum.
    std::set<std::string> kinds;
    for (const Json* trader : m_sight.PlacesOf("trader")) {
        for (const Json& loot : (*trader)["buys"])
            kinds.insert(loot.get<std::string>());
    }
    uint64_t loot = 0;
    for (const std::string& kind : kinds)
        loot += m_sight.Held(kind);
    return loot;
}

const Json* Bot::NearestTrader() const
{
    std::vector<const Json*> useful;
    for (const Json* trader : m_sight.PlacesOf("trader")) {
        // Holding one piece of anything on the list is enough to make the trader useful.
        const bool buysSome = std::ranges::any_of(
            (*trader)["buys"], [this](const Json& loot) { return m_sight.Held(loot.get<std::string>()) > 0; });
        if (buysSome && !IsAvoided(Sight::PositionOf(*trader)))
            useful.push_back(trader);
    }
    return Nearest(useful);
}

const Json* Bot::Nearest(const std::vector<const Json*>& places, std::string_view member) const
{
    const Vec3 player = m_sight.Player();
    const auto distance = [&](const Json* place) { return FlatDistance(Sight::PositionOf(*place, member), player); };
    const auto nearest = std::ranges::min_element(places, {}, distance);
    // With no places to choose from there is nothing to point at. Otherwise the pointer is good
    // until the next look.
    return nearest == places.end() ? nullptr : *nearest;
}

bool Bot::IsSellable(std::string_view loot) const
{
    return std::ranges::any_of(m_sight.PlacesOf("trader"), [&](const Json* trader) {
        return std::ranges::any_of((*trader)["buys"], [&](const Json& bought) { return bought == loot; });
    });
}

bool Bot::SavesUp() const
{
    const Json* objective = m_sight.Objective();
    // A reached objective needs no more cash, so spending is free again.
    if (!objective || objective->value("reached", false))
        return false;
    const std::string type = (*objective)["type"];
    // Collecting from a warehouse counts as an upgrade while its worker still has to be bought,
    // just as FollowObjective treats it.
    return type.starts_with("Upgrade") ||
           (type == "CollectWarehouse" && !HiresFor((*objective)["currency"].get<std::string>()));
}

bool Bot::HiresFor(std::string_view loot) const
{
    return std::ranges::any_of(m_sight.PlacesOf("worker"),
                               [&](const Json* worker) { return (*worker)["currency"] == loot; });
}

bool Bot::WorldIsDone() const
{
    const int world = m_sight.WorldIndex();
    if (!m_sight.IsClaimed(2 * world) || !m_sight.IsClaimed(2 * world + 1))
        return false;
    // Pads marked ComingSoon cannot be bought, so they do not stand in the way. A world without
    // pads passes too.
    return std::ranges::all_of(m_sight.PlacesOf("pad"), [](const Json* pad) { return (*pad)["type"] == "ComingSoon"; });
}

// Keeping the score.

void Bot::Note(std::string_view milestone)
{
    // The first time stays, although every look reports the milestone again.
    if (!m_milestones.contains(milestone))
        m_milestones[std::string(milestone)] = std::lround(Now());
}

void Bot::NoteMilestones()
{
    const Json& record = m_sight.saved["record"];
    if (record.value("hasAlreadySellLoot", false))
        Note("firstSale");
    // Both worlds count together, and a single open tile is not enough: 1 + 0 does not count, 2 +
    // 0 does.
    if (m_sight.UnlockedTiles(0) + m_sight.UnlockedTiles(1) > 1)
        Note("firstTile");
    const bool hasWorkers = std::ranges::any_of(
        m_sight.PlacesOf("warehouse"), [](const Json* warehouse) { return (*warehouse)["workers"].get<int>() > 0; });
    // The saved record also covers workers who are not in the current sight.
    if (hasWorkers || record.value("hasAlreadyUnlockedWorkers", false))
        Note("firstWorker");
    for (int city = 0; city < 4; ++city) {
        if (m_sight.IsClaimed(city))
            Note(fmt::format("city{}", city));
    }
    // The mark stays once set. It has to, because a sight shows one world at a time, and both
    // FlyOn and the last milestone need to know about the two.
    if (m_sight.world.contains("index") && WorldIsDone())
        m_worldDone[size_t(m_sight.WorldIndex())] = true;
    if (m_worldDone[0] && m_worldDone[1])
        Note("allTiles");
}

/// Something new comes within reach when the cash first covers the cheapest tile on offer, and whenever it is spent.
void Bot::NoteAffordable()
{
    const uint64_t cash = m_sight.Cash();
    const Json* pad = CheapestPad();
    // Without a pad on offer nothing counts as affordable, so the wait goes on until cash is
    // spent.
    const bool canAfford = pad && (*pad)["amount"].get<uint64_t>() <= cash;
    // Only the change to affordable counts. Staying able to pay without doing so does not restart
    // the wait.
    if ((canAfford && !m_couldAfford) || cash < m_lastCash)
        m_lastAffordable = Now();
    m_couldAfford = canAfford;
    m_lastCash = cash;
    // Updated while the wait is still running, so one that has not ended when Play stops is
    // counted as well.
    if (Now() - m_lastAffordable > m_longestWait) {
        m_longestWait = Now() - m_lastAffordable;
        m_longestWaitEnd = Now();
    }
}

bool Bot::IsDone() const
{
    return std::ranges::all_of(kMilestones, [this](std::string_view name) { return m_milestones.contains(name); });
}

}  // namespace Quillo::Drive::Autoplay
