#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Quillo {

class Animator;
class ParticleEmitter;

/// Recolours effects, for animation and interface events to call.
class FXColorChanger final : public Component {
public:
    Color m_targetColor = kWhite;
    std::vector<Handle<ParticleEmitter>> m_fxList;

    /// Nothing for an index outside the list.
    void Play(int index) const;
    /// Keeps each effect's own alpha.
    void ChangeColor(Color color) const;
    void ShiftHue() const { ShiftHue(m_targetColor); }
    /// Gives each effect that colour's hue, keeping its own saturation, value and alpha, over its life too.
    void ShiftHue(Color color) const;
};

/// Puts effects where an animation says, at the frames it says: its clips' "PlayParticles" events name the entry.
class SpawnParticlesAnimationTrigger final : public Component {
public:
    struct ParticleSystemInfo {
        Template<ParticleEmitter> particlesPrefab;
        Handle<Transform> positionTransform;
    };

    std::vector<ParticleSystemInfo> m_particles;
    Handle<Animator> m_animator;  ///< Optional: whose events it hears.

    /// At the root of the scene. Nothing for an index outside the list, or an entry without its template.
    void PlayParticles(int index) const;

private:
    void OnCreate() override;
    void OnEvent(const std::string& argument);
};

}  // namespace Quillo
