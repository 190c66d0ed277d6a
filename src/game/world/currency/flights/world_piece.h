#pragma once

#include "engine/base/containers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/world/currency/currency.h"
#include "game/world/currency/flights/piece_pool.h"

namespace Quillo {

class MeshRenderer;

/// Called with what has landed, and where.
using WorldLanding = Callback<Currency, Vec3>;

/// A piece that flies through the world. It looks like its currency's stack model, or else like a card with its icon.
class WorldPiece : public Component, public IPooledElement {
public:
    Handle<MeshRenderer> m_renderer;  ///< Authored as the card.

    void OnElementWasTakenFromPool() override {}
    void OnElementWasPutInPool() override { m_onSpawnDone = {}; }

    /// Whether the configuration lets the world show pieces at all.
    static bool AreShown();

protected:
    /// Takes on the currency and its look, in place of any flight that it was on.
    void Board(Currency currency, Vec3 start, WorldLanding onSpawnDone);
    /// Turns a model that many degrees on from the pose of its template. A card goes on facing the camera.
    void Tumble(Vec3 degrees);

    Currency m_currency;
    Vec3 m_startPos{};
    float m_transition = 0;  ///< Seconds flown.
    WorldLanding m_onSpawnDone;

private:
    void Dress();

    MeshRef m_originalMesh;
    Dictionary<Currency::Type, MeshRef> m_cards;
    std::optional<Material> m_originalMat;
    std::optional<Quat> m_modelRotation;
};

}  // namespace Quillo
