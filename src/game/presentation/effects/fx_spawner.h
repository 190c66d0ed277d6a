#pragma once

#include "engine/scene/template.h"
#include "game/core/containers/singleton.h"

#include <string>
#include <vector>

namespace Quillo {

class ParticleEmitter;

/// Plays particle effects by name, for stations and behaviour trees. Without signs in the world it removes itself.
class FxSpawner final : public Singleton<FxSpawner> {
public:
    std::vector<std::string> keys;
    std::vector<Template<ParticleEmitter>> effects;  ///< One for each key.

    static bool Activated() { return Instance(); }
    /// The effect moves with `parent`, if there is one, and goes when it is done. An unknown key plays nothing and is
    /// warned of.
    static void PlayEffect(std::string_view key, Vec3 position, Transform* parent = nullptr);

private:
    void OnStart() override;
};

}  // namespace Quillo
