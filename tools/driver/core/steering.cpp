/*
 * Walks the player by moving a simulated finger on the game's joystick. WalkTo looks up the player
 * and hands a Thumb to Steer, which finds a new path on each pass and turns its next corner into a
 * deflection. Thumb keeps the centre and radius measured on landing, and the later touches are
 * placed by them.
 */
#include "driver/core/steering.h"

#include "driver/core/arguments.h"
#include "driver/core/phone.h"
#include "engine/navigation/nav_mesh.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"

namespace Quillo::Drive {
namespace {

constexpr int kFinger = 9;
/// Where a joystick that follows the finger is taken hold of: clear of the game panel's buttons.
constexpr Vec2 kFreeSpot{540, 640};

constexpr float kArrivalDistance = 0.2f;
constexpr float kCornerDistance = 0.25f;
constexpr float kBrakingDistance = 0.6f;
/// How far a path may end from its goal.
constexpr float kMostShortfall = 1.5f;

// Counts passes without progress, not the length of the walk, so a long way is no failure.
constexpr int kStuckFrames = Phone::kFramesPerSecond;
constexpr float kLeastProgress = 0.1f;

/// An offer that opens, a catch or a teleport stops the joystick's input. A walk on which that happens ends there: a
/// player could steer no further either.
bool GameTookTheJoystick()
{
    const Joystick* joystick = InputControllers::InputManager::ActiveJoystick();
    return joystick && !joystick->canInput;
}

float LengthOf(const NavPath& path)
{
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i)
        length += Length(Flat(path.corners[i] - path.corners[i - 1]));
    return length;
}

// Starts at index 1 because corner 0 is where the path begins. Corners within 0.25 are passed
// over, as the direction to a point so near is unsteady; if all are, the last one serves.
Vec3 NextCorner(const NavPath& path, Vec3 position)
{
    for (size_t i = 1; i < path.corners.size(); ++i) {
        if (Length(Flat(path.corners[i] - position)) > kCornerDistance)
            return path.corners[i];
    }
    return path.corners.back();
}

/// False if he was kept from getting there.
bool Steer(Thumb& thumb, Handle<PlayerCharacter> player, Vec3 goal, const std::function<bool()>& isInterrupted)
{
    // Input that was already stopped at the start does not count as taken away during the walk.
    const bool couldSteer = !GameTookTheJoystick();
    float leastRemaining = kInfinity;
    for (int idleFrames = 0; player && idleFrames < kStuckFrames; ++idleFrames) {
        if ((couldSteer && GameTookTheJoystick()) || (isInterrupted && isInterrupted()))
            return true;
        const Vec3 position = player->GetTransform().Position();
        const NavPath path = NavMesh::FindPath(position, goal);
        if (!path)
            return false;

        const float remaining = LengthOf(path);
        // The path may end beside the goal: an end 1.2 away from it counts as arrival, one 2 away
        // does not.
        if (remaining < kArrivalDistance)
            return Length(Flat(path.corners.back() - goal)) < kMostShortfall;
        // Progress is measured against the best so far, so slow gains add up: from 5.0, 4.95
        // changes nothing, but 4.89 resets the count.
        if (remaining < leastRemaining - kLeastProgress) {
            leastRemaining = remaining;
            idleFrames = 0;
        }
        const Vec3 way = Normalized(Flat(NextCorner(path, position) - position));
        // Full deflection until 0.6 remains, then less in proportion: 0.3 gives half, which keeps
        // him from overshooting.
        thumb.Hold(Vec2(way.x, way.z) * Clamp01(remaining / kBrakingDistance));
    }
    return false;
}

}  // namespace

void Thumb::Land()
{
    m_phone.Host();
    const Joystick* joystick = InputControllers::InputManager::ActiveJoystick();
    if (!joystick)
        throw CommandError("there is no joystick");

    // A ring that is showing is gripped at its own centre; otherwise the finger lands on the free
    // spot.
    const Object& ring = joystick->background->GetObject();
    m_center = ring.IsActive() ? Vec2(ring.Position()) : kFreeSpot;
    m_radius = joystick->background->Size() / 2.0f;
    m_isDown = true;
    m_phone.Touch(kFinger, TouchPhase::Began, m_center);
}

void Thumb::Hold(Vec2 deflection)
{
    if (!m_isDown)
        Land();
    // A deflection longer than 1 keeps its direction: (3, 4) becomes (0.6, 0.8) before scaling by
    // the radius.
    m_phone.Touch(kFinger, TouchPhase::Moved, m_center + ClampLength(deflection, 1) * m_radius);
}

void Thumb::Lift()
{
    // Clearing the flag here makes a second Lift do nothing and the next Hold land afresh.
    if (std::exchange(m_isDown, false))
        m_phone.Touch(kFinger, TouchPhase::Ended, m_center);
}

void WalkTo(Phone& phone, Vec3 goal, const std::function<bool()>& isInterrupted)
{
    phone.Host();
    const Handle<PlayerCharacter> player = GameManager::Player();
    if (!player)
        throw CommandError("there is no player");

    Thumb thumb(phone);
    const bool hasArrived = Steer(thumb, player, goal, isInterrupted);
    // Comes before the check, so that the finger is up even when the error is thrown.
    thumb.Lift();
    if (!hasArrived) {
        const Vec3 position = player->GetTransform().Position();
        throw CommandError("stuck at {:.2f} {:.2f} on the way to {} {}", position.x, position.z, goal.x, goal.z);
    }
}

}  // namespace Quillo::Drive
