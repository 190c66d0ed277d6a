/*
 * Builds the input canvas with a dynamic and a fixed joystick, which differ in their class and
 * touch area but share one drawing. AddJoystick makes the object, switched off, and
 * AddJoystickRing then gives it a ring and knob and hands their transforms to the joystick.
 */
#include "content/screens/joysticks.h"

#include "content/kit/ui.h"
#include "content/screens/sort_order.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick_variants.h"

namespace Quillo::Content {
namespace {

constexpr float kRingSize = 300;
constexpr float kKnobSize = 140;
constexpr Vec2 kRestingPlace{0, 420};

template <class Kind>
Joystick& AddJoystick(Object& canvas, std::string name, const Ui::Spot& touchArea)
{
    Object& object = Ui::AddNode(canvas, std::move(name), touchArea);
    object.SetActive(false);
    auto& joystick = object.Add<Kind>();
    AddJoystickRing(joystick);
    return joystick;
}

}  // namespace

void AddJoystickRing(Joystick& joystick)
{
    // Astride centres the ring on its place, 420 pixels over the bottom edge, so it covers the
    // heights from 270 to 570.
    Object& ring = Ui::AddBox(joystick.GetObject(), "Ring", Palette::kInk.WithAlpha(0.28f), {.radius = Ui::kRound},
                              Ui::Astride(Anchor::kBottom, kRestingPlace, Vec2(kRingSize)))
                       .GetObject();
    Ui::AddBox(ring, "Rim", kWhite.WithAlpha(0.85f), {.radius = Ui::kRound, .outline = 9, .isHollow = true});

    // The knob is the ring's child, so it follows when the ring is moved.
    Object& knob = Ui::AddNode(ring, "Knob", Ui::Centered(Vec2(kKnobSize)));
    Ui::AddShadow(knob, Ui::kRound, 10);
    Ui::AddBox(knob, "Face", Palette::kCard, Ui::Chunky(Ui::kRound));

    joystick.background = ring.Get<RectTransform>();
    joystick.handle = knob.Get<RectTransform>();
    joystick.handleRange = 0.75f;
    joystick.deadZone = 0.06f;
}

void AddJoysticks(Object& parent)
{
    Object& canvas = Ui::AddCanvas(parent, "Joysticks", SortOrder::kJoystick);
    auto& input = canvas.Add<InputControllers::InputManager>();
    input.m_dynamicJoystick = AddJoystick<DynamicJoystick>(canvas, "DynamicJoystick", Ui::Filling());
    // The band is 2 * 420 = 840 pixels high, which puts the resting ring at the middle of its
    // height.
    input.m_fixedJoystick = AddJoystick<FixedJoystick>(canvas, "FixedJoystick", Ui::BottomBand(0, 2 * kRestingPlace.y));
}

}  // namespace Quillo::Content
