#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class Image;
class Label;
class RectTransform;

/// Blends an image between its first two colours along a curve of the game's clock.
class AutoAnimateColor final : public Component {
public:
    Handle<Image> img;
    std::vector<Color> colors;  ///< The first two are blended; fewer leave the image as it is.
    Curve curve;                ///< 0..1 over time.
    float speed = 1;

    /// Shows entry `index` of `colors`; an index out of range changes nothing.
    void SetValue(int index);

private:
    void OnUpdate() override;
};

/// The same for a picture.
class AutoAnimateRawImgColor final : public Component {
public:
    Handle<Image> img;
    std::vector<Color> colors;
    Curve curve;
    float speed = 1;

private:
    void OnUpdate() override;
};

/// Slides a picture's texture across it with the real clock, as a pattern that runs on behind a screen.
class RawImgScroll final : public Component {
public:
    Handle<Image> _img;
    float scroolSpeedX = 2;  ///< Textures a second.
    float startOffsetX = 0;
    float scroolSpeedY = 2;
    float startOffsetY = 0;

private:
    void OnUpdate() override;
};

/// While enabled, moves its target from the first local pose to the second, again and again, with pauses between.
class AutoMoveObject final : public Component {
public:
    float m_delay = 0;  ///< Seconds before the first run.
    float m_pause = 0;  ///< Seconds between runs.
    float m_duration = 0.5f;
    Ease m_ease = Ease::Linear;
    Handle<Transform> m_target;
    std::vector<Vec3> m_localPoses;  ///< From and to; fewer keep it still.
    int m_loopCount = 1;
    Loop m_loopType = Loop::Restart;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Run();

    float m_currentPause = 0;
    Tween m_tween;
};

/// Glides an element to one of its poses, or puts it there.
class RectTransformPositionsLerp final : public Component {
public:
    Handle<RectTransform> m_rect;
    std::vector<Vec2> m_poses;            ///< Anchored positions.
    float m_damp = 3;                     ///< Share of the way a second.
    float m_minOffsetToValidate = 0.05f;  ///< Canvas pixels from the pose that count as there.

    /// An index out of range changes nothing.
    void SetPos(int index, bool instant);
    bool IsInLerp() const { return m_isInLerp; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Snap();

    float m_currentOffset = 999;
    int m_currentIndex = -1;
    bool m_isInLerp = false;
};

/// Makes texts smaller on a screen that is not wide enough for their big size.
class TextResizer final : public Component {
public:
    std::vector<Handle<Label>> texts;
    float bigSize = 60;
    float smallSize = 48;

    void Resize();
};

/// Lets an animation's events call authored callbacks by number.
class AnimationEventRelay final : public Component {
public:
    std::vector<std::vector<Callback<>>> events;

    /// An index out of range calls nothing.
    void TriggerEvent(int index);
};

/// Marks a capsule that could be filled with copies of a template; it fills nothing yet.
class VolumeSpawner final : public Component {
public:
    Handle<Object> m_template;
    Handle<Transform> m_parentTransform;
    float m_capsuleHeight = 2;
    float m_capsuleRadius = 4.5f;
    float m_fillingObjectRadius = 0.2f;
    float m_spacing = 0;
    float m_angleVariationFactor = 0;

    void Spawn() {}

private:
    void OnCreate() override;
};

}  // namespace Quillo
