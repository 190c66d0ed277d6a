/*
 * Checks how stick input becomes wheel torque, brake and steering. CarController turns a target
 * direction into vertical and horizontal input for CarEngine, and the engine hands these to its
 * four wheels in a physics step. The first tests feed the engine directly and step it, the next
 * ones read the inputs the controller has computed without running a frame, and the last compares
 * a drawn tyre with its wheel between steps.
 */
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/effects/ribbon.h"
#include "engine/scene/time.h"
#include "game/characters/vehicles/car/car_controller.h"
#include "game/characters/vehicles/car/car_engine.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

/// A car with rear-wheel drive that floats without gravity above nothing, facing +z, so that only its inputs and its
/// velocity decide what it does.
class CarTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The engine and the controller are wired inside the build callback, and the handles the
        // tests use are fetched once the car is complete.
        Object& car = Object::Build("Car", nullptr, [](Object& root) {
            auto& body = root.Add<Body>();
            body.m_useGravity = false;
            auto& engine = root.Add<CarEngine>();
            engine.m_rigidbody = body;
            // The expected values of the torque table follow from this top speed and the two
            // forces, so they have to change together.
            engine.m_maxSpeed = 10;
            engine.m_maxMotorForce = 400;
            engine.m_brakeForce = 800;
            // Fills the three handles of one corner through references. Wheel, tyre and skid trail
            // are separate children of the car, so each can be moved or replaced alone.
            const auto corner = [&](Handle<Wheel>& wheel, Handle<Transform>& model, Handle<TrailRenderer>& trail) {
                wheel = root.AddChild("Wheel").Add<Wheel>();
                model = root.AddChild("Tyre");
                trail = root.AddChild("Skid").Add<TrailRenderer>();
            };
            corner(engine.m_flWheelCollider, engine.m_flWheelTransform, engine.m_flWheelTrailRenderer);
            corner(engine.m_frWheelCollider, engine.m_frWheelTransform, engine.m_frWheelTrailRenderer);
            corner(engine.m_blWheelCollider, engine.m_blWheelTransform, engine.m_blWheelTrailRenderer);
            corner(engine.m_brWheelCollider, engine.m_brWheelTransform, engine.m_brWheelTrailRenderer);
            root.Add<CarController>().m_targetCar = engine;
        });
        m_engine = car.Get<CarEngine>();
        m_controller = car.Get<CarController>();
        m_body = car.Get<Body>();
    }

    /// One physics step at that velocity.
    void Step(Vec3 velocity)
    {
        // Set anew before each step, so that no case inherits the motion left by the one before.
        m_body->SetVelocity(velocity);
        Frames(1);
    }

    // All three point into the car built by SetUp.
    Handle<CarEngine> m_engine;
    Handle<CarController> m_controller;
    Handle<Body> m_body;
};

TEST_F(CarTest, TheDrivenWheelsTakeTheTorqueAndTheBrake)
{
    // Input along the motion, or from standing, drives with its share of 400; input against the
    // motion brakes with its share of 800. So -0.5 at speed 5 gives 0.5 * 800 = 400 of brake and
    // no torque, while -1 from standing gives -400 of torque. Zero input brakes fully, whether or
    // not the brake flag is set.
    const struct {
        const char* what;
        Vec3 velocity;
        float vertical;
        bool brake;
        float torque;
        float brakeTorque;
    } cases[] = {
        {"full throttle from standing", {}, 1, false, 400, 0},
        {"half reverse while rolling on brakes", {0, 0, 5}, -0.5f, false, 0, 400},
        {"a released stick brakes fully", {0, 0, 5}, 0, true, 0, 800},
        {"no throttle brakes fully", {0, 0, 5}, 0, false, 0, 800},
        {"at exactly the top speed the motor gives nothing", {0, 0, 10}, 1, false, 0, 0},
        {"standing, reverse drives backwards", {}, -1, false, -400, 0},
        {"rolling back, forward input brakes", {0, 0, -3}, 1, false, 0, 800},
    };
    for (const auto& c : cases) {
        // The input must be in place before the step that turns it into torque.
        m_engine->SetInput(c.vertical, 0, c.brake);
        Step(c.velocity);
        // One rear wheel is read for the motor and the other for the brake; the front wheels must
        // show neither.
        EXPECT_EQ(m_engine->m_blWheelCollider->MotorTorque(), c.torque) << c.what;
        EXPECT_EQ(m_engine->m_brWheelCollider->BrakeTorque(), c.brakeTorque) << c.what;
        EXPECT_EQ(m_engine->m_flWheelCollider->BrakeTorque(), 0) << c.what << ": only driven wheels brake";
        EXPECT_EQ(m_engine->m_frWheelCollider->MotorTorque(), 0) << c.what;
    }
}

TEST_F(CarTest, TheSteeringTurnsTheFrontWheelsOnly)
{
    m_engine->SetInput(1, -0.5f, false);
    Step({});
    // Half the input gives 15, so full lock is 30 by the engine's default, which SetUp leaves
    // alone.
    EXPECT_EQ(m_engine->m_flWheelCollider->SteerAngle(), -15);
    EXPECT_EQ(m_engine->m_frWheelCollider->SteerAngle(), -15);
    EXPECT_EQ(m_engine->m_blWheelCollider->SteerAngle(), 0);
}

TEST_F(CarTest, ATargetToTheRightIsBlendedWithForwardAndTheSteeringEasesIn)
{
    m_controller->SetInput(false, kRight);
    // The target is averaged with the car's forward: half of (1, 0, 0) plus half of (0, 0, 1). The
    // length of that offset, the root of 0.5 or about 0.707, becomes the throttle.
    EXPECT_TRUE(IsNear(m_controller->TargetOffset(), {0.5f, 0, 0.5f}));
    EXPECT_NEAR(m_engine->VerticalInput(), std::sqrt(0.5f), 1e-5f);
    // The steering goal is 1, and each call covers an eighth of what remains: 0.125 first, then
    // 0.125 + 0.875 * 0.125, about 0.234.
    EXPECT_NEAR(m_engine->HorizontalInput(), 0.125f, 1e-6f);
    // The stick overload: (1, 0) means the same target to the right as kRight above.
    m_controller->SetInput(Vec2(1, 0), false);
    EXPECT_NEAR(m_engine->HorizontalInput(), 0.125f + 0.875f * 0.125f, 1e-6f);

    // Straight ahead: no steering goal, and what was left decays.
    const float turned = m_controller->LastRotation();
    // With a goal of 0 the same easing keeps seven eighths of the last rotation.
    m_controller->SetInput(false, kForward);
    EXPECT_NEAR(m_controller->LastRotation(), turned * 0.875f, 1e-6f);
    EXPECT_EQ(m_engine->VerticalInput(), 1);

    // A released stick brakes and keeps the last target.
    m_controller->SetInput(Vec2(0, 0), true);
    EXPECT_TRUE(m_engine->IsBrakingManually());
    EXPECT_EQ(m_engine->VerticalInput(), 0);
    EXPECT_TRUE(IsNear(m_controller->TargetOffset(), kForward));
}

TEST_F(CarTest, FollowingBackwardsItReversesAndMayTurnTheOtherWay)
{
    m_controller->m_carBehaviour = CarController::CarBehaviour::ForwardAndBackwardFollow;
    m_controller->m_reverseBackwardDirection = true;
    const Vec3 behindRight = Normalized(Vec3(0.6f, 0, -1));
    // The target lies behind and to the right. In this mode it is taken as it is, so its negative
    // z gives reverse throttle.
    m_controller->SetInput(false, behindRight);
    EXPECT_TRUE(IsNear(m_controller->TargetOffset(), behindRight)) << "not blended";
    EXPECT_LT(m_engine->VerticalInput(), 0);
    // The usual eighth of a goal of 1, with its sign flipped by m_reverseBackwardDirection.
    EXPECT_NEAR(m_engine->HorizontalInput(), -0.125f, 1e-6f) << "reversing, the wheel turns the other way";
}

TEST_F(CarTest, TheTyresAreDrawnOnTheirWheelsWhileTheBodyIsDrawnBetweenItsSteps)
{
    // Steps far apart, so that most frames fall between two of them.
    Time::SetFixedStep(0.05f);
    m_body->m_isInterpolated = true;
    // A tyre of its own, as in the rig, that does not ride along with the body.
    m_engine->m_flWheelTransform = Object::Create("Tyre", nullptr);
    // At speed 6 a step of 0.05 covers 0.3 units, so a tyre left at a step's position would miss
    // its drawn wheel by far more than the tolerance of 1e-4.
    m_body->SetVelocity({0, 0, 6});
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        EXPECT_TRUE(IsNear(m_engine->m_flWheelTransform->Position(), m_engine->m_flWheelCollider->HubPosition(), 1e-4f))
            << frame;
    }
    // A car that stood still would pass the loop above without proving anything.
    EXPECT_GT(m_body->GetTransform().Position().z, 0.05f) << "the car moved";
}

}  // namespace
}  // namespace Quillo
