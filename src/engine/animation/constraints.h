#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

class Animator;

/// While it is live, makes its object follow another that is not its parent: each frame, after the animation.
/// Without a source the object stays where it is.
class Constraint : public Component {
public:
    Handle<Transform> m_source;
    Vec3 m_rotationOffset;  ///< Euler degrees, about the source's axes.

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Follow(const Transform& source);

private:
    template <class, auto>
    friend class PhaseList;

    void RunPhase();

    Lifetime m_knownSource;
    Handle<Animator> m_sourceAnimator;
};

/// Takes the source's rotation.
class RotationConstraint final : public Constraint {};

/// Takes the source's position, but keeps its own rotation and size: what rides along and turns by itself.
class PositionConstraint final : public Constraint {
public:
    Vec3 m_positionOffset;  ///< Along the world's axes.

private:
    void Follow(const Transform& source) override;
};

/// Takes the source's position and rotation, but keeps its own size.
class ParentConstraint final : public Constraint {
public:
    Vec3 m_positionOffset;  ///< In the source's space.

private:
    void Follow(const Transform& source) override;
};

}  // namespace Quillo
