#pragma once

#include "content/stations/station_kit.h"
#include "engine/scene/object.h"

namespace Quillo::Content {

/// The thirteen kinds of station, by the name that a map gives them. Each builds its robbed thing round the origin of
/// `root`, facing -z, with its animation.
enum class StationKind {
    Safe,       ///< A safe cracked by its code.
    Atm,        ///< A cash machine pried open.
    CarDoor,    ///< A car broken into; its tires go.
    Truck,      ///< A box truck whose padlock is forced.
    HoldUp,     ///< A shop held up, its alarm ringing.
    Punch,      ///< A passer-by beaten.
    Crowd,      ///< A huddle robbed at gunpoint.
    HotDog,     ///< A street cart and its seller.
    Hotel,      ///< A bellhop's trolley of valuables.
    Vending,    ///< A vending machine shaken.
    Collar,     ///< A passer-by shaken by the collar.
    Steal,      ///< A laptop left on a café table.
    CarWheels,  ///< A car whose wheels are taken.
};

inline constexpr std::array<std::string_view, 13> kStationKindNames{"Safe",   "Atm",   "CarDoor",  "Truck", "HoldUp",
                                                                    "Punch",  "Crowd", "HotDog",   "Hotel", "Vending",
                                                                    "Collar", "Steal", "CarWheels"};
constexpr const auto& NamesOf(StationKind) { return kStationKindNames; }

/// The tool that a kind is robbed with, unless the map says otherwise.
ToolType DefaultTool(StationKind kind);

TaskBehaviour& BuildStation(Object& root, StationKind kind, const StationOrder& order);

// One for each kind, in thing_stations.cpp and people_stations.cpp.
TaskBehaviour& BuildSafe(Object& root, const StationOrder& order);
TaskBehaviour& BuildAtm(Object& root, const StationOrder& order);
TaskBehaviour& BuildCarDoor(Object& root, const StationOrder& order);
TaskBehaviour& BuildTruck(Object& root, const StationOrder& order);
TaskBehaviour& BuildVending(Object& root, const StationOrder& order);
TaskBehaviour& BuildCarWheels(Object& root, const StationOrder& order);
TaskBehaviour& BuildHoldUp(Object& root, const StationOrder& order);
TaskBehaviour& BuildPunch(Object& root, const StationOrder& order);
TaskBehaviour& BuildCrowd(Object& root, const StationOrder& order);
TaskBehaviour& BuildHotDog(Object& root, const StationOrder& order);
TaskBehaviour& BuildHotel(Object& root, const StationOrder& order);
TaskBehaviour& BuildCollar(Object& root, const StationOrder& order);
TaskBehaviour& BuildSteal(Object& root, const StationOrder& order);

/// Wires the animation to its station, with the sparkle of a finished run.
template <class Animation>
Animation& Animate(Object& root, TaskBehaviour& station, Transform* bopping)
{
    auto& animation = root.Add<Animation>();
    animation.m_taskBehaviour = station;
    animation.m_taskTransform = bopping;
    animation.m_taskDoneFxList.push_back({"TaskDone", station.m_taskTargetTFM});
    return animation;
}

}  // namespace Quillo::Content
