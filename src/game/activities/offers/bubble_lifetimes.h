#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"

namespace Quillo {

class Image;
class ParticleEmitter;

/// The life of a buff bubble: a ring that empties, then a punch and a shrink, and the bubble is gone. Hidden with the
/// game panel, the ring waits; hidden while ending, the bubble goes at once.
class RadialLifetimeFilled final : public Component {
public:
    Handle<RectTransform> m_graphicTfm;  ///< Punched and shrunk at the end.
    Handle<Image> m_fillImage;           ///< Fills radially.
    float m_lifeTime = 6;                ///< Seconds of game time for the ring to empty.
    Handle<Object> m_hitBoxGO;           ///< Hidden at the end.
    Handle<RectTransform> m_layoutElement;

    /// Starts the end, unless it runs already.
    void Despawn();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine DespawnCR();

    Tween m_fillTween;
    RoutineHandle m_despawnCr;
    bool m_init = false;
    bool m_despawning = false;
};

/// The flight of the flying bubble: from one side of the screen to the other and back, each crossing at a new
/// height and on a new wave, until its travel time is spent; then it bursts. Hidden with the game panel, it stops,
/// and flies on when shown again.
class FlyingOverScreenRectTfm final : public Component {
public:
    Handle<RectTransform> m_rectTfm;                    ///< What moves; anchored at the middle of the screen.
    Handle<RectTransform> m_graphicTfm;                 ///< Punched and shrunk at the end.
    float m_floatDuration = 6;                          ///< Seconds of travel in all.
    Vec2 m_minMaxSinYOffset;                            ///< Range of the wave's height, canvas pixels.
    Vec2 m_sinMinMaxSpeed;                              ///< Range of the wave's speed, radians a second.
    Vec2 m_minMaxHorizontalDuration;                    ///< Range of the seconds that one crossing takes.
    std::vector<Handle<RectTransform>> m_invertXArray;  ///< Mirrored while it flies left.
    float m_spriteXOffset = 50;  ///< How far beyond the edge a crossing starts and ends, canvas pixels.
    Handle<Object> m_hitBoxGO;   ///< Hidden at the end.
    Handle<ParticleEmitter> m_explodePS;

    /// Stands still, or flies on with a new crossing.
    void StopMoveOnClick();
    void ResumeMove();
    /// Bursts, unless it does already.
    void Despawn();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartCrossing();
    Routine LineMovementCR();
    Routine DespawnCR();

    float m_currentSinOffsetY = 0;
    float m_currentSinSpeed = 0;
    float m_currentMoveDuration = 0;
    float m_screenWidth = 0;
    float m_screenHeight = 0;
    bool m_goingLeft = false;
    Vec2 m_targetPos;
    Vec2 m_currentPos;
    Tween m_moveTween;
    float m_currentTotalTimer = 0;
    RoutineHandle m_lineMovementCr;
    RoutineHandle m_despawnCr;
    bool m_init = false;
    bool m_despawning = false;
};

}  // namespace Quillo
