/*
 * Turns a `station` line of a map into an object that can be robbed, and the same line into an
 * icon for the map. BuildStationFeature reads the line into a StationOrder, and BuildStation picks
 * the kind's builder from a table and hands it the order. The builder returns the station's
 * TaskBehaviour, on which the workers-only mark is set last.
 */
#include "content/stations/stations.h"
#include "content/worlds/feature.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"

namespace Quillo::Content {
namespace {

// A word's position here is cast to TaskSize, so the order must stay that of the enum.
constexpr std::array<std::string_view, 3> kSizes{"Small", "Medium", "Big"};
constexpr std::string_view kForWorkers = "ForWorkers";
constexpr std::string_view kStrolling = "Strolling";

/// `station Atm CreditCard at 2 -1`, and after the currency a size and a tool if the kind's are not wanted, and
/// `ForWorkers` for one that only the warehouses' workers rob: `station Safe GoldIngot Big Crowbar ForWorkers at 0 3`.
/// A `Collar` may be `Strolling`: its victim walks about until he is grabbed.
void BuildStationFeature(const FeatureSite& site)
{
    const MapLine& line = site.line;
    const auto kind = line.Enum<StationKind>(0);
    StationOrder order{
        .currency = line.Enum<Currency::Type>(1), .tool = DefaultTool(kind), .strolls = line.Has(kStrolling)};
    for (size_t index = 2; index < line.arguments.size(); ++index) {
        // These two words are read through Has; without the skip they would fall to the tool
        // branch below.
        if (line.Text(index) == kForWorkers || line.Text(index) == kStrolling)
            continue;
        // Size and tool may come in either order, and a later one replaces an earlier. In `Big
        // Crowbar`, `Big` is the size at position 2, and `Crowbar`, being no size, is read as a
        // tool.
        if (std::ranges::find(kSizes, line.Text(index)) != kSizes.end())
            order.size = TaskBehaviour::TaskSize(line.OneOf(index, kSizes));
        else
            order.tool = line.Enum<ToolType>(index);
    }
    site.object.SetName(std::string(NamesOf(StationKind())[size_t(kind)]));
    BuildStation(site.object, kind, order).taskOnlyForAI = line.Has(kForWorkers);
}

std::optional<MapIcon> StationIcon(const MapLine& line)
{
    const Currency::Type loot = line.Enum<Currency::Type>(1);
    const GameAssets::CurrencyAsset& asset = ApplicationManager::Assets().currencyAssetDictionary.At(loot);
    return MapIcon{.kind = MapIcon::Kind::Task,
                   .name = asset.name,
                   .icon = {asset.sprite, asset.outlineSprite},
                   .outlineColor = asset.groupColor};
}

const Feature kStation("station", BuildStationFeature, StationIcon);

}  // namespace

ToolType DefaultTool(StationKind kind)
{
    // Kinds without a case, such as Safe and Vending, get Fist, and so would a new kind.
    switch (kind) {
    case StationKind::Atm:
    case StationKind::CarDoor:
    case StationKind::Truck: return ToolType::Crowbar;
    case StationKind::CarWheels: return ToolType::WheelTool;
    case StationKind::HoldUp:
    case StationKind::Crowd:
    case StationKind::HotDog: return ToolType::Gun;
    case StationKind::Punch:
    default: return ToolType::Fist;
    }
}

TaskBehaviour& BuildStation(Object& root, StationKind kind, const StationOrder& order)
{
    using Builder = TaskBehaviour& (*)(Object&, const StationOrder&);
    // Indexed by the kind's value, so the order must match StationKind: CarDoor is 2 and finds
    // BuildCarDoor. A new kind needs its builder at the same position.
    static constexpr std::array<Builder, 13> kBuilders{BuildSafe,   BuildAtm,   BuildCarDoor,  BuildTruck, BuildHoldUp,
                                                       BuildPunch,  BuildCrowd, BuildHotDog,   BuildHotel, BuildVending,
                                                       BuildCollar, BuildSteal, BuildCarWheels};
    return kBuilders[size_t(kind)](root, order);
}

}  // namespace Quillo::Content
