/*
 * Shared ground for the physics tests: a component that logs what its object touches, and a
 * fixture with short builders for boxes, zones and balls. Builders return the object or its body
 * by reference, so a test can adjust it before the first step runs. ContactLog turns contacts into
 * a short text and passes each one on to an optional callback, through which a test can interfere
 * during the contact itself.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "support/runtime_test.h"

namespace Quillo {

/// Writes down the contacts of its object: "+Name" for an entry, "=Name" for a stay and "-Name" for an exit.
class ContactLog : public Component, public TriggerListener, public CollisionListener {
public:
    std::function<void(Collider& other)> onContact;
    std::vector<Collision> collisions;

    // Taking the text also empties it, so the next call returns only what was noted since.
    std::string Take() { return std::exchange(m_text, {}); }

private:
    void OnTriggerEnter(Collider& other) override { Note('+', other); }
    void OnTriggerStay(Collider& other) override { Note('=', other); }
    void OnTriggerExit(Collider& other) override { Note('-', other); }

    void OnCollisionEnter(const Collision& collision) override
    {
        // A collision is kept in full and also noted as "!Name". It is stored first, so that
        // onContact already finds it in the list.
        collisions.push_back(collision);
        Note('!', collision.other);
    }

    void Note(char sign, Collider& other)
    {
        m_text += sign + other.GetObject().Name();
        // This comes last because the callback may switch off or destroy the very object the log
        // sits on.
        if (onContact)
            onContact(other);
    }

    std::string m_text;
};

class PhysicsTest : public RuntimeTest {
protected:
    /// Frames of exactly one physics step each.
    void Steps(int count = 1)
    {
        // Stepping by the fixed step itself keeps frames and physics in time, so a count of steps
        // is exact.
        for (int i = 0; i < count; ++i)
            m_runtime->Step(Time::FixedStep());
    }

    static Object& Box(std::string name, Vec3 position, Vec3 size)
    {
        Object& box = Object::Create(std::move(name));
        box.SetPosition(position);
        box.Add<BoxCollider>(size);
        return box;
    }

    /// Its top is at height 0.
    static Object& Floor() { return Box("Floor", {0, -0.5f, 0}, {200, 1, 200}); }

    static Object& Zone(std::string name, Vec3 position, Vec3 size = Vec3(2))
    {
        Object& zone = Box(std::move(name), position, size);
        // A zone is a box that reports contacts but stops nothing.
        zone.Get<Collider>().m_isTrigger = true;
        return zone;
    }

    static Body& Ball(Vec3 position, float radius = 0.25f)
    {
        Object& ball = Object::Create("Ball");
        ball.SetPosition(position);
        ball.Add<SphereCollider>(radius);
        return ball.Add<Body>();
    }

    static Body& FloatingBall(Vec3 position)
    {
        Body& ball = Ball(position);
        // With gravity off, the ball moves only by what the test or a collision does to it.
        ball.m_useGravity = false;
        return ball;
    }
};

}  // namespace Quillo
