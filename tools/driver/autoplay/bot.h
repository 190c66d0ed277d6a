#pragma once

#include "driver/autoplay/sight.h"

#include <map>

namespace Quillo::Drive {
class Phone;
}

namespace Quillo::Drive::Autoplay {

/// A player who plays towards the end of the game as a sensible person would, by joystick and taps alone, and who
/// watches no video. Each turn it looks at the screen and the world, answers whatever the screen asks, and then
/// works at the first of its goals that has something to do.
class Bot {
public:
    explicit Bot(Driver& driver);

    /// Plays for that many seconds of the game's clock, or until everything is done, or until that milestone.
    Json Play(double seconds, std::string_view milestone = {});

private:
    using Goal = bool (Bot::*)();

    // Answers to the screen: cards, offers, popups, the boss's duel.
    bool AnswerScreen();
    bool BuyUpgrades();

    // Goals, in the order in which they are tried. Each does one thing and says whether it did.
    bool Escape();
    bool FightBoss();
    bool FlyOn();
    bool FollowObjective();
    bool Sell();
    bool PayForTile();
    bool CollectStock();
    bool VisitUpgrades();
    bool Rob();
    bool Rob(Json station);

    // Objectives that need a place of their own.
    bool HitPeople(std::string_view people);
    bool Interact(const Json& place, std::string_view member);
    /// Goes to the place of that kind on the tile for its upgrade popup, to buy the line of that loot or tool alone if
    /// one is named.
    bool UpgradeAt(std::string_view kind, Int2 tile, std::string_view line = {});

    // Acting.
    void Look();
    void Wait(double seconds);
    bool Tap(std::string_view button);
    /// False if the player got stuck; the place is then avoided for a while.
    bool WalkTo(Vec3 goal, const std::function<bool()>& isInterrupted = {});
    void Ride(bool riding);
    /// Stands still until the condition holds, looking every so often. False if the time ran out.
    bool StandUntil(double seconds, const std::function<bool()>& condition);

    // Judging.
    double Now() const;
    bool IsAvoided(Vec3 place) const;
    /// Whether a cop or a guard who is not busy would see the player there, with that much to spare.
    bool IsWatched(Vec3 place, float spare) const;
    bool IsChased() const;
    /// The place to stand on to pay for that pad's tile from an open neighbour, the nearest to the player.
    std::optional<Vec3> PaySpot(const Json& pad) const;
    const Json* CheapestPad() const;
    const Json* PadTowards(Int2 goal) const;
    bool CanSell() const;
    const Json* NearestTrader() const;
    uint64_t Loot() const;
    const Json* Nearest(const std::vector<const Json*>& places, std::string_view member = "position") const;
    bool WorldIsDone() const;
    /// Whether a worker brings that loot to a warehouse.
    bool HiresFor(std::string_view loot) const;
    /// Whether the objective is an upgrade or a hire, which the cash is kept for.
    bool SavesUp() const;
    /// Whether a trader in sight buys that loot.
    bool IsSellable(std::string_view loot) const;

    // Keeping the score.
    void Note(std::string_view milestone);
    void NoteMilestones();
    void NoteAffordable();
    bool IsDone() const;

    Driver& m_driver;
    Phone& m_phone;
    Sight m_sight;
    double m_start = 0;
    Json m_milestones = Json::object();
    std::map<std::pair<int, int>, double> m_avoided;  ///< Places, rounded, and until when.
    std::map<std::string, double> m_lastVisit;        ///< Upgradable places, by where they stand.
    std::array<bool, 2> m_worldDone{};
    double m_nextBossTry = 0;
    bool m_wantsInteraction = false;
    std::optional<int> m_wantedLine;  ///< Of the upgrade popup that the bot went for.
    // For the longest stretch with nothing new to afford.
    uint64_t m_lastCash = 0;
    bool m_couldAfford = false;
    double m_lastAffordable = 0;
    double m_longestWait = 0;
    double m_longestWaitEnd = 0;
};

}  // namespace Quillo::Drive::Autoplay
