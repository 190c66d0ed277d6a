#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/currency/flights/currency_sender.h"
#include "game/world/currency/flights/currency_spawner.h"
#include "game/world/currency/flights/currency_ui_spawner.h"
#include "game/world/currency/inventory.h"
#include "support/game_test.h"

namespace Quillo {

/// The real game, with the three pools of flying pieces, and inventories to send between.
class EconomyTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    static void AddPools()
    {
        AddWorldPool<CurrencySenderPool, CurrencySender>();
        AddWorldPool<CurrencySpawnerPool, CurrencySpawner>();
        Object::Build("Icons", &FindInScene<Canvas>()->GetTransform(), [](Object& root) {
            root.Add<CurrencyUISpawnerPool>().m_poolPrefab = Template<CurrencyUISpawner>(
                "Icon", [](Object& icon) { icon.Add<CurrencyUISpawner>().m_image = icon.Add<Image>(); });
        });
    }

    Inventory& AddInventory(Vec3 position = {})
    {
        Object& holder = Object::Create("Holder");
        holder.SetPosition(position);
        return holder.Add<Inventory>();
    }

private:
    template <class Pool, class Piece>
    static void AddWorldPool()
    {
        // Its picture spans the whole of its texture.
        static const MeshRef card = MakeMesh({.vertices = {{.position = {-0.25f, -0.25f, 0}, .uv = {0, 0}},
                                                           {.position = {0.25f, -0.25f, 0}, .uv = {1, 0}},
                                                           {.position = {0.25f, 0.25f, 0}, .uv = {1, 1}},
                                                           {.position = {-0.25f, 0.25f, 0}, .uv = {0, 1}}},
                                              .indices = {0, 1, 2, 0, 2, 3}});
        Object::Build("Pieces", nullptr, [&](Object& root) {
            root.Add<Pool>().m_poolPrefab = Template<Piece>("Piece", [](Object& piece) {
                auto& renderer = piece.Add<MeshRenderer>();
                renderer.m_mesh = card;
                piece.Add<Piece>().m_renderer = renderer;
            });
        });
    }
};

}  // namespace Quillo
