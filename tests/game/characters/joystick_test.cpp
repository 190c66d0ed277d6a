/*
 * Drives on-screen joysticks with simulated touches and checks the direction they report. The
 * fixture builds a ring with a handle in its middle, and the tests press, drag and lift a finger,
 * measuring drags in ring radii. A finger stays down until the test lifts it, so a new press has
 * to follow a lift.
 */
#include "engine/canvas/image.h"
#include "engine/platform/screen.h"
#include "game/characters/input/joystick_variants.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

// Both are in the coordinates that the finger positions use; Push and the expected ring position
// rely on the ring being built from them.
constexpr Vec2 kCentre{540, 400};
constexpr float kRadius = 150;

/// A joystick over the lower half of the screen, its ring of 300 pixels round kCentre.
class JoystickTest : public CanvasTest {
protected:
    template <class Kind>
    Kind& AddJoystick(const std::function<void(Kind&)>& author = {})
    {
        Object& area = Node({0, 0}, {1080, 900});
        Kind* made = nullptr;
        Object::Build("Joystick", &area, [&](Object& root) {
            root.Add<RectTransform>().Place(Anchor::kBottomLeft, Anchor::kCenter, {540, 450}, {1080, 900});
            Kind& joystick = root.Add<Kind>();
            // Placed by its lower left corner: (540, 400) minus 150 is (390, 250), and a size of
            // 300 brings the middle back to kCentre.
            Object& ring = Node(kCentre - Vec2(kRadius), Vec2(2 * kRadius), &root);
            ring.Add<Image>();
            joystick.background = ring.Get<RectTransform>();
            // A handle of 100 placed at 100 has its middle at 150, the middle of the ring.
            joystick.handle = Node(Vec2(kRadius - 50), Vec2(100), &ring).Get<RectTransform>();
            // Runs inside the build, after the parts are assigned, so a test's settings are in
            // place before the first frame. An empty function is skipped.
            if (author)
                author(joystick);
            made = &joystick;
        });
        Frames(1);
        return *made;
    }

    /// Presses at the middle of the ring and drags by that many radii.
    void Push(Vec2 deflection)
    {
        // The finger is left down, so the direction can be read while it is held.
        Finger(TouchPhase::Began, kCentre);
        Finger(TouchPhase::Moved, kCentre + deflection * kRadius);
    }
};

TEST_F(JoystickTest, SmallDeflectionsReadZeroMiddleOnesAsTheyAreAndLongOnesAsOne)
{
    Screen::FitWindow({540, 1170});
    auto& joystick = AddJoystick<FixedJoystick>([](FixedJoystick& each) { each.deadZone = -0.1f; });
    EXPECT_FLOAT_EQ(joystick.deadZone, 0.1f) << "kept as its size";

    // Lengths below 0.1 read zero and lengths above 1 are scaled to 1: (3, 4) is 5 long and
    // becomes (0.6, 0.8). In between nothing is rescaled, so (0.3, 0.4) stays as it is.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.05f, 0}, {0, 0}},
        {{0.3f, 0.4f}, {0.3f, 0.4f}},
        {{0, -3}, {0, -1}},
        {{3, 4}, {0.6f, 0.8f}},
    };
    for (const auto& [deflection, read] : cases) {
        Push(deflection);
        EXPECT_TRUE(IsNear(Vec3(joystick.Direction(), 0), Vec3(read, 0), 1e-3f))
            << deflection.x << ", " << deflection.y;
        EXPECT_EQ(joystick.IsMoving(), read != Vec2(0));
        // Lifting clears the direction and makes room for the next press.
        Finger(TouchPhase::Ended, kCentre + deflection * kRadius);
        EXPECT_EQ(joystick.Direction(), Vec2(0));
    }
}

TEST_F(JoystickTest, AxesCanBeDroppedOrSnapped)
{
    Screen::FitWindow({540, 1170});
    auto& sideways =
        AddJoystick<FixedJoystick>([](FixedJoystick& each) { each.axisOptions = AxisOptions::Horizontal; });
    Push({0.5f, 0.5f});
    EXPECT_EQ(sideways.Direction(), Vec2(0.5f, 0));
    Finger(TouchPhase::Ended, kCentre);

    sideways.axisOptions = AxisOptions::Both;
    sideways.snapX = sideways.snapY = true;
    // Within 22.5 degrees of an axis the other one reads 0.
    Push({0.9f, 0.2f});
    // (0.9, 0.2) lies about 12.5 degrees off the x axis, so y drops to 0 and x snaps to a full 1.
    EXPECT_EQ(sideways.Direction(), Vec2(1, 0));
    Finger(TouchPhase::Moved, kCentre + Vec2(-0.5f, -0.4f) * kRadius);
    // (-0.5, -0.4) lies about 39 degrees off, so both axes count and each snaps to its sign.
    EXPECT_EQ(sideways.Direction(), Vec2(-1, -1));
}

TEST_F(JoystickTest, AVariableOneFloatsUnderTheFingerUnlessItIsFixed)
{
    Screen::FitWindow({540, 1170});
    auto& joystick =
        AddJoystick<VariableJoystick>([](VariableJoystick& each) { each.joystickType = JoystickType::Floating; });
    EXPECT_FALSE(joystick.background->GetObject().IsActiveSelf());

    // Inside the touch area but outside the ring's home, about 312 pixels from kCentre.
    const Vec2 press{300, 600};
    Finger(TouchPhase::Began, press);
    EXPECT_TRUE(joystick.background->GetObject().IsActiveSelf());
    EXPECT_TRUE(IsNear(joystick.background->GetTransform().Position(), Vec3(press, 0), 1));
    Finger(TouchPhase::Moved, press + Vec2(kRadius / 2, 0));
    EXPECT_TRUE(IsNear(Vec3(joystick.Direction(), 0), {0.5f, 0, 0}));
    Finger(TouchPhase::Ended, press);
    EXPECT_FALSE(joystick.background->GetObject().IsActiveSelf());

    joystick.SetMode(JoystickType::Fixed);
    EXPECT_TRUE(joystick.background->GetObject().IsActiveSelf());
    // The ring returns to where it was built, not to the last press, and shows without a touch.
    EXPECT_TRUE(IsNear(joystick.background->GetTransform().Position(), Vec3(kCentre, 0), 1));
}

}  // namespace
}  // namespace Quillo
