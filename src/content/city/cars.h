#pragma once

#include "content/kit/model.h"

namespace Quillo::Content {

enum class CarKind { Saloon, Taxi, Police, Convertible, Limousine, Pickup, Van };

inline constexpr float kCarWidth = 1.6f;
inline constexpr float kCarWheelRadius = 0.36f;

// A car stands on its origin and drives towards +z. The pieces are there for cars that lose a wheel or open a door.

/// The body on its four wheels. A taxi and a police car have their own paint.
Model CarModel(CarKind kind, Color paint);
Model CarBody(CarKind kind, Color paint);
/// Centred, with its axle along x.
Model CarWheel();
/// Front left, front right, rear left, rear right.
std::array<Vec3, 4> CarWheelPlaces(CarKind kind);
/// Hinged on its origin, from where it runs back along -z. It covers the body's side when it is put at CarDoorHinge().
Model CarDoor(Color paint);
/// `side` is -1 for the left and 1 for the right.
Vec3 CarDoorHinge(float side);
/// For its collider.
Vec3 CarSize(CarKind kind);

}  // namespace Quillo::Content
