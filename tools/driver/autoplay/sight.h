#pragma once

#include "driver/core/command.h"
#include "engine/base/math.h"

#include <optional>

namespace Quillo::Drive {
class Driver;
}

namespace Quillo::Drive::Autoplay {

/// What the bot sees at one look, as a player sees the screen: the answers of `world`, `screen` and `saved`.
class Sight {
public:
    Json world;
    Json screen;
    Json saved;

    static Sight Take(Driver& driver);

    /// What the player carries of that currency.
    uint64_t Held(std::string_view currency) const;
    uint64_t Cash() const { return Held("Soft"); }

    /// The visible button of that name that nothing covers.
    const Json* Button(std::string_view name) const;
    bool IsEnabled(std::string_view name) const;
    /// Whether a button of that name is visible, covered or not.
    bool IsShown(std::string_view name) const;
    bool Shows(std::string_view text) const;

    /// The places of that kind, in the order of the scene.
    std::vector<const Json*> PlacesOf(std::string_view kind) const;
    const Json* Objective() const { return Find(world, "objective"); }
    const Json* Chapter() const { return Find(world, "chapter"); }

    Vec3 Player() const { return PositionOf(world["player"]); }
    bool IsRiding() const { return world["player"].value("riding", false); }
    int WorldIndex() const { return world.value("index", 0); }
    bool IsOpen(Int2 tile) const;
    /// Whether the city, counted over both worlds (0 to 3), has been claimed by the player.
    bool IsClaimed(int city) const;
    /// The tiles unlocked in that world's saved state.
    int UnlockedTiles(int worldIndex) const;

    static Vec3 PositionOf(const Json& place, std::string_view member = "position");
    static Int2 TileOf(const Json& place, std::string_view member = "tile");

private:
    static const Json* Find(const Json& json, std::string_view member);
};

}  // namespace Quillo::Drive::Autoplay
