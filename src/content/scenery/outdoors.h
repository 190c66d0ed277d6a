#pragma once

#include "content/kit/palette.h"
#include "engine/base/math.h"

namespace Quillo {
class Camera;
class MeshRenderer;
class Object;
struct Material;
struct ThemeProfile;
}  // namespace Quillo

/// What every city stands in: the sea, the daylight, and the lens that it is seen through.
namespace Quillo::Content {

inline constexpr float kWaterLevel = -2.6f;

/// The game's view: 13 units across on the default screen.
inline constexpr float kCameraPitch = 50;
inline constexpr float kCameraFieldOfView = 30;
inline constexpr float kCameraDistance = 52.5f;

struct SeaColors {
    Color shallow = Palette::kWater;
    Color deep = Palette::kDeepWater;
    Color foam = Palette::kFoam;
};

/// From the player's feet to the camera, which puts him a little below the centre.
Vec3 CameraOffset();
/// A camera with the game's lens and pitch, placed as for a player at `feet`.
Camera& AddGameCamera(Object& parent, Vec3 feet = {});

/// The haze and the sky.
ThemeProfile DaylightTheme();
/// For a scene without the game's ThemeManager.
void UseDaylight();
/// The material of the game's own ScreenEffect: a little more colour, and cooler corners.
Material ColorGrade();

/// Open water at kWaterLevel, out to the horizon.
MeshRenderer& AddSea(Object& parent, const SeaColors& colors = {});
/// Foam and shallows round something that stands in the water, `size` wide and deep about its parent. Shores that
/// touch run together into one coast, so every tile and float simply brings its own.
MeshRenderer& AddShore(Object& parent, Vec2 size, const SeaColors& colors = {});

}  // namespace Quillo::Content
