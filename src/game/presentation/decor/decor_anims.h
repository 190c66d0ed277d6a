#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class MeshRenderer;

/// Bobs up by 0.7 and back, for ever.
class BoatAnim final : public Component {
private:
    void OnStart() override;
    void OnDestroy() override { m_moveTween.Kill(); }

    Vec3 m_basePos;
    Tween m_moveTween;
};

/// Swings the wrench to its rest angle and back, as if it were working on a car.
class GarageAnim final : public Component {
public:
    Handle<Transform> m_wrenchTFM;

private:
    void OnStart() override;
    void OnDestroy() override { m_tween.Kill(); }

    Tween m_tween;
};

/// Turns a full round about its own z every two seconds, and by its starting x and y on top of that.
class JewelryAnim final : public Component {
public:
    Handle<Transform> m_jewelTFM;

private:
    void OnStart() override;
    void OnDestroy() override { m_tween.Kill(); }

    Vec3 m_jewerEuler;
    Tween m_tween;
};

/// Turns a full round about each chosen axis of its own every `m_rotationTime` seconds; the other axes turn by their
/// starting angles.
class RotateAnim final : public Component {
public:
    Handle<Transform> m_rotateTFM;
    float m_rotationTime = 2;  ///< Seconds of a turn; 0 or less keeps it still.
    bool m_xAxis = false;
    bool m_yAxis = true;
    bool m_zAxis = false;

    /// What one turn adds about the object's own axes.
    static Vec3 TurnOf(Vec3 startEuler, bool x, bool y, bool z);

private:
    void OnStart() override;
    void OnDestroy() override { m_tween.Kill(); }

    Vec3 m_rotateEuler;
    Tween m_tween;
};

/// Throbs to 1.8 times its size and back, as a speaker does with the bass.
class SpeakerAnim final : public Component {
private:
    void OnStart() override;
    void OnDestroy() override { m_tween.Kill(); }

    Vec3 m_speakerScale;
    Tween m_tween;
};

/// Sweeps a lamp from angle to angle, resting at each, for ever.
class TurningLight final : public Component {
public:
    struct ControlPoint {
        Vec3 eulerAngle;
        float delay = 0;     ///< Seconds of rest after it is reached.
        float duration = 1;  ///< Seconds to reach it.
        Ease ease = Ease::InOutSine;
    };

    Handle<Transform> m_model;
    std::vector<ControlPoint> m_controlPoints;

private:
    void OnStart() override;

    TweenSequence s;
};

/// Goes to and fro along one axis, for ever.
class UpAndDownAnim final : public Component {
public:
    enum class AnimAxis { X, Y, Z };
    enum class AnimSpace {
        WORLD,  ///< Along the world's axes.
        LOCAL,  ///< Along the object's own, as they were when it started.
    };

    AnimAxis m_animAxis = AnimAxis::Y;
    AnimSpace m_animSpace = AnimSpace::WORLD;
    Ease m_easeType = Ease::InOutSine;
    float m_speed = 1;   ///< Units a second; 0 or less keeps it still.
    float m_length = 1;  ///< Units.

private:
    void OnStart() override;
    void OnDestroy() override { tweenAnim.Kill(); }

    Tween tweenAnim;
};

/// Pumps blend shape 0 of a mesh up and down: the wanted poster's face pulling at the viewer.
class WantedBlendAnim final : public Component {
public:
    Handle<MeshRenderer> m_skinnedMeshRenderer;

private:
    void OnCreate() override;

    TweenSequence m_tween;
};

/// Has no behaviour: it marks the helicopter's model for whoever looks for it.
class HelicopterAnim final : public Component {};

/// Floats up and down with the world's height at its middle, after a delay.
class FlyingIdle final : public Component {
public:
    float delay = 0;  ///< Seconds.

private:
    void OnStart() override;
    void StartFloating();
};

/// Hovers with the game's clock: its local height swings about the middle of its two heights by their difference
/// either way.
class Hover final : public Component {
public:
    float maxHeight = 2;
    float minHeight = 0;
    float hoverSpeed = 10;  ///< Radians a second.

private:
    void OnStart() override;
    void OnUpdate() override;

    float hoverHeight = 0;
    float hoverRange = 0;
};

/// Stretches a cylinder from one point to another: a cable, a rope, a pole. Its model stands on its up axis and is
/// two units long at scale 1.
class CylinderLink final : public Component {
public:
    Handle<Transform> m_tfmFrom;
    Handle<Transform> m_tfmTo;

    float ScaleRatio() const { return m_scaleRatio; }

private:
    void OnLateUpdate() override;

    float m_scaleRatio = 1;
};

/// Faces the main camera, as a billboard does.
class LookAt final : public Component {
public:
    Handle<Transform> m_target;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

/// Runs lights along strips: each group steps through its lamps on its own clock.
class LedBehavior final : public Component {
public:
    enum class Mode {
        Switch,    ///< Each visit toggles the lamp.
        Mono,      ///< One running light.
        OneByTwo,  ///< Every other lamp, swapping or not at each pass.
    };
    enum class LoopType { Default, Inverse, Yoyo, PingPong };

    struct LedGroup {
        std::vector<Handle<MeshRenderer>> leds;
        Color offColor = kBlack;
        Color onColor = kWhite;
        float delay = 0.2f;  ///< Seconds a step.
        Mode mode = Mode::Mono;
        LoopType loopType = LoopType::Default;
        std::vector<int> colorIndex;  ///< Visits of each lamp.
    };

    std::vector<LedGroup> m_ledGroups;

    /// The lamps that one pass visits, in order; none in OneByTwo.
    static std::vector<int> PassOrder(int count, Mode mode, LoopType loop, bool reversed);

private:
    void OnStart() override;

    Routine GroupCR(size_t index);
    void RunPass(LedGroup& group, bool reversed, int step) const;
};

}  // namespace Quillo
