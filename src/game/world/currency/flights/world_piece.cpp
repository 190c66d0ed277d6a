/*
 * Gives a flying piece its state and look at the start of each flight. Pieces are reused, so Board
 * resets what the last flight left, and Dress sets mesh, material, scale and rotation on both of
 * its paths.
 */
#include "game/world/currency/flights/world_piece.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/world/currency/currency_model.h"

namespace Quillo {

bool WorldPiece::AreShown() { return ApplicationManager::Config().idleArcade.useDiegeticSign; }

void WorldPiece::Board(Currency currency, Vec3 start, WorldLanding onSpawnDone)
{
    // An older flight left running would add to the same `m_transition` and land the new currency
    // early.
    StopAllRoutines();
    m_currency = currency;
    m_startPos = start;
    m_transition = 0;
    m_onSpawnDone = std::move(onSpawnDone);
    Dress();
}

void WorldPiece::Dress()
{
    // The authored look is saved once, before a stack model can first replace it on the renderer.
    if (!m_originalMat) {
        m_originalMat = m_renderer->m_material;
        m_originalMesh = m_renderer->m_mesh;
    }

    const GameAssets::CurrencyAsset& asset = ApplicationManager::Assets().currencyAssetDictionary.At(m_currency.type);
    Transform& pose = GetTransform();
    if (asset.animationUseStackModel && asset.stackPrefab && !asset.stackPrefabIs2DItem) {
        const CurrencyModel& model = asset.stackPrefab.Prototype();
        m_modelRotation = model.GetTransform().Rotation();
        pose.SetLocalScale(model.GetTransform().LocalScale());
        pose.SetRotation(*m_modelRotation);
        m_renderer->m_mesh = model.meshRenderer->m_mesh;
        m_renderer->m_material = model.meshRenderer->m_material;
    } else {
        const Camera* camera = ApplicationManager::MainCamera();
        // An empty rotation marks the piece as a card, which Tumble then leaves alone.
        m_modelRotation.reset();
        pose.SetLocalScale(1);
        pose.SetRotation(camera ? camera->GetTransform().Rotation() : kNoRotation);
        m_renderer->m_mesh = m_originalMesh;
        m_renderer->m_material = *m_originalMat;
        // A piece mostly carries the same few currencies again, so it keeps the card that it made for each.
        ShowOnCard(*m_renderer, asset.sprite, m_cards[m_currency.type]);
    }
}

void WorldPiece::Tumble(Vec3 degrees)
{
    if (m_modelRotation)
        GetTransform().SetRotation(FromEuler(degrees) * *m_modelRotation);
}

}  // namespace Quillo
