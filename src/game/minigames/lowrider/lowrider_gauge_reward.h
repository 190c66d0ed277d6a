#pragma once

#include "engine/base/curve.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {

class Image;
class ParticleEmitter;
class RectTransform;

/// The icon on one step of the lowrider's gauge: grey until the gauge reaches it, then coloured, bouncing on the beat.
class LowriderGaugeReward final : public Component {
public:
    Handle<Image> m_icon;
    Handle<Image> m_iconGreyScale;
    Handle<RectTransform> m_bouncePivot;
    Curve m_bounceCurve;
    Handle<ParticleEmitter> m_CollectPS;

    bool IsValidated() const { return m_rewardValidated; }

    /// A forced update sets the look without the particles.
    void SetValidatedStatus(bool validated, bool forceUpdate);
    void OnBeat();

private:
    void OnCreate() override;

    bool m_rewardValidated = false;
    Tween m_bounceTween;
    Tween m_iconBounceTween;
};

}  // namespace Quillo
